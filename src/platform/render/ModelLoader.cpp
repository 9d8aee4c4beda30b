/*
 * Turns glTF files into ModelAssets on the CPU. ReadModel has tinygltf parse the file, then
 * BuildModel walks one scene's node tree, multiplying transforms on the way down. Each triangle
 * primitive is read through AccessorReader, given normals if it has none, moved into the engine's
 * frame and appended to the asset. Bounds come last because they need the final positions. A
 * failure travels up as false with a message, until ReadModel puts the file name in front and
 * returns null.
 */
#include "platform/render/ModelLoader.h"

#include "platform/render/ModelGltf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>
#include <optional>

namespace sf {
namespace {

// Column-major 4x4, as glTF writes node matrices.
using Matrix = std::array<double, 16>;

constexpr Matrix kIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// The element at row r, column c is at c * 4 + r. The product applies b first and then a, so a
// parent's matrix goes on the left.
Matrix Multiply(const Matrix& a, const Matrix& b) {
    Matrix m{};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 4; ++k) m[c * 4 + r] += a[k * 4 + r] * b[c * 4 + k];
    return m;
}

// Builds translation * rotation * scale. A part the node leaves out keeps its identity value. The
// quaternion is stored x, y, z, w, and each rotation column is multiplied by its own axis's scale.
// A quarter turn about Y, (0, 0.707, 0, 0.707), makes the first column (0, 0, -1), so local X ends
// up along -Z.
Matrix FromTrs(const tinygltf::Node& node) {
    std::array<double, 3> t{0, 0, 0}, s{1, 1, 1};
    std::array<double, 4> q{0, 0, 0, 1};
    if (node.translation.size() == 3) std::copy(node.translation.begin(), node.translation.end(), t.begin());
    if (node.scale.size() == 3) std::copy(node.scale.begin(), node.scale.end(), s.begin());
    if (node.rotation.size() == 4) std::copy(node.rotation.begin(), node.rotation.end(), q.begin());
    const double x = q[0], y = q[1], z = q[2], w = q[3];
    return {(1 - 2 * (y * y + z * z)) * s[0], (2 * (x * y + z * w)) * s[0], (2 * (x * z - y * w)) * s[0], 0,
            (2 * (x * y - z * w)) * s[1], (1 - 2 * (x * x + z * z)) * s[1], (2 * (y * z + x * w)) * s[1], 0,
            (2 * (x * z + y * w)) * s[2], (2 * (y * z - x * w)) * s[2], (1 - 2 * (x * x + y * y)) * s[2], 0,
            t[0], t[1], t[2], 1};
}

// A full 16-element matrix wins over separate translation, rotation and scale.
Matrix LocalMatrix(const tinygltf::Node& node) {
    if (node.matrix.size() == 16) {
        Matrix m;
        std::copy(node.matrix.begin(), node.matrix.end(), m.begin());
        return m;
    }
    return FromTrs(node);
}

// Treats p as having w = 1 and ignores the bottom row, so the matrix has to be affine.
Vec3 TransformPoint(const Matrix& m, Vec3 p) {
    return {float(m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12]),
            float(m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13]),
            float(m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14])};
}

// Cofactors of the linear part: the inverse transpose times the determinant,
// so normals keep their side under any scale or mirror.
Vec3 TransformNormal(const Matrix& m, Vec3 n, double det) {
    auto at = [&](int r, int c) { return m[c * 4 + r]; };
    double cof[3][3];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // Taking the next two rows and columns cyclically builds the alternating cofactor sign
            // in, so no separate factor of -1 is needed.
            int r1 = (r + 1) % 3, r2 = (r + 2) % 3, c1 = (c + 1) % 3, c2 = (c + 2) % 3;
            cof[r][c] = at(r1, c1) * at(r2, c2) - at(r1, c2) * at(r2, c1);
        }
    // Cofactors carry the determinant's sign, which would turn normals inward under a mirror. For
    // a scale of (-1, 1, 1) they are diag(1, -1, -1), so normal (0, 1, 0) becomes (0, -1, 0), and
    // this sign turns it back.
    double sign = det < 0 ? -1 : 1;
    Vec3 out{float(sign * (cof[0][0] * n.x + cof[0][1] * n.y + cof[0][2] * n.z)),
             float(sign * (cof[1][0] * n.x + cof[1][1] * n.y + cof[1][2] * n.z)),
             float(sign * (cof[2][0] * n.x + cof[2][1] * n.y + cof[2][2] * n.z))};
    return out.Normalized();
}

