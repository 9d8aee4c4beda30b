/*
 * Draws one gathered WorldFrame in stages that share a single list of batches. Draw fits the
 * shadow map to the camera, then Sort culls and orders every mesh's instances into batches_. The
 * depth program draws each batch's casters from the light, the lit program draws the lit lists
 * while sampling the resulting map, and DrawFlat blends the loose triangles on top. The fit has to
 * come before Sort, because the light's matrix gives the frustum that picks the casters.
 * Construction, drawing and destruction all make GL calls, so they need the context current.
 */
#include "app/desktop/gl/WorldPass.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "app/desktop/StripedMaterial.h"
#include "app/desktop/WorldDrawList.h"
#include "app/desktop/gl/CasterMesh.h"
#include "app/desktop/gl/Frustum.h"

namespace sf::gl {
namespace {

// A mat4 attribute takes four locations, so iModel fills 3 to 6 and the tint starts at 7. The
// normal is divided by the squared scale and then multiplied by the matrix, which leaves one
// division by the scale. With scale (2, 1, 1), normal (1, 1, 0) becomes (0.25, 1, 0) and then
// (0.5, 1, 0), still perpendicular to the stretched surface. STRIPE_PERIOD is not defined here:
// LitVertex inserts it.
constexpr const char* kInstancedVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iTint;
layout(location = 8) in vec2 iStripes;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
out vec3 vNormal;
out vec4 vColor;
out vec4 vLightPosition;
out float vStripeOn;
out float vStripeV;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    // Inverse transpose of rotation times scale: divide by the scale twice.
    vec3 s2 = vec3(dot(iModel[0].xyz, iModel[0].xyz), dot(iModel[1].xyz, iModel[1].xyz),
                   dot(iModel[2].xyz, iModel[2].xyz));
    vNormal = mat3(iModel) * (aNormal / max(s2, vec3(1e-8)));
    vColor = aColor * iTint;
    // Stripes: bands STRIPE_PERIOD world units apart across the local z
    // axis (the unit shapes span -0.5..0.5 on it), shifted by the offset.
    vStripeOn = iStripes.x;
    vStripeV = (aPosition.z + 0.5) * length(iModel[2].xyz) / STRIPE_PERIOD + iStripes.y;
    vLightPosition = uLightViewProjection * world;
    gl_Position = uViewProjection * world;
}
)";

// After the version line: SHADOW_KERNEL, the shadow filter's taps a side.
// The striped material's dark bands are STRIPE_SHADE of the colour.
constexpr const char* kLitFragment = R"(
in vec3 vNormal;
in vec4 vColor;
in vec4 vLightPosition;
in float vStripeOn;
in float vStripeV;
uniform vec3 uTowardLight;
uniform float uAmbient;
uniform sampler2DShadow uShadow;
out vec4 fragColor;
float Lit() {
    vec3 p = vLightPosition.xyz / vLightPosition.w * 0.5 + 0.5;
    if (p.z > 1.0) return 1.0;
    vec2 texel = 1.0 / vec2(textureSize(uShadow, 0));
    // Taps centred on the point; each is itself a filtered 2x2 compare.
    float first = -0.5 * float(SHADOW_KERNEL - 1);
    float sum = 0.0;
    for (int x = 0; x < SHADOW_KERNEL; ++x)
        for (int y = 0; y < SHADOW_KERNEL; ++y)
            sum += texture(uShadow, vec3(p.xy + (vec2(x, y) + first) * texel, p.z - 0.0015));
    return sum / float(SHADOW_KERNEL * SHADOW_KERNEL);
}
void main() {
    float len = length(vNormal);
    vec3 n = len > 1e-6 ? vNormal / len : vec3(0.0, 1.0, 0.0);
    float diffuse = max(dot(n, uTowardLight), 0.0);
    // Faces turned from the light skip the shadow map's taps.
    float light = uAmbient;
    if (diffuse > 0.0) light += (1.0 - uAmbient) * diffuse * Lit();
    vec3 base = vColor.rgb;
    if (vStripeOn > 0.5 && fract(vStripeV) >= 0.5) base *= STRIPE_SHADE;
    fragColor = vec4(base * light, vColor.a);
}
)";

