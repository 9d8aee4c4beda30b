/*
 * Turns triangle lists into indexed GL buffers and draws many instances of them in one call.
 * ShapeTriangles makes the lists for primitive shapes, and ShareCorners reduces a list to distinct
 * corners and indices before Upload sends it to GL. The constructor sets up one vertex array and
 * one instance buffer for each pass, with geometry the two share unless separate casters are
 * given. Draw then refills the pass's instance buffer. A current GL context is needed from
 * construction to destruction.
 */
#include "app/desktop/gl/InstancedMesh.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <unordered_map>

#include "app/desktop/ShapeMesh.h"

namespace sf::gl {
namespace {

// Corners compare by their bytes: the same corner written twice is the
// same bytes, and nothing else needs to merge.
struct CornerKey {
    // Position, normal and colour, in the order KeyOf writes them. A corner with the same position
    // but another normal stays separate, which keeps flat-shaded edges sharp.
    std::array<float, 10> v;
    bool operator==(const CornerKey& o) const { return v == o.v; }
};
struct CornerHash {
    size_t operator()(const CornerKey& k) const {
        uint32_t h = 2166136261u;
        for (float f : k.v) {
            uint32_t bits;
            // Copies the float's bits into an integer, which a pointer cast could not do within
            // the language's aliasing rules.
            std::memcpy(&bits, &f, sizeof bits);
            h = (h ^ bits) * 16777619u;
        }
        return h;
    }
};

CornerKey KeyOf(const MeshVertex& m) {
    return {{m.position.x, m.position.y, m.position.z, m.normal.x, m.normal.y, m.normal.z,
             m.color.r, m.color.g, m.color.b, m.color.a}};
}

Bounds BoundsOf(const std::vector<MeshVertex>& vertices) {
    // An empty mesh has no first vertex to start from and gets a default box.
    if (vertices.empty()) return {};
    Vec3 lo = vertices[0].position, hi = lo;
    for (const MeshVertex& v : vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y),
              std::min(lo.z, v.position.z)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y),
              std::max(hi.z, v.position.z)};
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

}  // namespace

// The result encloses the turned box, not the mesh, so it can be larger than needed. Half extents
// (2, 1, 1) turned 45 degrees about y reach 0.707 * 2 + 0.707 * 1, about 2.12, along x.
Bounds Bounds::Placed(const Mat4& m) const {
    Bounds out;
    out.centre = m.TransformPoint(centre);
    // Each world axis gathers the box's extents through the absolute
    // rotation-and-scale part of the placement.
    out.half = {std::abs(m.at(0, 0)) * half.x + std::abs(m.at(0, 1)) * half.y +
                    std::abs(m.at(0, 2)) * half.z,
                std::abs(m.at(1, 0)) * half.x + std::abs(m.at(1, 1)) * half.y +
                    std::abs(m.at(1, 2)) * half.z,
                std::abs(m.at(2, 0)) * half.x + std::abs(m.at(2, 1)) * half.y +
                    std::abs(m.at(2, 2)) * half.z};
    return out;
}

// Keeps the order of the triangles and numbers corners as they first appear. A quad given as a b
// c, a c d becomes four vertices and the indices 0 1 2 0 2 3.
IndexedTriangles ShareCorners(const std::vector<MeshVertex>& triangles) {
    IndexedTriangles out;
    std::unordered_map<CornerKey, uint32_t, CornerHash> seen;
    out.indices.reserve(triangles.size());
    for (const MeshVertex& v : triangles) {
        // The offered index is the place the vertex takes if it is new; for a known corner emplace
        // changes nothing and gives back the earlier entry.
        auto [it, added] = seen.emplace(KeyOf(v), static_cast<uint32_t>(out.vertices.size()));
        if (added) out.vertices.push_back(v);
        out.indices.push_back(it->second);
    }
    return out;
}

std::vector<MeshVertex> ShapeTriangles(MeshShape shape) {
    std::vector<MeshVertex> out;
    for (const Polygon3& face : UnitShapeFaces(shape)) {
        if (face.size() < 3) continue;
        Vec3 n = PolygonNormal(face);
        // The sum of the corners, not their mean: only the sign of the dot product below matters,
        // and dividing would not change it.
        Vec3 centre;
        for (const Vec3& p : face) centre += p;
        // Convex and centred on the origin: outward is away from it.
        if (Vec3::Dot(n, centre) < 0) n = -n;
        // Wound so that Cross(b - a, c - a) is outward: back faces are culled.
        const bool reversed = Vec3::Dot(PolygonNormal(face), n) < 0;
        // A fan around the first corner, which suits convex faces. Four corners give the triangles
        // 0 1 2 and 0 2 3; reversed, 0 2 1 and 0 3 2.
        for (size_t i = 1; i + 1 < face.size(); ++i) {
            const Vec3& b = reversed ? face[i + 1] : face[i];
            const Vec3& c = reversed ? face[i] : face[i + 1];
            for (const Vec3& p : {face[0], b, c}) out.push_back({p, n, Color::White()});
        }
    }
    return out;
}