// Covers the upper-left 3x3 part, leaving out translation. A negative result means the transform
// mirrors.
double Determinant(const Matrix& m) {
    return m[0] * (m[5] * m[10] - m[9] * m[6]) - m[4] * (m[1] * m[10] - m[9] * m[2]) +
           m[8] * (m[1] * m[6] - m[5] * m[2]);
}

// One accessor's elements as floats, bounds-checked against its buffer.
class AccessorReader {
public:
    // Each early return leaves ok_ false with the reason in error, so callers test ok() before
    // using count() or the getters. The reader points into the model's accessor and buffer and
    // must not outlive them.
    AccessorReader(const tinygltf::Model& model, int index, std::string* error) {
        if (index < 0 || size_t(index) >= model.accessors.size()) {
            *error = "an accessor index is out of range";
            return;
        }
        accessor_ = &model.accessors[size_t(index)];
        if (accessor_->sparse.isSparse) {
            *error = "sparse accessors are not supported";
            return;
        }
        int view = accessor_->bufferView;
        if (view < 0 || size_t(view) >= model.bufferViews.size()) {
            *error = "accessor " + std::to_string(index) + " has no buffer view";
            return;
        }
        const auto& bv = model.bufferViews[size_t(view)];
        if (bv.buffer < 0 || size_t(bv.buffer) >= model.buffers.size()) {
            *error = "buffer view " + std::to_string(view) + " names no buffer";
            return;
        }
        const auto& buffer = model.buffers[size_t(bv.buffer)].data;
        components_ = tinygltf::GetNumComponentsInType(uint32_t(accessor_->type));
        componentSize_ = tinygltf::GetComponentSizeInBytes(uint32_t(accessor_->componentType));
        if (components_ <= 0 || componentSize_ <= 0) {
            *error = "accessor " + std::to_string(index) + " has an unknown element type";
            return;
        }
        size_t element = size_t(components_ * componentSize_);
        // A stride of zero means tightly packed, so elements follow each other directly: 12 bytes
        // apart for three floats.
        stride_ = bv.byteStride ? bv.byteStride : element;
        size_t start = bv.byteOffset + accessor_->byteOffset;
        // The last element needs its own bytes but no padding after it. Three 12-byte elements at
        // stride 16 need 2 * 16 + 12 = 44 bytes past the start, not 48.
        size_t need = accessor_->count ? start + stride_ * (accessor_->count - 1) + element : start;
        if (need > bv.byteOffset + bv.byteLength || need > buffer.size()) {
            *error = "accessor " + std::to_string(index) + " reads past the end of its buffer";
            return;
        }
        data_ = buffer.data() + start;
        ok_ = true;
    }

    bool ok() const { return ok_; }
    size_t count() const { return accessor_->count; }
    int components() const { return components_; }

    // Does no range check: i must be below count() and component below components(). A double
    // holds every 32-bit integer exactly, so no component type loses precision here.
    double Get(size_t i, int component) const {
        const unsigned char* p = data_ + i * stride_ + size_t(component * componentSize_);
        switch (accessor_->componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: return Read<float>(p);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Scaled<uint8_t>(p);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Scaled<uint16_t>(p);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Read<uint32_t>(p);
            case TINYGLTF_COMPONENT_TYPE_BYTE: return Scaled<int8_t>(p);
            case TINYGLTF_COMPONENT_TYPE_SHORT: return Scaled<int16_t>(p);
            default: return 0;
        }
    }
    // Reads the raw integer and ignores the normalized flag, which Get would apply and so turn an
    // index into a fraction.
    uint32_t Index(size_t i) const {
        const unsigned char* p = data_ + i * stride_;
        switch (accessor_->componentType) {
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Read<uint8_t>(p);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Read<uint16_t>(p);
            default: return Read<uint32_t>(p);
        }
    }
    // Needs three components; ReadVertices checks that before calling it.
    Vec3 GetVec3(size_t i) const { return {float(Get(i, 0)), float(Get(i, 1)), float(Get(i, 2))}; }

private:
    template <class T>
    static T Read(const unsigned char* p) {
        T v;
        std::memcpy(&v, p, sizeof v);  // buffers need not be aligned for T
        return v;
    }
    // Integer colours are normalized; other integer data is read as is.
    template <class T>
    double Scaled(const unsigned char* p) const {
        double v = Read<T>(p);
        // An unsigned byte of 255 becomes 1 and 51 becomes 0.2. The signed minimum overshoots, as
        // -128 / 127 is about -1.008, hence the clamp at -1.
        return accessor_->normalized ? std::max(-1.0, v / std::numeric_limits<T>::max()) : v;
    }