// The shadow pass needs positions only.
constexpr const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 iModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * (iModel * vec4(aPosition, 1.0)); }
)";

// Writes no colour: the depth test stores each fragment's depth without any help from the shader.
constexpr const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// Flat vertices are already in world space, so there is no model matrix. Locations 0 and 1 must
// match the pointers set up in the WorldPass constructor.
constexpr const char* kFlatVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Unlit: the colour goes through unchanged, and its alpha drives the blending that Draw switches
// on.
constexpr const char* kFlatFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Unrolls the indexed primitives into one plain list, three vertices to a triangle in index order,
// so the winding that culling relies on is kept.
std::vector<MeshVertex> ModelTriangles(const ModelAsset& model) {
    std::vector<MeshVertex> out;
    for (const ModelPrimitive& p : model.primitives)
        for (uint32_t i : p.indices) {
            if (i >= p.positions.size()) continue;
            // A vertex with no normal of its own is lit as if it faced up.
            const Vec3 n = i < p.normals.size() ? p.normals[i] : Vec3::Up();
            out.push_back({p.positions[i], n, p.VertexColor(i)});
        }
    return out;
}

// The striped material (StripedMaterial.h) for the shaders.
std::string StripeDefines() {
    // The constants reach GLSL as text. std::to_string prints a float with six decimals, so 0.5
    // would read 0.500000, still a float literal there.
    return "#define STRIPE_PERIOD " + std::to_string(kStripePeriod) + "\n#define STRIPE_SHADE " +
           std::to_string(kStripeShade) + "\n";
}

// GLSL wants the version line first, so the defines go between it and the body. A kernel of 3 puts
// the taps at -1, 0 and 1 texels, nine in all; a kernel of 2 puts them at -0.5 and 0.5, four in
// all.
std::string LitFragment(int kernel) {
    return "#version 330 core\n#define SHADOW_KERNEL " + std::to_string(kernel) + "\n" +
           StripeDefines() + kLitFragment;
}

// The vertex source carries its own version line, so the defines are inserted just after its first
// line break.
std::string LitVertex() {
    std::string source = kInstancedVertex;
    const size_t line = source.find('\n') + 1;  // after the version line
    return source.insert(line, StripeDefines());
}

// Gives the mesh a second triangle list, derived from the first by CasterTriangles, next to the
// full one.
std::unique_ptr<InstancedMesh> MeshWithCasters(const std::vector<MeshVertex>& triangles) {
    return std::make_unique<InstancedMesh>(triangles, CasterTriangles(triangles, kCasterCells));
}

// Outward triangles in the engine's left-handed frame turn clockwise on
// screen once projected (GL's window has y up, as the camera does).
constexpr GLenum kFrontFace = GL_CW;

// Sort keys: near before far, and the ground after everything else.
constexpr float kGroundKey = 1e9f;

}  // namespace