InstancedMesh::InstancedMesh(const std::vector<MeshVertex>& triangles,
                             const std::vector<MeshVertex>& casters)
    : ownCasters_(!casters.empty()), bounds_(BoundsOf(triangles)) {
    // The bounds come from the full triangles even when the shadow pass has casters of its own.
    const Geometry lit = Upload(triangles);
    MakePass(passes_[1], lit);
    MakePass(passes_[0], ownCasters_ ? Upload(casters) : lit);
    glBindVertexArray(0);
}

InstancedMesh::Geometry InstancedMesh::Upload(const std::vector<MeshVertex>& triangles) {
    const IndexedTriangles mesh = ShareCorners(triangles);
    Geometry g;
    g.indexCount = static_cast<GLsizei>(mesh.indices.size());
    glGenBuffers(1, &g.vertices);
    glGenBuffers(1, &g.indices);
    glBindBuffer(GL_ARRAY_BUFFER, g.vertices);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    // The element array binding belongs to the bound vertex array, and the lit pass's is still
    // bound when the casters are uploaded. Binding there would swap the lit pass's indices for the
    // casters', so a neutral target is used.
    glBindBuffer(GL_COPY_WRITE_BUFFER, g.indices);
    glBufferData(GL_COPY_WRITE_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    return g;
}

// Records the whole vertex layout in the pass's vertex array, so Draw has just to bind it. It
// leaves that array bound.
void InstancedMesh::MakePass(PassBuffers& p, const Geometry& geometry) {
    p.geometry = geometry;
    glGenVertexArrays(1, &p.vao);
    glGenBuffers(1, &p.instances);
    glBindVertexArray(p.vao);
    // Must come after the vertex array is bound, which is what remembers it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.indices);
    glBindBuffer(GL_ARRAY_BUFFER, geometry.vertices);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(kColor);
    glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, color)));

    // Each attribute pointer keeps the buffer bound when it is set, so the instance attributes
    // need this bind before them.
    glBindBuffer(GL_ARRAY_BUFFER, p.instances);
    const auto istride = static_cast<GLsizei>(sizeof(MeshInstance));
    // A mat4 attribute takes four slots of one column each: slots 3 to 6, at 0, 16, 32 and 48
    // bytes into the matrix. This relies on Mat4 being column-major.
    for (GLuint col = 0; col < 4; ++col) {
        glEnableVertexAttribArray(kModel + col);
        glVertexAttribPointer(
            kModel + col, 4, GL_FLOAT, GL_FALSE, istride,
            reinterpret_cast<const void*>(offsetof(MeshInstance, model) + col * 4 * sizeof(float)));
        // A divisor of 1 moves the attribute on once per instance instead of once per vertex.
        glVertexAttribDivisor(kModel + col, 1);
    }
    glEnableVertexAttribArray(kTint);
    glVertexAttribPointer(kTint, 4, GL_FLOAT, GL_FALSE, istride,
                          reinterpret_cast<const void*>(offsetof(MeshInstance, tint)));
    glVertexAttribDivisor(kTint, 1);
    glEnableVertexAttribArray(kStripes);
    glVertexAttribPointer(kStripes, 2, GL_FLOAT, GL_FALSE, istride,
                          reinterpret_cast<const void*>(offsetof(MeshInstance, stripes)));
    glVertexAttribDivisor(kStripes, 1);
}

InstancedMesh::~InstancedMesh() {
    for (PassBuffers& p : passes_) {
        glDeleteBuffers(1, &p.instances);
        glDeleteVertexArrays(1, &p.vao);
    }
    // The lit pass's geometry, and the shadow pass's where it has its own.
    for (size_t i = ownCasters_ ? 0 : 1; i < passes_.size(); ++i) {
        glDeleteBuffers(1, &passes_[i].geometry.indices);
        glDeleteBuffers(1, &passes_[i].geometry.vertices);
    }
}

void InstancedMesh::Draw(MeshPass pass, const std::vector<MeshInstance>& instances) {
    const PassBuffers& p = PassOf(pass);
    if (instances.empty() || p.geometry.indexCount == 0) return;
    glBindVertexArray(p.vao);
    // The array buffer binding is not part of the vertex array, so it has to be set again for the
    // upload.
    glBindBuffer(GL_ARRAY_BUFFER, p.instances);
    // New storage each frame: the driver may still be reading last
    // frame's, and writing into that would wait for it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance)),
                 instances.data(), GL_STREAM_DRAW);
    // The null pointer is an offset: indices are read from the start of the vertex array's index
    // buffer.
    glDrawElementsInstanced(GL_TRIANGLES, p.geometry.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances.size()));
    glBindVertexArray(0);
}

}  // namespace sf::gl
