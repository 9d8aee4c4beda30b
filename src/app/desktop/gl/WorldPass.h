#pragma once
// The world in 3D: the shadow pass (meshes and models from the light), the
// lit pass (diffuse light from one direction, in shadow where the map says
// so, plus ambient) with the depth buffer deciding what is in front, and
// the flat things (sprites, lines, particles) blended over, depth-tested.
#include <map>
#include <memory>

#include "app/desktop/gl/InstancedMesh.h"
#include "app/desktop/gl/ShaderProgram.h"
#include "app/desktop/gl/ShadowMap.h"
#include "app/desktop/gl/WorldFrame.h"

namespace sf::gl {

class WorldPass {
public:
    WorldPass();
    ~WorldPass();
    WorldPass(const WorldPass&) = delete;
    WorldPass& operator=(const WorldPass&) = delete;

    // "" or why the shaders did not build.
    std::string error() const;
    // Draws the shadow map, then (into `target`, already sized) the world.
    void Draw(const WorldFrame& frame, const CameraView& camera, float aspect, GLuint target, int width, int height);

private:
    void DrawCasters(const WorldFrame& frame);
    void DrawFlat(const std::vector<FlatVertex>& triangles);
    InstancedMesh& ModelMesh(const ModelInstances& m);

    ShaderProgram lit_, depth_, flat_;
    ShadowMap shadow_;
    std::map<MeshShape, std::unique_ptr<InstancedMesh>> shapes_;
    struct CachedModel {
        std::weak_ptr<const ModelAsset> source;
        std::unique_ptr<InstancedMesh> mesh;
    };
    std::map<const ModelAsset*, CachedModel> models_;
    GLuint flatVao_ = 0, flatVbo_ = 0;
    size_t flatCapacity_ = 0;
};

// Share of light that reaches surfaces facing away from it or in shadow.
inline constexpr float kAmbientLight = 0.5f;

}  // namespace sf::gl