// Uniform locations are looked up once here and reused every frame. The programs are declared
// before the locations in the class, so they are built first; litAt_ is filled by position, so its
// order must follow LitUniforms.
WorldPass::WorldPass(const GlQuality& quality)
    : lit_(LitVertex().c_str(), LitFragment(quality.shadowKernel).c_str()),
      depth_(kDepthVertex, kDepthFragment),
      flat_(kFlatVertex, kFlatFragment),
      litAt_{lit_.Uniform("uViewProjection"), lit_.Uniform("uLightViewProjection"),
             lit_.Uniform("uTowardLight"), lit_.Uniform("uAmbient"), lit_.Uniform("uShadow")},
      depthViewProjection_(depth_.Uniform("uViewProjection")),
      flatViewProjection_(flat_.Uniform("uViewProjection")),
      shadow_(quality.shadowMapSize) {
    // Sort fetches shapes with at(), which throws for a missing key, so a MeshShape that can
    // appear in a frame has to be in this list.
    for (MeshShape s : {MeshShape::Box, MeshShape::Cylinder, MeshShape::Sphere})
        shapes_[s] = MeshWithCasters(ShapeTriangles(s));
    glGenVertexArrays(1, &flatVao_);
    glGenBuffers(1, &flatVbo_);
    // The vertex array remembers the attribute layout and the buffer bound when each pointer is
    // set, so the buffer must be bound before the pointers. DrawFlat then only has to bind the
    // array again.
    glBindVertexArray(flatVao_);
    glBindBuffer(GL_ARRAY_BUFFER, flatVbo_);
    const auto stride = static_cast<GLsizei>(sizeof(FlatVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(FlatVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(FlatVertex, color)));
    glBindVertexArray(0);
}

// Runs before the members' own destructors, which release the meshes held in shapes_ and models_.
WorldPass::~WorldPass() {
    glDeleteBuffers(1, &flatVbo_);
    glDeleteVertexArrays(1, &flatVao_);
}

// Reports the first program that failed, in the order lit, depth, flat.
std::string WorldPass::error() const {
    for (const ShaderProgram* p : {&lit_, &depth_, &flat_})
        if (!p->valid()) return "a shader did not build: " + p->error();
    return "";
}

// Caches meshes by model address without keeping the model alive. Once a model is freed, lock()
// gives null, which differs from any live model, so a newcomer at the same address gets its own
// mesh. The model must not be null. Map entries stay put when others are added, so the mesh
// pointers held by batches stay good through Sort.
InstancedMesh& WorldPass::ModelMesh(const std::shared_ptr<const ModelAsset>& model) {
    CachedModel& slot = models_[model.get()];
    // The address may be reused by a model loaded after another was freed.
    if (!slot.mesh || slot.source.lock() != model) {
        slot.source = model;
        slot.mesh = MeshWithCasters(ModelTriangles(*model));
        // Rebuilds for a reused address count as well.
        ++meshesBuilt_;
    }
    return *slot.mesh;
}

// Expects batch.mesh to be set already, since the mesh's bounds are what gets culled. An instance
// may land in the casters, in the lit list, in both or in neither.
void WorldPass::SortInto(Batch& batch, const std::vector<MeshInstance>& instances, Vec3 eye,
                         Vec3 forward, const Frustum& view, const Frustum& light) {
    // Batches are reused, so last frame's instances must go; clear() keeps the storage.
    for (auto* list : {&batch.casters, &batch.lit})
        for (std::vector<MeshInstance>& l : *list) l.clear();
    order_.clear();
    const Bounds& local = batch.mesh->bounds();
    for (uint32_t i = 0; i < instances.size(); ++i) {
        const Bounds placed = local.Placed(instances[i].model);
        // With the limit at 0.15, a slab centred at height 0.05 with half height 0.05 tops out at
        // 0.10 and is ground; a crate centred at 0.5 with half height 0.5 is not.
        const bool ground = placed.centre.y + placed.half.y <= kGroundTop;
        // Tested against the light only, because something outside the camera's view can still
        // throw a shadow into it.
        if (!ground && light.Touches(placed))
            batch.casters[Mirrors(instances[i].model)].push_back(instances[i]);
        if (view.Touches(placed)) {
            // Depth is the distance of the centre along the view direction, not the straight
            // distance to the eye.
            const float depth = Vec3::Dot(placed.centre - eye, forward);
            order_.emplace_back(ground ? kGroundKey + depth : depth, i);
        }
    }
    // Pairs compare by key and then by index, so equal keys keep the gathered order. Ground keys
    // often tie, since floats near 1e9 are 64 apart.
    std::sort(order_.begin(), order_.end());
    for (const auto& [key, i] : order_)
        batch.lit[Mirrors(instances[i].model)].push_back(instances[i]);
}

// Expects the front face to be kFrontFace on entry and puts it back after the mirrored list;
// otherwise the next batch would have its outward faces culled.
void WorldPass::DrawBatch(InstancedMesh& mesh, MeshPass pass,
                          const std::array<std::vector<MeshInstance>, 2>& instances) {
    mesh.Draw(pass, instances[0]);
    if (instances[1].empty()) return;
    glFrontFace(kFrontFace == GL_CW ? GL_CCW : GL_CW);
    mesh.Draw(pass, instances[1]);
    glFrontFace(kFrontFace);
}

// Only the first batchCount_ batches belong to this frame; later ones are leftovers kept for their
// storage. Growing batches_ can move its elements, so the reference from next() is used at once
// and not held across another call.
void WorldPass::Sort(const WorldFrame& frame, const CameraView& camera, const Frustum& view,
                     const Frustum& light) {
    batchCount_ = 0;
    auto next = [&](InstancedMesh& mesh) -> Batch& {
        if (batchCount_ == batches_.size()) batches_.emplace_back();
        Batch& b = batches_[batchCount_++];
        b.mesh = &mesh;
        return b;
    };
    // Shapes before models, as ever: where a shape and a model share a face
    // (a shelf's sign and its model's), the one drawn first shows.
    for (const auto& [shape, instances] : frame.shapes) {
        InstancedMesh& mesh = *shapes_.at(shape);
        SortInto(next(mesh), instances, camera.eye, camera.forward(), view, light);
    }
    for (const auto& [key, m] : frame.models) {
        // Entries of models no longer drawn stay in the frame without a model, and ModelMesh
        // cannot take null.
        if (!m.model) continue;
        InstancedMesh& mesh = ModelMesh(m.model);
        SortInto(next(mesh), m.instances, camera.eye, camera.forward(), view, light);
    }
}

// The caller must have set the program, its matrix and the blend state.
void WorldPass::DrawFlat(const std::vector<FlatVertex>& triangles) {
    if (triangles.empty()) return;
    glBindVertexArray(flatVao_);
    glBindBuffer(GL_ARRAY_BUFFER, flatVbo_);
    // Fresh storage, as the instance buffers get (InstancedMesh.h).
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(FlatVertex)),
                 triangles.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
    glBindVertexArray(0);
}