    const tinygltf::Accessor* accessor_ = nullptr;
    const unsigned char* data_ = nullptr;
    size_t stride_ = 0;
    int components_ = 0;
    int componentSize_ = 0;
    bool ok_ = false;
};

// White leaves vertex colours unchanged when multiplied in, so it stands for a missing material or
// factor.
Color MaterialColor(const tinygltf::Model& model, int material) {
    if (material < 0 || size_t(material) >= model.materials.size()) return Color::White();
    const auto& f = model.materials[size_t(material)].pbrMetallicRoughness.baseColorFactor;
    if (f.size() != 4) return Color::White();
    return {float(f[0]), float(f[1]), float(f[2]), float(f[3])};
}

// The -1 for a missing attribute lets ReadVertices skip optional ones, while for POSITION it makes
// AccessorReader fail on the index.
int Attribute(const tinygltf::Primitive& p, const char* name) {
    auto it = p.attributes.find(name);
    return it == p.attributes.end() ? -1 : it->second;
}

// Flat normals where the file has none.
void ComputeNormals(ModelPrimitive& out) {
    out.normals.assign(out.positions.size(), Vec3::Zero());
    for (size_t t = 0; t + 2 < out.indices.size(); t += 3) {
        const Vec3& a = out.positions[out.indices[t]];
        // The cross product is left unnormalized, so its length is twice the triangle's area. A
        // vertex shared by several triangles therefore gets an area-weighted average, and an
        // unshared one gets its triangle's flat normal.
        Vec3 n = Vec3::Cross(out.positions[out.indices[t + 1]] - a, out.positions[out.indices[t + 2]] - a);
        for (int k = 0; k < 3; ++k) out.normals[out.indices[t + size_t(k)]] += n;
    }
    for (auto& n : out.normals) n = n.Normalized();
}

// Expects positions to be filled already, since their number limits the indices. Leftover indices
// that do not make a whole triangle are dropped.
bool ReadIndices(const tinygltf::Model& model, const tinygltf::Primitive& p, ModelPrimitive& out,
                 std::string* error) {
    size_t vertices = out.positions.size();
    if (p.indices < 0) {
        // Without an index accessor, each three vertices in a row form a triangle. Seven vertices
        // give triangles at 0 and 3. Writing i + 2 < vertices avoids the unsigned wraparound that
        // vertices - 2 would have on fewer than two.
        for (size_t i = 0; i + 2 < vertices; i += 3)
            out.indices.insert(out.indices.end(), {uint32_t(i), uint32_t(i + 1), uint32_t(i + 2)});
        return true;
    }
    AccessorReader idx(model, p.indices, error);
    if (!idx.ok()) return false;
    out.indices.reserve(idx.count() - idx.count() % 3);
    for (size_t i = 0; i + 2 < idx.count(); i += 3)
        for (int k = 0; k < 3; ++k) {
            uint32_t v = idx.Index(i + size_t(k));
            // ComputeNormals looks up positions by these values without checking them, so a bad
            // index has to be stopped here.
            if (v >= vertices) {
                *error = "an index points past the last vertex";
                return false;
            }
            out.indices.push_back(v);
        }
    return true;
}

// POSITION is required, while NORMAL and COLOR_0 are optional and leave their vectors empty when
// absent. On failure out may be half filled, and AddMesh then drops it.
bool ReadVertices(const tinygltf::Model& model, const tinygltf::Primitive& p, ModelPrimitive& out,
                  std::string* error) {
    AccessorReader pos(model, Attribute(p, "POSITION"), error);
    if (!pos.ok()) return false;
    if (pos.components() != 3) {
        *error = "POSITION is not a 3-component vector";
        return false;
    }
    for (size_t i = 0; i < pos.count(); ++i) out.positions.push_back(pos.GetVec3(i));
    if (int n = Attribute(p, "NORMAL"); n >= 0) {
        AccessorReader normals(model, n, error);
        if (!normals.ok()) return false;
        // Normals and positions are parallel arrays sharing one index, so their counts must agree.
        if (normals.count() != pos.count() || normals.components() != 3) {
            *error = "NORMAL does not match POSITION";
            return false;
        }
        for (size_t i = 0; i < normals.count(); ++i) out.normals.push_back(normals.GetVec3(i).Normalized());
    }
    if (int c = Attribute(p, "COLOR_0"); c >= 0) {
        AccessorReader colors(model, c, error);
        if (!colors.ok()) return false;
        // Accepts RGB as well as RGBA; without a fourth component alpha becomes 1.
        if (colors.count() != pos.count() || colors.components() < 3) {
            *error = "COLOR_0 does not match POSITION";
            return false;
        }
        for (size_t i = 0; i < colors.count(); ++i)
            out.colors.push_back({float(colors.Get(i, 0)), float(colors.Get(i, 1)), float(colors.Get(i, 2)),
                                  colors.components() == 4 ? float(colors.Get(i, 3)) : 1.0f});
    }
    return true;
}

