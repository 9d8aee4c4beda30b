#include "app/headless/WalkGoal.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "platform/engine/World.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Footprint.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/WorldShape.h"
#include "platform/scene/SceneObject.h"

namespace sf::app {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kEqualDistance = 1e-4f;  // spots this much nearer or farther are equally near

float FlatDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The ground-plane part of a zone (or of the disc) that counts.
struct Area {
    WorldShape shape;
    float halfX = 0, halfZ = 0;  // a box's, after the margin
    float radius = 0;            // a sphere's, after the margin

    // Ground-plane distance from `p` out to the area (negative inside).
    float OutsideBy(Vec3 p) const {
        if (shape.kind == WorldShape::Kind::Sphere) return FlatDistance(p, shape.ball.center) - radius;
        const Vec3 local = shape.box.ToLocal(p);
        const float dx = std::fabs(local.x) - halfX, dz = std::fabs(local.z) - halfZ;
        return std::hypot(std::max(dx, 0.0f), std::max(dz, 0.0f)) + std::min(std::max(dx, dz), 0.0f);
    }
};

float Shrunk(float half) { return half - std::min(WalkGoal::kZoneMargin, 0.5f * half); }

std::vector<Area> AreasOf(const SceneObject& target) {
    std::vector<Area> areas;
    for (const Collider* c : target.GetComponents<Collider>()) {
        if (!c->isTrigger || !c->isActiveAndEnabled()) continue;
        Area a;
        a.shape = c->WorldVolume();
        a.halfX = Shrunk(a.shape.box.half.x);
        a.halfZ = Shrunk(a.shape.box.half.z);
        a.radius = Shrunk(a.shape.ball.radius);
        areas.push_back(a);
    }
    if (areas.empty()) {
        Area disc;
        disc.shape = WorldShape::Of(Ball{target.position(), WalkGoal::kArriveDistance});
        disc.radius = WalkGoal::kArriveDistance;
        areas.push_back(disc);
    }
    return areas;
}

// How far the player's own volumes reach from its position all round on
// the ground plane, however it is turned: what of them sets zones off.
float ReachOf(const SceneObject& player) {
    float reach = 0;
    for (const Collider* c : player.GetComponents<Collider>()) {
        if (!c->isActiveAndEnabled()) continue;
        const WorldShape& s = c->WorldVolume();
        const bool ball = s.kind == WorldShape::Kind::Sphere;
        const float inner = ball ? s.ball.radius : std::min(s.box.half.x, s.box.half.z);
        const Vec3 center = ball ? s.ball.center : s.box.center;
        reach = std::max(reach, inner - FlatDistance(center, player.position()));
    }
    return reach;
}

// The player's mover as walls see it, and the walls around the goal.
struct Room {
    float radius = 0;
    std::vector<Footprint> walls;

    bool Fits(Vec3 p) const {
        return std::none_of(walls.begin(), walls.end(),
                            [&](const Footprint& f) { return f.Overlaps(p.x, p.z, radius + WalkGoal::kClearance); });
    }
};

// The walls the mover would be pushed out of (boxes higher than a step,
// lower than its head) near `areas`, the player's own colliders aside.
Room RoomAround(const SceneObject& player, const std::vector<Area>& areas, float reach) {
    Room room;
    const CharacterMover* mover = player.GetComponent<CharacterMover>();
    float feet = -kInfinity, head = kInfinity, step = 0;
    if (mover) {
        room.radius = mover->radius;
        feet = player.position().y + mover->center.y - 0.5f * mover->height;
        head = feet + mover->height;
        step = mover->stepOffset;
    }
    if (!player.world().HasPhysics()) return room;
    Aabb region = areas.front().shape.Bounds();
    for (const Area& a : areas) region = region.Union(a.shape.Bounds());
    // Spots are tried out to a mover's rim past the ground, walls a rim further.
    region = region.Expanded(reach + 2 * (room.radius + WalkGoal::kClearance));
    region.min.y = std::max(region.min.y, feet);
    region.max.y = std::min(region.max.y, head);
    std::vector<OrientedBox> boxes;
    player.world().physics().SolidBoxes(region, &player, boxes);
    for (const OrientedBox& b : boxes) {
        const Footprint f = Footprint::Of(b);
        if (f.top > feet + step && f.bottom < head) room.walls.push_back(f);
    }
    return room;
}

bool Inside(const std::vector<Area>& areas, float reach, Vec3 p) {
    return std::any_of(areas.begin(), areas.end(), [&](const Area& a) { return a.OutsideBy(p) <= reach; });
}

int StepsOver(float extent) {
    return std::clamp(static_cast<int>(std::ceil(extent / WalkGoal::kSpotStep)), 1, WalkGoal::kMaxSpotSteps);
}

// Points over `a` grown by `reach`, on the player's level.
template <class Visit>
void ForEachSpotOver(const Area& a, float reach, float level, Visit visit) {
    const bool box = a.shape.kind == WorldShape::Kind::Box;
    const float extentX = (box ? a.halfX : a.radius) + reach;
    const float extentZ = (box ? a.halfZ : a.radius) + reach;
    const int stepsX = StepsOver(extentX), stepsZ = StepsOver(extentZ);
    const Vec3 center = box ? a.shape.box.center : a.shape.ball.center;
    const float localLevel = box ? a.shape.box.ToLocal({center.x, level, center.z}).y : 0.0f;
    for (int i = -stepsX; i <= stepsX; ++i) {
        for (int j = -stepsZ; j <= stepsZ; ++j) {
            const float x = extentX * static_cast<float>(i) / static_cast<float>(stepsX);
            const float z = extentZ * static_cast<float>(j) / static_cast<float>(stepsZ);
            Vec3 p = box ? a.shape.box.ToWorld({x, localLevel, z}) : center + Vec3{x, 0, z};
            p.y = level;
            visit(p);
        }
    }
}

// Of the points offered, the nearest to `wanted`, then to the player.
struct Nearest {
    Vec3 wanted, player;
    std::optional<Vec3> best{};
    float toWanted = kInfinity, toPlayer = kInfinity;