void WorldPass::Draw(const WorldFrame& frame, const CameraView& camera, float aspect, GLuint target,
                     int width, int height) {
    const Vec3 towardLight = LightDirection();
    const Mat4 viewProjection = camera.projection * camera.view;
    shadow_.Fit(camera, towardLight, aspect);
    Sort(frame, camera, Frustum(viewProjection), Frustum(shadow_.lightViewProjection()));
    // The state both mesh passes rely on is set afresh each frame, because the flat stage below
    // leaves culling off and blending on.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(kFrontFace);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);

    shadow_.Begin();
    depth_.Use();
    glUniformMatrix4fv(depthViewProjection_, 1, GL_FALSE, shadow_.lightViewProjection().data());
    // Pushes the stored depths away from the light so that surfaces do not shadow themselves
    // through rounding, on top of the small bias in the lit shader. It is switched off before the
    // lit pass, whose depths must stay exact.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    for (size_t i = 0; i < batchCount_; ++i)
        DrawBatch(*batches_[i].mesh, MeshPass::Shadow, batches_[i].casters);
    glDisable(GL_POLYGON_OFFSET_FILL);

    // Set again after the shadow map's drawing; both the lit and the flat stage draw into this
    // target.
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, width, height);
    lit_.Use();
    glUniformMatrix4fv(litAt_.viewProjection, 1, GL_FALSE, viewProjection.data());
    glUniformMatrix4fv(litAt_.lightViewProjection, 1, GL_FALSE,
                       shadow_.lightViewProjection().data());
    glUniform3f(litAt_.towardLight, towardLight.x, towardLight.y, towardLight.z);
    glUniform1f(litAt_.ambient, kAmbientLight);
    // The sampler uniform holds a texture unit number, so the 0 given to it must match the active
    // unit.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadow_.texture());
    glUniform1i(litAt_.shadow, 0);
    for (size_t i = 0; i < batchCount_; ++i)
        DrawBatch(*batches_[i].mesh, MeshPass::Lit, batches_[i].lit);
    glDisable(GL_CULL_FACE);  // sprites and lines face either way

    // Flat things may be see-through: blended, and they hide nothing.
    glEnable(GL_BLEND);
    // An alpha of 0.25 gives a quarter of the new colour and three quarters of what is there.
    // Depth testing stays on, so nearer meshes still cover flat things.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    flat_.Use();
    glUniformMatrix4fv(flatViewProjection_, 1, GL_FALSE, viewProjection.data());
    DrawFlat(frame.flat);
    // The mask also governs depth clears, so leaving it off would keep a later glClear from
    // resetting the depth buffer.
    glDepthMask(GL_TRUE);
}

}  // namespace sf::gl
