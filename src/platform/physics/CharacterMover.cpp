#include "platform/physics/CharacterMover.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/engine/World.h"
#include "platform/physics/Footprint.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"

namespace sf {
namespace {

// Bounds the work of one absurdly long move; beyond it steps grow longer.
constexpr int kMaxSubsteps = 4096;
// Push-out passes per step, enough for a corner of two or three walls.
constexpr int kSolverPasses = 4;
// Feet this close above the ground still stand on it.
constexpr float kGroundSkin = 1e-4f;

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

struct Body {
    Vec3 mid;  // the cylinder's center
    float radius;
    float halfHeight;
    float Feet() const { return mid.y - halfHeight; }
    float Head() const { return mid.y + halfHeight; }
};

std::vector<Footprint> GatherSolids(const SceneObject* self, Body from, Vec3 to, float stepOffset) {
    const float r = from.radius;
    Aabb region{
        {std::min(from.mid.x, to.x) - r, std::min(from.mid.y, to.y) - from.halfHeight,
         std::min(from.mid.z, to.z) - r},
        {std::max(from.mid.x, to.x) + r, std::max(from.mid.y, to.y) + from.halfHeight + stepOffset,
         std::max(from.mid.z, to.z) + r}};
    std::vector<OrientedBox> boxes;
    self->world().physics().SolidBoxes(region.Expanded(0.01f), self, boxes);
    std::vector<Footprint> out;
    out.reserve(boxes.size());
    for (const OrientedBox& b : boxes) out.push_back(Footprint::Of(b));
    return out;
}

// Pushes the body out of every wall it overlaps; walls are the boxes that
// reach higher than a step and lower than the head.
bool Slide(Body& body, const std::vector<Footprint>& solids, float stepOffset) {
    bool hit = false;
    for (int pass = 0; pass < kSolverPasses; ++pass) {
        bool pushed = false;
        for (const Footprint& f : solids) {
            if (f.top <= body.Feet() + stepOffset || f.bottom >= body.Head()) continue;
            float dx, dz;
            if (!f.PushOut(body.mid.x, body.mid.z, body.radius, &dx, &dz)) continue;
            body.mid.x += dx;
            body.mid.z += dz;
            pushed = hit = true;
        }
        if (!pushed) break;
    }
    return hit;
}

// The ground plane, or the highest box top under the body that is no higher than
// `reach` (the feet before the step plus the step height).
float GroundUnder(const Body& body, const std::vector<Footprint>& solids, float reach,
                  float plane) {
    float ground = plane;
    for (const Footprint& f : solids)
        if (f.top > ground && f.top <= reach && f.Overlaps(body.mid.x, body.mid.z, body.radius))
            ground = f.top;
    return ground;
}

}  // namespace

uint32_t CharacterMover::Move(Vec3 displacement) {
    if (!isActiveAndEnabled() || !IsFinite(displacement)) return kCollidedNone;
    SceneObject* self = gameObject();
    Body body{self->position() + center, std::max(radius, 1e-3f), std::max(height, 0.0f) * 0.5f};
    const std::vector<Footprint> solids =
        GatherSolids(self, body, body.mid + displacement, stepOffset);

    const float horizontal = std::hypot(displacement.x, displacement.z);
    const float wanted = std::ceil(horizontal / (0.5f * body.radius));
    const int steps = static_cast<int>(std::clamp(wanted, 1.0f, static_cast<float>(kMaxSubsteps)));
    const Vec3 step = displacement / static_cast<float>(steps);
    const float plane = useGroundPlane ? groundHeight : -std::numeric_limits<float>::infinity();
    uint32_t flags = kCollidedNone;
    for (int i = 0; i < steps; ++i) {
        // Across first, against walls as high as the body stood; then down or up.
        const float feetBefore = body.Feet();
        body.mid.x += step.x;
        body.mid.z += step.z;
        if (Slide(body, solids, stepOffset)) flags |= kCollidedSides;
        body.mid.y += step.y;
        const float ground = GroundUnder(body, solids, feetBefore + stepOffset, plane);
        if (body.Feet() < ground) {
            body.mid.y = ground + body.halfHeight;
            flags |= kCollidedBelow;
        } else if (step.y <= 0 && body.Feet() <= ground + kGroundSkin) {
            flags |= kCollidedBelow;
        }
    }
    self->SetPosition(body.mid - center);
    flags_ = flags;
    return flags;
}

}  // namespace sf