    bool Better(Vec3 p) const {
        const float w = FlatDistance(p, wanted);
        if (w < toWanted - kEqualDistance) return true;
        return w <= toWanted + kEqualDistance && FlatDistance(p, player) < toPlayer;
    }
    void Offer(Vec3 p) {
        if (!Better(p)) return;
        best = p;
        toWanted = FlatDistance(p, wanted);
        toPlayer = FlatDistance(p, player);
    }
};

// Over the ground `areas` grown by `reach` cover, and a mover's rim past it
// (where solids stop a mover heading inside): the point where the mover
// fits nearest to `wanted`, and the nearest of those inside. The first is
// where heading at `wanted` ends, unless a nearer one lies beyond the
// points tried: it counts only within `covered`, how far they reach all
// round `wanted`.
struct Search {
    std::optional<Vec3> stopped, inside;
    float covered = 0;
};

// How far from `p` the points over `a` grown by `extra` reach all round.
float CoveredAround(const Area& a, float extra, Vec3 p) {
    if (a.shape.kind == WorldShape::Kind::Sphere) return a.radius + extra - FlatDistance(p, a.shape.ball.center);
    const Vec3 local = a.shape.box.ToLocal(p);
    return std::min(a.halfX + extra - std::fabs(local.x), a.halfZ + extra - std::fabs(local.z));
}

Search SearchAround(const std::vector<Area>& areas, float reach, const Room& room, Vec3 wanted, Vec3 player) {
    Nearest stopped{wanted, player}, inside{wanted, player};
    Search found;
    const float rim = room.radius + WalkGoal::kClearance;
    for (const Area& a : areas) {
        found.covered = std::max(found.covered, CoveredAround(a, reach + rim, {wanted.x, player.y, wanted.z}));
        ForEachSpotOver(a, reach + rim, player.y, [&](Vec3 p) {
            if ((!stopped.Better(p) && !inside.Better(p)) || !room.Fits(p)) return;
            stopped.Offer(p);
            if (Inside(areas, reach, p)) inside.Offer(p);
        });
    }
    found.stopped = stopped.best;
    found.inside = inside.best;
    return found;
}

// The spot for the ground `areas` grown by `reach` cover, if the mover
// fits anywhere on it. With `keepWanted`, `wanted` stays the spot where
// heading at it ends inside: the walks that always arrived keep their paths.
std::optional<Vec3> SpotFor(const std::vector<Area>& areas, float reach, const Room& room, Vec3 wanted,
                            Vec3 player, bool keepWanted) {
    const Vec3 level{wanted.x, player.y, wanted.z};
    if (Inside(areas, reach, level) && room.Fits(level)) return wanted;
    const Search found = SearchAround(areas, reach, room, wanted, player);
    if (keepWanted && found.stopped && FlatDistance(*found.stopped, wanted) <= found.covered &&
        Inside(areas, reach, *found.stopped))
        return wanted;
    return found.inside;
}

}  // namespace

WalkGoal WalkGoal::Of(const SceneObject& player, const SceneObject& target) {
    WalkGoal goal;
    const std::vector<Area> areas = AreasOf(target);
    goal.spot_ = target.position();
    const Vec3 from = player.position();
    if (const auto spot = SpotFor(areas, 0, RoomAround(player, areas, 0), goal.spot_, from, true)) {
        goal.spot_ = *spot;
        return goal;
    }
    const float reach = ReachOf(player);
    if (reach <= 0) return goal;
    if (const auto spot = SpotFor(areas, reach, RoomAround(player, areas, reach), goal.spot_, from, false)) {
        goal.spot_ = *spot;
        goal.reach_ = reach;
    }
    return goal;
}

bool WalkGoal::Reached(const SceneObject& player, const SceneObject& target) const {
    return Inside(AreasOf(target), reach_, player.position());
}

}  // namespace sf::app
