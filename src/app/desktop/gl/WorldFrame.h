#pragma once
// What the world shows this frame, gathered from the scene for the GL
// passes: primitive meshes as instances per shape (so every box, every
// cylinder... is one draw call) and models per model, the flat things (sprites, line ribbons,
// particles) as coloured triangles, and the 3D labels.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/desktop/gl/InstancedMesh.h"
#include "platform/render/ModelAsset.h"
#include "platform/ui/TextAlignment.h"

namespace sf {
class Scene;
}

namespace sf::gl {

struct FlatVertex {
    Vec3 position;
    Color color;
};

struct LabelSpec {
    std::string text;
    Vec3 anchor;
    float size = 1;  // line height, world units
    TextAlignment alignment = TextAlignment::Center;
    Color color;
};

// The camera as the passes need it.
struct CameraView {
    Vec3 eye;
    Quat rotation;
    Mat4 view, projection;
    bool orthographic = false;
    float halfHeightPerDepth = 0;  // perspective: tan(fov / 2)
    float orthographicSize = 0;
    float nearClip = 0.3f;
    Vec3 right() const { return rotation * Vec3::Right(); }
    Vec3 up() const { return rotation * Vec3::Up(); }
    Vec3 forward() const { return rotation * Vec3::Forward(); }
};

// Every placement of one model (none, and no model, while it is not drawn).
struct ModelInstances {
    std::shared_ptr<const ModelAsset> model;
    std::vector<MeshInstance> instances;
};

struct WorldFrame {
    std::map<MeshShape, std::vector<MeshInstance>> shapes;
    std::map<const ModelAsset*, ModelInstances> models;
    std::vector<FlatVertex> flat;  // triangles
    std::vector<LabelSpec> labels;

    // Refills the frame from the scene. The containers keep their storage
    // from frame to frame; a model no longer drawn keeps an empty entry.
    void Gather(const Scene& scene, const CameraView& camera);

    // For a frame drawn only to warm up (never shown): also the labels not
    // shown now (of inactive objects, or switched off), so their textures
    // are built; a plain and a mirrored placement of each model at `at`,
    // so its meshes are built and drawn once each way; and a see-through
    // flat triangle there, so each way of drawing is used once.
    void AddHiddenLabels(const Scene& scene);
    void AddSamples(const std::vector<std::shared_ptr<const ModelAsset>>& models, Vec3 at);
};

}  // namespace sf::gl