// glTF is right-handed; mirroring X brings it into the engine's left-handed
// frame with the model still facing +Z, and swapping two corners keeps each
// triangle's outside.
void PlaceInEngineFrame(ModelPrimitive& prim, const Matrix& world) {
    // The sign of the determinant serves twice: it keeps normals on their side and decides whether
    // the corners are swapped.
    double det = Determinant(world);
    for (auto& v : prim.positions) {
        v = TransformPoint(world, v);
        v.x = -v.x;
    }
    for (auto& n : prim.normals) {
        n = TransformNormal(world, n, det);
        n.x = -n.x;
    }
    bool swap = det >= 0;  // a mirroring node transform already flipped them once
    // With an identity transform, corners (0,0,0), (1,0,0), (0,1,0) face +Z. Negating X makes
    // their cross product point to -Z, and swapping the last two corners brings it back to +Z, in
    // line with the stored normal.
    if (swap)
        for (size_t t = 0; t + 2 < prim.indices.size(); t += 3) std::swap(prim.indices[t + 1], prim.indices[t + 2]);
}

// Appends primitives to the asset while walking nodes. It holds references, so the model and the
// asset must outlive it.
class ModelBuilder {
public:
    ModelBuilder(const tinygltf::Model& model, ModelAsset& out) : model_(model), out_(out) {}

    // Adds a node's mesh and then its children, depth first. A node reached through two parents is
    // added once for each, under that parent's transform.
    bool AddNode(int index, const Matrix& parent, int depth, std::string* error) {
        // The depth limit is what ends the recursion when nodes form a cycle. Roots start at depth
        // 0, so 65 nested levels pass and the next one fails.
        if (index < 0 || size_t(index) >= model_.nodes.size() || depth > 64) {
            *error = "a node index is out of range or nodes form a cycle";
            return false;
        }
        const auto& node = model_.nodes[size_t(index)];
        Matrix world = Multiply(parent, LocalMatrix(node));
        if (node.mesh >= 0 && !AddMesh(node.mesh, world, error)) return false;
        for (int child : node.children)
            if (!AddNode(child, world, depth + 1, error)) return false;
        return true;
    }

    bool AddMesh(int index, const Matrix& world, std::string* error) {
        if (size_t(index) >= model_.meshes.size()) {
            *error = "a mesh index is out of range";
            return false;
        }
        for (const auto& p : model_.meshes[size_t(index)].primitives) {
            // tinygltf's -1 stands for a mode that was not set and is taken as triangles. Strips
            // and fans are skipped too.
            if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1) continue;  // points and lines are not drawn
            ModelPrimitive prim;
            prim.baseColor = MaterialColor(model_, p.material);
            if (!ReadVertices(model_, p, prim, error) || !ReadIndices(model_, p, prim, error)) return false;
            // An empty primitive is not an error by itself; ReadModel fails when the whole model
            // ends up without triangles.
            if (prim.indices.empty()) continue;
            // Generated normals are in the mesh's own space, like those from the file, so the next
            // step can treat both alike.
            if (prim.normals.empty()) ComputeNormals(prim);
            PlaceInEngineFrame(prim, world);
            // Multiplying the base colour in here lets VertexColor return either the stored colour
            // or baseColor, with no product of its own.
            if (!prim.colors.empty())
                for (auto& c : prim.colors) c = {c.r * prim.baseColor.r, c.g * prim.baseColor.g, c.b * prim.baseColor.b, c.a * prim.baseColor.a};
            out_.primitives.push_back(std::move(prim));
        }
        return true;
    }

private:
    const tinygltf::Model& model_;
    ModelAsset& out_;
};

