/*
 * Turns the scene's components into lists ready to draw. Meshes and models become instances
 * grouped by shape or asset; sprites, lines and particles are flattened on the CPU into coloured
 * world-space triangles in one shared list; texts become label specs. Gather empties the lists and
 * refills them for one camera, while AddHiddenLabels and AddSamples append to them, so they have
 * to come after it. Lines and particles are built to face that camera, so their triangles suit no
 * other view.
 */
#include "app/desktop/gl/WorldFrame.h"

#include <cmath>

#include "app/desktop/ParticleBurst.h"
#include "app/desktop/PixelTypes.h"
#include "app/desktop/ShapeMesh.h"
#include "app/desktop/SpriteStyle.h"
#include "app/desktop/StripedMaterial.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text3D.h"

namespace sf::gl {
namespace {

constexpr int kRoundSpriteSides = 24;

template <class T>
std::vector<T*> Drawn(const Scene& scene) {
    std::vector<T*> out;
    for (T* c : scene.FindObjectsOfType<T>())
        if (c->enabled()) out.push_back(c);
    return out;
}

// As the software drawer: a renderer's colour, or its material's while the
// colour is left white.
Color BaseColor(const Renderer& r) {
    return r.color == Color::White() && r.HasMaterial() ? ColorOfName(r.material) : r.color;
}

// A convex outline of n points gives n - 2 triangles around its first point: four points make (0,
// 1, 2) and (0, 2, 3). Writing i + 1 < size() keeps an empty outline from wrapping the unsigned
// count; fewer than three points add nothing.
void AddFan(std::vector<FlatVertex>& out, const std::vector<Vec3>& convex, Color color) {
    for (size_t i = 1; i + 1 < convex.size(); ++i)
        for (const Vec3& p : {convex[0], convex[i], convex[i + 1]}) out.push_back({p, color});
}

void AddMesh(const MeshRenderer& mesh, WorldFrame& frame) {
    const SceneObject& o = *mesh.gameObject();
    const bool striped = mesh.material == kStripesMaterial;
    // The last field marks stripes with x = 1 and carries their texture offset in y; unstriped
    // meshes and models pass a default Vec2.
    frame.shapes[mesh.shape].push_back(
        {Placement(o.position(), o.rotation(), Vec3::Scale(o.lossyScale(), mesh.size)),
         BaseColor(mesh), striped ? Vec2{1, mesh.textureOffset.y} : Vec2{}});
}

void AddModel(ModelRenderer& renderer, WorldFrame& frame) {
    std::shared_ptr<const ModelAsset> model = renderer.Resolve();
    // A renderer without a model is left out of this frame and asked again at the next Gather.
    if (!model) return;
    const SceneObject& o = *renderer.gameObject();
    // Keyed by address, so renderers sharing an asset share one slot. The slot's shared pointer
    // keeps the asset alive until the next Gather.
    ModelInstances& slot = frame.models[model.get()];
    slot.instances.push_back(
        {Placement(o.position(), o.rotation(), o.lossyScale()), renderer.color, Vec2{}});
    if (!slot.model) slot.model = std::move(model);
}

void AddSprite(const SpriteRenderer& sprite, WorldFrame& frame) {
    const SceneObject& o = *sprite.gameObject();
    const SpriteStyle style = StyleOfSprite(sprite.sprite);
    const Polygon3 shape =
        style.disc
            ? UnitDisc(kRoundSpriteSides)
            : Polygon3{{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    const Mat4 at = Placement(o.position(), o.rotation(), o.lossyScale());
    std::vector<Vec3> world;
    // The outline is scaled by the sprite's own size first, then by the object: a size.x of 2 puts
    // the square's sides at -1 and 1 before placement.
    for (const Vec3& p : shape)
        world.push_back(at.TransformPoint({p.x * sprite.size.x, p.y * sprite.size.y, 0}));
    AddFan(frame.flat, world, Multiply(style.color, sprite.color));
}

// The direction of view at a point: the same everywhere for an orthographic camera, from the eye
// through the point otherwise. A point at the eye itself has no direction, so forward stands in.
Vec3 RayTowards(const CameraView& camera, Vec3 at) {
    if (camera.orthographic) return camera.forward();
    const Vec3 d = (at - camera.eye).Normalized();
    return d == Vec3::Zero() ? camera.forward() : d;
}

void AddLine(const LineRenderer& line, const CameraView& camera, WorldFrame& frame) {
    const std::vector<Vec3> points = line.WorldPoints();
    // Written as a negated comparison so that a NaN width is turned away too.
    if (points.size() < 2 || !(line.width > 0)) return;
    const Color color = BaseColor(line);
    const float half = line.width * 0.5f;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 a = points[i], c = points[i + 1];
        const Vec3 along = (c - a).Normalized();
        if (along == Vec3::Zero()) continue;
        // A ribbon facing the camera, as wide as the line.
        Vec3 side = Vec3::Cross(along, RayTowards(camera, (a + c) * 0.5f)).Normalized();
        // A segment running straight along the view has no sideways direction of its own, so the
        // camera's right is used.
        if (side == Vec3::Zero()) side = camera.right();
        AddFan(frame.flat, {a - side * half, c - side * half, c + side * half, a + side * half},
               color);
    }
}

void AddParticles(const ParticleEffect& fx, const CameraView& camera, WorldFrame& frame) {
    if (!fx.isPlaying()) return;
    // With a duration of 2 and 5 elapsed, progress is 2.5, which a looping effect wraps to 0.5. A
    // duration of 0 counts as finished, or as the start of the cycle when looping.
    float progress = fx.duration > 0 ? fx.elapsed() / fx.duration : 1;
    if (fx.loop) progress -= std::floor(progress);
    const BurstShape shape{fx.burstCount, fx.particleSize, 1.5f};
    const Vec3 right = camera.right(), up = camera.up();
    for (const Particle& p : BurstParticles(fx.transform()->position(), shape, progress)) {
        const float h = p.size * 0.5f;
        Color c = fx.color;
        c.a *= p.alpha;
        // A diamond rather than a square: its corners lie half the size from the centre along the
        // camera's up and right.
        AddFan(frame.flat,
               {p.position - up * h, p.position + right * h, p.position + up * h,
                p.position - right * h},
               c);
    }
}

void AddLabel(const Text3D& label, std::vector<LabelSpec>& labels) {
    if (label.text.empty() || !(label.size > 0) || label.color.a <= 0) return;
    labels.push_back(
        {label.text, label.transform()->position(), label.size, label.alignment, label.color});
}

}  // namespace

void WorldFrame::Gather(const Scene& scene, const CameraView& camera) {
    // Only the instances go; the map entries stay, so their vectors can reuse their storage next
    // frame.
    for (auto& [shape, instances] : shapes) instances.clear();
    for (auto& [key, m] : models) {
        m.instances.clear();
        // Gives up the asset, so an entry no renderer fills again does not keep it loaded. Such an
        // entry remains with a null model and no instances.
        m.model.reset();
    }
    flat.clear();
    labels.clear();
    WorldFrame& frame = *this;
    for (const MeshRenderer* m : Drawn<MeshRenderer>(scene)) AddMesh(*m, frame);
    for (ModelRenderer* m : Drawn<ModelRenderer>(scene)) AddModel(*m, frame);
    for (const SpriteRenderer* s : Drawn<SpriteRenderer>(scene)) AddSprite(*s, frame);
    for (const LineRenderer* l : Drawn<LineRenderer>(scene)) AddLine(*l, camera, frame);
    for (const ParticleEffect* p : Drawn<ParticleEffect>(scene)) AddParticles(*p, camera, frame);
    for (const Text3D* t : Drawn<Text3D>(scene)) AddLabel(*t, frame.labels);
}

// Adds just the texts that are not active and enabled; empty, sizeless or fully transparent ones
// are still dropped by AddLabel.
void WorldFrame::AddHiddenLabels(const Scene& scene) {
    for (const Text3D* t : scene.FindObjectsOfType<Text3D>(true))
        if (!t->isActiveAndEnabled()) AddLabel(*t, labels);
}

void WorldFrame::AddSamples(const std::vector<std::shared_ptr<const ModelAsset>>& samples,
                            Vec3 at) {
    for (const auto& model : samples) {
        if (!model) continue;
        ModelInstances& slot = models[model.get()];
        slot.model = model;
        // Each model is placed once as it is and once mirrored in x, which reverses the winding of
        // its triangles.
        for (float x : {1.0f, -1.0f})
            slot.instances.push_back(
                {Placement(at, Quat::Identity(), {x, 1, 1}), Color::White(), Vec2{}});
    }
    // A tiny, almost transparent triangle, so the flat list has something to draw even in a scene
    // without sprites, lines or particles.
    AddFan(flat, {at, at + Vec3::Right() * 0.01f, at + Vec3::Forward() * 0.01f}, {1, 1, 1, 0.01f});
}

}  // namespace sf::gl
