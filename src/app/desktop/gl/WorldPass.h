#pragma once
// The world in 3D: the shadow pass (meshes and models from the light), the
// lit pass (diffuse light from one direction, in shadow where the map says
// so, plus ambient) with the depth buffer deciding what is in front, and
// the flat things (sprites, lines, particles) blended over, depth-tested.
//
// Each pass draws only what it can see: the lit pass what the camera's
// frustum holds, the shadow pass what the light's box holds and stands
// above the floor (a thing lying flat on the ground throws no shadow worth
// a texel). Within each mesh the lit pass draws near things before far
// ones and the ground last, so hidden pixels fail the depth test before
// they are shaded. Both passes cull back faces: every mesh winds its
// triangles outward (ModelAsset.h), and the shadow map needs only the faces
// toward the light.
#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "app/desktop/gl/GlQuality.h"
#include "app/desktop/gl/InstancedMesh.h"
#include "app/desktop/gl/ShaderProgram.h"
#include "app/desktop/gl/ShadowMap.h"
#include "app/desktop/gl/WorldFrame.h"

namespace sf::gl {

class Frustum;

class WorldPass {
  public:
    explicit WorldPass(const GlQuality& quality);
    ~WorldPass();
    WorldPass(const WorldPass&) = delete;
    WorldPass& operator=(const WorldPass&) = delete;

    // A box whose top is no higher than this (metres) is ground: it casts
    // no shadow and is drawn after what stands on it.
    static constexpr float kGroundTop = 0.15f;

    // "" or why the shaders did not build.
    std::string error() const;
    // Draws the shadow map, then (into `target`, already sized) the world.
    void Draw(const WorldFrame& frame, const CameraView& camera, float aspect, GLuint target,
              int width, int height);
    // Builds the model's meshes now, so the frame it first shows in does not.
    void Prepare(const std::shared_ptr<const ModelAsset>& model) { ModelMesh(model); }
    // Model meshes built so far.
    size_t meshesBuilt() const { return meshesBuilt_; }

  private:
    // One mesh's instances, as each pass draws them this frame.
    // Mirrored instances wind the other way on screen: they are kept apart
    // and drawn with the front face turned, so back faces can be culled.
    struct Batch {
        InstancedMesh* mesh = nullptr;
        std::array<std::vector<MeshInstance>, 2> casters, lit;  // [mirrored]
    };
    static void DrawBatch(InstancedMesh& mesh, MeshPass pass,
                          const std::array<std::vector<MeshInstance>, 2>& instances);
    void Sort(const WorldFrame& frame, const CameraView& camera, const Frustum& view,
              const Frustum& light);
    void SortInto(Batch& batch, const std::vector<MeshInstance>& instances, Vec3 eye, Vec3 forward,
                  const Frustum& view, const Frustum& light);
    void DrawFlat(const std::vector<FlatVertex>& triangles);
    InstancedMesh& ModelMesh(const std::shared_ptr<const ModelAsset>& model);

    ShaderProgram lit_, depth_, flat_;
    struct LitUniforms {
        GLint viewProjection, lightViewProjection, towardLight, ambient, shadow;
    } litAt_;
    GLint depthViewProjection_, flatViewProjection_;
    ShadowMap shadow_;
    std::map<MeshShape, std::unique_ptr<InstancedMesh>> shapes_;
    struct CachedModel {
        std::weak_ptr<const ModelAsset> source;
        std::unique_ptr<InstancedMesh> mesh;
    };
    std::map<const ModelAsset*, CachedModel> models_;
    // Kept from frame to frame, so sorting allocates nothing once warm.
    std::vector<Batch> batches_;
    size_t batchCount_ = 0;
    std::vector<std::pair<float, uint32_t>> order_;
    GLuint flatVao_ = 0, flatVbo_ = 0;
    size_t meshesBuilt_ = 0;
};

// Share of light that reaches surfaces facing away from it or in shadow.
inline constexpr float kAmbientLight = 0.5f;

}  // namespace sf::gl