// Without scenes, each mesh is added once at the identity and node transforms are not applied.
bool BuildModel(const tinygltf::Model& model, ModelAsset& out, std::string* error) {
    ModelBuilder builder(model, out);
    if (model.scenes.empty()) {
        for (size_t m = 0; m < model.meshes.size(); ++m)
            if (!builder.AddMesh(int(m), kIdentity, error)) return false;
        return true;
    }
    // A default scene that is unset (negative) or out of range falls back to the first one.
    size_t scene = model.defaultScene >= 0 && size_t(model.defaultScene) < model.scenes.size()
                       ? size_t(model.defaultScene) : 0;
    for (int node : model.scenes[scene].nodes)
        if (!builder.AddNode(node, kIdentity, 0, error)) return false;
    return true;
}

// The box starts inside out, so the first vertex sets both corners. With no positions it would
// stay infinite, which is why ReadModel checks for triangles first.
ModelBounds BoundsOf(const ModelAsset& model) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    ModelBounds b{{inf, inf, inf}, {-inf, -inf, -inf}};
    for (const auto& p : model.primitives)
        for (const auto& v : p.positions) {
            b.min = {std::min(b.min.x, v.x), std::min(b.min.y, v.y), std::min(b.min.z, v.z)};
            b.max = {std::max(b.max.x, v.x), std::max(b.max.y, v.y), std::max(b.max.z, v.z)};
        }
    return b;
}

// The extension alone chooses the parser, and the match is case-sensitive: anything but ".glb" is
// read as text glTF. Warnings are dropped; trailing newlines and spaces are cut from errors so the
// message fits on one line's end.
std::optional<tinygltf::Model> ParseGltf(const std::filesystem::path& file, std::string* error) {
    tinygltf::TinyGLTF loader;
    tinygltf::Model model;
    std::string err, warn;
    bool ok = file.extension() == ".glb" ? loader.LoadBinaryFromFile(&model, &err, &warn, file.string())
                                         : loader.LoadASCIIFromFile(&model, &err, &warn, file.string());
    if (!ok) {
        while (!err.empty() && (err.back() == '\n' || err.back() == ' ')) err.pop_back();
        *error = err.empty() ? "not a valid glTF file" : err;
        return std::nullopt;
    }
    return model;
}

// The steps below write to why through a pointer that is never null, so the caller's own error may
// be null. The asset's path stays empty here; LoadModel fills it in.
std::shared_ptr<ModelAsset> ReadModel(const std::filesystem::path& file, std::string* error) {
    std::string why;
    auto fail = [&](const std::string& message) -> std::shared_ptr<ModelAsset> {
        if (error) *error = "model " + file.string() + ": " + message;
        return nullptr;
    };
    // Exceptions from parsing or allocation become an ordinary failure, which keeps the promise
    // never to throw for a bad file.
    try {
        auto gltf = ParseGltf(file, &why);
        if (!gltf) return fail(why);
        auto asset = std::make_shared<ModelAsset>();
        if (!BuildModel(*gltf, *asset, &why)) return fail(why);
        if (asset->TriangleCount() == 0) return fail("holds no triangles");
        asset->bounds = BoundsOf(*asset);
        return asset;
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}

}  // namespace

std::shared_ptr<const ModelAsset> ReadModelFile(const std::filesystem::path& file, std::string* error) {
    return ReadModel(file, error);
}

std::shared_ptr<const ModelAsset> LoadModel(AssetLibrary& assets, std::string_view assetPath, std::string* error) {
    auto asset = assets.LoadFile<ModelAsset>(
        assetPath,
        [&](const std::filesystem::path& file, std::string* why) -> std::shared_ptr<const ModelAsset> {
            auto read = ReadModel(file, why);
            // The path is set while the asset is still writable; after this it is handed out as
            // const.
            if (read) read->assetPath = std::string(assetPath);
            return read;
        },
        error);
    return asset;
}

std::vector<std::string> ModelPathsUnder(const AssetLibrary& assets, std::string_view folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    std::error_code ec;
    const fs::path root = assets.Root();
    // A missing folder sets ec and the loop never starts. An error while stepping on ends the walk
    // and keeps the paths found so far.
    for (fs::recursive_directory_iterator it(root / std::string(folder), ec), end; !ec && it != end;
         it.increment(ec)) {
        const fs::path& file = it->path();
        if (!it->is_regular_file(ec) || (file.extension() != ".gltf" && file.extension() != ".glb"))
            continue;
        // Relative to the library's root with forward slashes on every platform, the form that
        // LoadModel takes.
        out.push_back(file.lexically_relative(root).generic_string());
    }
    // Directory iteration has no fixed order, so sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace sf
