/*
 * Turns the enabled renderers of a scene into projected, coloured polygons and labels for one
 * frame. Build passes one output vector through an Add function per component type. Those that
 * draw polygons place local corners in the world, grow a Bounds with them, and let AddPolygon
 * project them and grow the ScreenBounds. Finish then stamps depth, bounds and screen rectangle on
 * the item and appends it, or drops it when nothing is left to paint. Nothing is kept between
 * frames; the order of polygons inside an item is its paint order.
 */
#include "app/desktop/WorldDrawList.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "app/desktop/ParticleBurst.h"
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

namespace sf {
namespace {

// Brightness left to a face turned away from the light. Lit spreads the diffuse term over the
// remaining 1 - kAmbient, so a face square to the light reaches exactly 1.
constexpr float kAmbient = 0.5f;
// Flat things whose top is at most this high count as lying on the floor.
constexpr float kGroundTop = 0.15f;
constexpr float kFlatHeight = 0.3f;
constexpr int kRoundSpriteSides = 24;
// Beyond this many pixels off-screen a polygon is dropped: the rasteriser
// works in fixed point and a runaway zoom must not overflow it.
constexpr float kFarOffscreen = 1 << 20;

// World placement of an object, computed once for all its vertices.
struct Placement {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    // Scale, then rotation, then translation. Rotating first would stretch along world axes
    // instead of the object's own.
    Vec3 Apply(Vec3 local) const { return position + rotation * Vec3::Scale(scale, local); }
};

Placement PlacementOf(const SceneObject& o) { return {o.position(), o.rotation(), o.lossyScale()}; }

// Starts inverted, with min at +infinity and max at -infinity, so the first Add sets both ends.
// Add moves the three axes together, which is why empty() needs to look at x alone.
class Bounds {
public:
    void Add(Vec3 p) {
        min_ = {std::min(min_.x, p.x), std::min(min_.y, p.y), std::min(min_.z, p.z)};
        max_ = {std::max(max_.x, p.x), std::max(max_.y, p.y), std::max(max_.z, p.z)};
    }
    bool empty() const { return min_.x > max_.x; }
    Vec3 min() const { return min_; }
    Vec3 max() const { return max_; }
    // Needs at least one added point: on empty bounds this is infinity minus infinity, a NaN.
    Vec3 center() const { return (min_ + max_) * 0.5f; }

private:
    static constexpr float kInf = std::numeric_limits<float>::infinity();
    Vec3 min_{kInf, kInf, kInf};
    Vec3 max_{-kInf, -kInf, -kInf};
};

class ScreenBounds {
public:
    void Add(Px p) {
        x0_ = std::min(x0_, p.x), y0_ = std::min(y0_, p.y);
        x1_ = std::max(x1_, p.x), y1_ = std::max(y1_, p.y);
    }
    bool empty() const { return x0_ > x1_; }
    // The empty case gets a default rectangle, because the inverted start values would yield an
    // infinite origin and size.
    PxRect rect() const { return empty() ? PxRect{} : PxRect{x0_, y0_, x1_ - x0_, y1_ - y0_}; }

private:
    static constexpr float kInf = std::numeric_limits<float>::infinity();
    float x0_ = kInf, y0_ = kInf, x1_ = -kInf, y1_ = -kInf;
};

// The average of the corners, not the centre of area. For a convex polygon it still lies inside,
// which is enough for the facing tests.
Vec3 CentroidOf(const std::vector<Vec3>& poly) {
    Vec3 c;
    for (const Vec3& p : poly) c += p;
    return poly.empty() ? c : c / static_cast<float>(poly.size());
}

// White doubles as "not set": a renderer with a material cannot be forced to white through its own
// colour if the material's name maps to another.
Color BaseColor(const Renderer& r) {
    return r.color == Color::White() && r.HasMaterial() ? ColorOfName(r.material) : r.color;
}

// Projects a world polygon into `item`. Left out: polygons with a corner in
// front of the near plane or absurdly far off-screen, and those entirely
// off-screen.
void AddPolygon(WorldItem& item, ScreenBounds& sb, const ViewProjection& view, const std::vector<Vec3>& poly,
                Rgba color) {
    ScreenPolygon sp{{}, color};
    sp.points.reserve(poly.size());
    ScreenBounds own;
    for (const Vec3& p : poly) {
        const std::optional<Px> px = view.Project(p);
        // Written as a negated "less than" so that NaN coordinates are rejected too. Returning
        // here leaves both item and sb untouched, since the corners have so far gone only into sp
        // and own.
        if (!px || !(std::fabs(px->x) < kFarOffscreen && std::fabs(px->y) < kFarOffscreen)) return;
        sp.points.push_back(*px);
        own.Add(*px);
    }
    const PxRect r = own.rect();
    const Vec2 out = view.output();
    // Tests the polygon's bounding rectangle, so a slanted polygon just past a screen corner may
    // be kept.
    if (r.x > out.x || r.y > out.y || r.x + r.w < 0 || r.y + r.h < 0) return;
    // Only kept polygons widen the item's rectangle, so dropped ones cannot enlarge it.
    for (const Px& p : sp.points) sb.Add(p);
    item.polygons.push_back(std::move(sp));
}

// The last test ties thickness to the footprint: a 1 x 0.1 x 0.6 mat with its top at 0.1 passes
// (0.1 <= 0.3), while a 0.15 cube on the floor fails (0.15 > 0.075).
bool IsFlatOnGround(const Bounds& b) {
    const Vec3 size = b.max() - b.min();
    return b.max().y <= kGroundTop && size.y <= kFlatHeight && size.y <= 0.5f * std::min(size.x, size.z);
}

void Finish(WorldItem& item, const Bounds& b, const ScreenBounds& sb, const ViewProjection& view,
            std::vector<WorldItem>& out) {
    // Labels carry no polygons, so the flag keeps them from being dropped as empty.
    if (item.polygons.empty() && !item.hasLabel) return;
    item.boundsMin = b.min();
    item.boundsMax = b.max();
    item.depth = view.Depth(b.center());
    item.screen = sb.rect();
    // The item is moved from here, so callers must not use it after Finish.
    out.push_back(std::move(item));
}

// The part of a convex polygon of a unit shape whose stripe coordinate
// (StripedMaterial.h) lies within [lo, hi].
Polygon3 StripeBand(const Polygon3& face, float length, float offset, float lo, float hi) {
    Polygon3 band = face;
    // Clips against one bound at a time, the second pass working on the result of the first.
    // side() is positive or zero on the kept side for both bounds.
    for (const auto& [bound, keepBelow] : {std::pair{lo, false}, std::pair{hi, true}}) {
        const Polygon3 in = band;
        band.clear();
        auto side = [&](const Vec3& p) {
            const float d = StripeCoordinate(p.z, length, offset) - bound;
            return keepBelow ? -d : d;
        };
        for (size_t i = 0; i < in.size(); ++i) {
            const Vec3 &a = in[i], &c = in[(i + 1) % in.size()];
            const float da = side(a), dc = side(c);
            if (da >= 0) band.push_back(a);
            // Adds the point where the edge crosses the bound: da = 0.2 and dc = -0.6 give 0.2 /
            // 0.8, a quarter of the way from a to c. The divisor cannot be zero, as one value is
            // negative and the other is not. The straight interpolation relies on the stripe
            // coordinate being linear in z.
            if ((da >= 0) != (dc >= 0)) band.push_back(a + (c - a) * (da / (da - dc)));
        }
    }
    return band;
}

// A striped face as its light and dark bands, in the face's local frame.
std::vector<std::pair<Polygon3, bool>> StripeBands(const Polygon3& face, float length,
                                                   float offset) {
    float lo = std::numeric_limits<float>::infinity(), hi = -lo;
    for (const Vec3& p : face) {
        const float v = StripeCoordinate(p.z, length, offset);
        lo = std::min(lo, v), hi = std::max(hi, v);
    }
    std::vector<std::pair<Polygon3, bool>> bands;
    // Without this case a face lying exactly on a half step, say lo = hi = 0.5, would give the
    // loop below no pass and vanish.
    if (hi - lo < 1e-6f) {  // a face across the bands: all of it in one
        bands.emplace_back(face, InDarkStripe(lo));
        return bands;
    }
    // Walks in half-unit steps from the one holding lo. For lo = 0.3 and hi = 1.2, v is 0, 0.5 and
    // 1, giving bands 0.3 to 0.5, 0.5 to 1 and 1 to 1.2. The shade is looked up at v + 0.25,
    // mid-step, where rounding cannot tip it into the neighbouring band.
    for (float v = std::floor(lo * 2) / 2; v < hi; v += 0.5f) {
        Polygon3 band = StripeBand(face, length, offset, std::max(v, lo), std::min(v + 0.5f, hi));
        if (band.size() >= 3) bands.emplace_back(std::move(band), InDarkStripe(v + 0.25f));
    }
    return bands;
}

// Makes one item per mesh. Front faces of a convex shape never cover each other on screen, so
// dropping the back faces is enough and the rest need no sorting.
void AddMesh(const MeshRenderer& mesh, const ViewProjection& view, std::vector<WorldItem>& out) {
    const Placement at = PlacementOf(*mesh.gameObject());
    const Vec3 center = at.position;
    const Color base = BaseColor(mesh);
    const Vec3 localScale = mesh.size;
    const bool striped = mesh.material == kStripesMaterial;
    // The stretched length along local z; fabs keeps it positive under a mirroring scale.
    const float length = std::fabs(at.scale.z * localScale.z);
    WorldItem item;
    Bounds b;
    ScreenBounds sb;
    std::vector<Vec3> world;
    // Fills the shared `world` buffer, overwriting the last polygon. The normal and centroid of a
    // face must therefore be taken before its stripe bands are placed.
    auto placed = [&](const Polygon3& local) {
        world.clear();
        for (const Vec3& p : local) world.push_back(at.Apply(Vec3::Scale(localScale, p)));
    };
    for (const Polygon3& face : UnitShapeFaces(mesh.shape)) {
        placed(face);
        // Done before culling, so hidden faces count too and the item's depth does not shift as
        // faces turn towards or away from the camera.
        for (const Vec3& p : world) b.Add(p);
        Vec3 n = PolygonNormal(world);
        if (n == Vec3::Zero()) continue;  // squashed flat by a zero scale
        const Vec3 c = CentroidOf(world);
        // The shapes are convex and centred: outward is away from the centre,
        // whatever a mirroring scale did to the winding.
        if (Vec3::Dot(n, c - center) < 0) n = -n;
        if (Vec3::Dot(n, view.RayDirection(c)) >= 0) continue;  // faces away
        const Color lit = Lit(base, n);
        if (!striped) {
            AddPolygon(item, sb, view, world, ToRgba(lit));
            continue;
        }
        for (const auto& [band, dark] : StripeBands(face, length, mesh.textureOffset.y)) {
            placed(band);
            const Color shade = dark ? Color{lit.r * kStripeShade, lit.g * kStripeShade,
                                             lit.b * kStripeShade, lit.a}
                                     : lit;
            AddPolygon(item, sb, view, world, ToRgba(shade));
        }
    }
    item.ground = IsFlatOnGround(b);
    Finish(item, b, sb, view, out);
}

// A model is not convex. Its parts (primitives) are painted far to near by
// their centres, so a thin part lying on a bigger one (a mat on a counter)
// stays on top, and each part's front faces far to near, each lit by its
// own normal.
struct ModelFace {
    float depth;
    std::vector<Vec3> corners;
    Rgba color;
};

struct ModelPart {
    float depth;
    std::vector<ModelFace> faces;
};

// Builds the triangle whose first index sits at t, or nothing when it has no area or faces away.
// The caller must make sure that t + 2 is a valid position in the indices.
std::optional<ModelFace> FaceOf(const ModelPrimitive& prim, size_t t, const Placement& at, bool mirrored,
                                Color tint, const ViewProjection& view) {
    const uint32_t i[3] = {prim.indices[t], prim.indices[t + 1], prim.indices[t + 2]};
    std::vector<Vec3> w{at.Apply(prim.positions[i[0]]), at.Apply(prim.positions[i[1]]), at.Apply(prim.positions[i[2]])};
    // The winding decides which way is outward. AddMesh's test against the centre would fail here,
    // since a model need not be convex.
    Vec3 n = Vec3::Cross(w[1] - w[0], w[2] - w[0]).Normalized();
    if (n == Vec3::Zero()) return std::nullopt;
    if (mirrored) n = -n;  // a mirroring scale turned the winding inside out
    const Vec3 c = (w[0] + w[1] + w[2]) / 3.0f;
    if (Vec3::Dot(n, view.RayDirection(c)) >= 0) return std::nullopt;  // faces away
    Color base = prim.VertexColor(i[0]);
    // A polygon has a single colour, so the three corner colours are averaged: reds of 0.9, 0.6
    // and 0.3 become 0.6.
    if (prim.HasVertexColors()) {
        const Color b = prim.colors[i[1]], d = prim.colors[i[2]];
        base = {(base.r + b.r + d.r) / 3, (base.g + b.g + d.g) / 3, (base.b + b.b + d.b) / 3, (base.a + b.a + d.a) / 3};
    }
    return ModelFace{view.Depth(c), std::move(w), ToRgba(Lit(Multiply(base, tint), n))};
}

ModelPart PartOf(const ModelPrimitive& prim, const Placement& at, bool mirrored, Color tint,
                 const ViewProjection& view, Bounds& all) {
    ModelPart part;
    Bounds own;
    for (const Vec3& p : prim.positions) own.Add(at.Apply(p));
    // The bound ignores one or two leftover indices at the end.
    for (size_t t = 0; t + 2 < prim.indices.size(); t += 3)
        if (auto face = FaceOf(prim, t, at, mirrored, tint, view)) part.faces.push_back(std::move(*face));
    // Stable, so triangles of equal depth keep their index order.
    std::stable_sort(part.faces.begin(), part.faces.end(),
                     [](const ModelFace& x, const ModelFace& y) { return x.depth > y.depth; });
    // A part without positions gets depth 0, because a NaN depth would break the ordering of parts
    // in AddModel. For the same reason its infinite bounds are kept out of `all`.
    part.depth = own.empty() ? 0 : view.Depth(own.center());
    if (!own.empty()) all.Add(own.min()), all.Add(own.max());
    return part;
}

void AddModel(const ModelRenderer& renderer, const ViewProjection& view, std::vector<WorldItem>& out) {
    const std::shared_ptr<const ModelAsset> model = renderer.Resolve();
    if (!model) return;  // `shopfloor validate` names what does not load
    const Placement at = PlacementOf(*renderer.gameObject());
    // Negative for an odd number of negative axes: (-1, 1, 1) mirrors, while (-1, -1, 1) is only a
    // half turn and keeps the winding.
    const bool mirrored = at.scale.x * at.scale.y * at.scale.z < 0;
    Bounds b;
    std::vector<ModelPart> parts;
    parts.reserve(model->primitives.size());
    for (const ModelPrimitive& prim : model->primitives) parts.push_back(PartOf(prim, at, mirrored, renderer.color, view, b));
    std::stable_sort(parts.begin(), parts.end(), [](const ModelPart& x, const ModelPart& y) { return x.depth > y.depth; });
    // All parts go into one item in sorted order, so other items can be painted before or after
    // the model but not between its parts.
    WorldItem item;
    ScreenBounds sb;
    for (const ModelPart& part : parts)
        for (const ModelFace& f : part.faces) AddPolygon(item, sb, view, f.corners, f.color);
    item.ground = IsFlatOnGround(b);
    Finish(item, b, sb, view, out);
}

// Sprites are neither lit nor culled by facing, so they look the same from both sides.
void AddSprite(const SpriteRenderer& sprite, const ViewProjection& view, std::vector<WorldItem>& out) {
    const Placement at = PlacementOf(*sprite.gameObject());
    const SpriteStyle style = StyleOfSprite(sprite.sprite);
    const Color color = Multiply(style.color, sprite.color);
    const Polygon3 shape = style.disc ? UnitDisc(kRoundSpriteSides)
                                      : Polygon3{{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    std::vector<Vec3> world;
    Bounds b;
    for (const Vec3& p : shape) {
        world.push_back(at.Apply({p.x * sprite.size.x, p.y * sprite.size.y, 0}));
        b.Add(world.back());
    }
    WorldItem item;
    ScreenBounds sb;
    AddPolygon(item, sb, view, world, ToRgba(color));
    item.ground = IsFlatOnGround(b);
    Finish(item, b, sb, view, out);
}

void AddLine(const LineRenderer& line, const ViewProjection& view, std::vector<WorldItem>& out) {
    const std::vector<Vec3> points = line.WorldPoints();
    // The negated comparison also turns away a NaN width.
    if (points.size() < 2 || !(line.width > 0)) return;
    const Rgba color = ToRgba(BaseColor(line));
    Bounds all;
    for (const Vec3& p : points) all.Add(p);
    // Judged once from the points of the whole line, so its segments agree. The ribbon's own
    // corners would not do, as its width can lift them off the floor.
    const bool ground = all.max().y <= kGroundTop && all.max().y - all.min().y <= 0.05f;
    const float half = line.width * 0.5f;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 a = points[i], c = points[i + 1];
        const Vec3 along = (c - a).Normalized();
        if (along == Vec3::Zero()) continue;
        // A ribbon facing the camera, as wide as the line.
        Vec3 side = Vec3::Cross(along, view.RayDirection((a + c) * 0.5f)).Normalized();
        // A segment pointing straight along the view ray has no sideways direction of its own, so
        // the camera's right is used.
        if (side == Vec3::Zero()) side = view.right();
        // The corners run around the outline; swapping the last two would give a crossed, bow-tie
        // shape.
        const std::vector<Vec3> quad{a - side * half, c - side * half, c + side * half, a + side * half};
        WorldItem item;
        Bounds b;
        ScreenBounds sb;
        for (const Vec3& p : quad) b.Add(p);
        AddPolygon(item, sb, view, quad, color);
        item.ground = ground;
        Finish(item, b, sb, view, out);
    }
}

void AddParticles(const ParticleEffect& fx, const ViewProjection& view, std::vector<WorldItem>& out) {
    if (!fx.isPlaying()) return;
    // A duration of zero or less counts as already complete, which also avoids the division.
    float progress = fx.duration > 0 ? fx.elapsed() / fx.duration : 1;
    // Keeps the fraction of the current round: 2.3 rounds become 0.3. Without looping the value
    // may go past 1.
    if (fx.loop) progress -= std::floor(progress);
    const BurstShape shape{fx.burstCount, fx.particleSize, 1.5f};
    for (const Particle& p : BurstParticles(fx.transform()->position(), shape, progress)) {
        const float h = p.size * 0.5f;
        const Vec3 r = view.right() * h, u = view.up() * h;
        // Spanned by the camera's right and up, so it faces the viewer; the particle's size is the
        // full diagonal.
        const std::vector<Vec3> diamond{p.position - u, p.position + r, p.position + u, p.position - r};
        Color c = fx.color;
        c.a *= p.alpha;
        WorldItem item;
        Bounds b;
        ScreenBounds sb;
        for (const Vec3& q : diamond) b.Add(q);
        AddPolygon(item, sb, view, diamond, ToRgba(c));
        Finish(item, b, sb, view, out);
    }
}

void AddLabel(const Text3D& label, const ViewProjection& view, std::vector<WorldItem>& out) {
    if (label.text.empty()) return;
    const Vec3 at = label.transform()->position();
    const std::optional<Px> anchor = view.Project(at);
    if (!anchor) return;
    WorldItem item;
    item.hasLabel = true;
    // The size is in world units, so the text's pixel height follows the scale at the label's own
    // depth.
    const float height = label.size * view.PixelsPerUnit(view.Depth(at));
    item.label = {label.text, *anchor, height, label.alignment, ToRgba(label.color)};
    Bounds b;
    b.Add(at);
    // The painter measures the text; for ordering a generous estimate will do.
    const float w = height * 0.6f * static_cast<float>(label.text.size());
    ScreenBounds sb;
    // The whole estimated width goes on each side, which leaves room for left, centred and right
    // alignment. Five bytes of text at 20 pixels give w = 60, a box 120 wide.
    sb.Add({anchor->x - w, anchor->y - height});
    sb.Add({anchor->x + w, anchor->y + height});
    Finish(item, b, sb, view, out);
}

// Checks only the component's own enabled flag. The returned pointers are borrowed.
template <class T>
std::vector<const T*> Drawn(const Scene& scene) {
    std::vector<const T*> out;
    for (const T* c : scene.FindObjectsOfType<T>())
        if (c->enabled()) out.push_back(c);
    return out;
}

}  // namespace

Vec3 LightDirection() { return Vec3{-0.35f, 1.0f, -0.55f}.Normalized(); }

// Expects a unit normal. A floor facing straight up has a dot product of about 0.84 with the light
// and so gets 0.5 + 0.5 * 0.84 = 0.92 of its colour; negative products are cut to 0.
Color Lit(Color base, Vec3 normal) {
    const float diffuse = std::max(0.0f, Vec3::Dot(normal, LightDirection()));
    return Shade(base, kAmbient + (1 - kAmbient) * diffuse);
}

// Items come out grouped by component type in the order of these loops, not by depth.
std::vector<WorldItem> WorldDrawList::Build(const Scene& scene, const ViewProjection& view) {
    std::vector<WorldItem> items;
    for (const MeshRenderer* m : Drawn<MeshRenderer>(scene)) AddMesh(*m, view, items);
    for (const ModelRenderer* m : Drawn<ModelRenderer>(scene)) AddModel(*m, view, items);
    for (const SpriteRenderer* s : Drawn<SpriteRenderer>(scene)) AddSprite(*s, view, items);
    for (const LineRenderer* l : Drawn<LineRenderer>(scene)) AddLine(*l, view, items);
    for (const ParticleEffect* p : Drawn<ParticleEffect>(scene)) AddParticles(*p, view, items);
    for (const Text3D* t : Drawn<Text3D>(scene)) AddLabel(*t, view, items);
    return items;
}

}  // namespace sf
