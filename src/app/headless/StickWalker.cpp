/*
 * Walks the player to a target by feeding pointer input that drags the on-screen joystick, as a
 * finger would. Each Step checks that the objects still exist, then arrival, then the time limit,
 * and only then moves the finger. The finger first goes down on a spot free of UI; later steps
 * place it around the stick's centre, in the direction Heading takes from the nav path, corrected
 * for the camera's yaw. Step lifts the finger before it reports an end, but a walk given up midway
 * needs a call to Release.
 */
#include "app/headless/StickWalker.h"

#include <algorithm>
#include <cmath>

#include "app/headless/ObservedGame.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/nav/NavWorld.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiHit.h"
#include "player/Joystick.h"
#include "player/PlayerController.h"

namespace sf::app {
namespace {

constexpr float kRadiansPerDegree = 0.017453292519943295f;
constexpr float kDefaultKnobOffset = 40;  // pixels, for a stick whose reach is unknown
constexpr float kMaxKnobOffset = 60;
// Where a finger may go down, as fractions of the screen, in order of preference.
constexpr Vec2 kSpots[] = {{0.5f, 0.35f}, {0.5f, 0.5f}, {0.3f, 0.3f}, {0.7f, 0.3f},
                           {0.5f, 0.2f},  {0.5f, 0.65f}, {0.3f, 0.6f}, {0.7f, 0.6f}};

// Height is ignored throughout, so distances are measured on the ground plane.
Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
float FlatDistance(Vec3 a, Vec3 b) { return Flat(a - b).Length(); }

}  // namespace

StickWalker::StickWalker(SceneObject& player, Joystick& stick, SceneObject& target, double timeLimit)
    : world_(player.world()), player_(&player), stick_(&stick), target_(&target), timeLimit_(timeLimit) {}

float StickWalker::CameraYaw() const {
    const Camera* camera = Camera::main(world_);
    return camera ? camera->transform()->eulerAngles().y : 0.0f;
}

// Tagged objects without a PlayerController are passed over; the first one that has it is taken.
SceneObject* StickWalker::FindPlayer(const Scene& scene) {
    for (SceneObject* o : scene.FindAllWithTag(observed::kPlayerTag))
        if (o->GetComponent<PlayerController>()) return o;
    return nullptr;
}

Joystick* StickWalker::StickOf(const SceneObject& player) {
    const PlayerController* controller = player.GetComponent<PlayerController>();
    return controller ? controller->joystick.Get() : nullptr;
}

// Subtracts the yaw that the controller will add again. For a target along +x (90 degrees) and a
// camera yaw of 90, the heading is 0 and the stick points to (0, 1), straight up.
Vec2 StickWalker::StickDirection(Vec3 world, float yawDegrees) {
    // PlayerController heads atan2(x, y) of the stick plus the camera yaw.
    const float heading = std::atan2(world.x, world.z) - yawDegrees * kRadiansPerDegree;
    return {std::sin(heading), std::cos(heading)};
}

bool StickWalker::Arrived(const SceneObject& player, const SceneObject& target) {
    return WalkGoal::Of(player, target).Reached(player, target);
}

void StickWalker::RefreshGoal(const SceneObject& player, const SceneObject& target, double elapsed) {
    const Vec3 at = target.position();
    // A negative goalAt_ means there is no goal yet. goalFor_ changes only on a refresh, so a
    // slowly drifting target adds up until it passes kTargetMoved. The 1e-9 keeps rounding from
    // delaying the refresh by a frame.
    if (goalAt_ >= 0 && elapsed - goalAt_ < kReplanSeconds - 1e-9 && FlatDistance(at, goalFor_) <= kTargetMoved)
        return;
    goal_ = WalkGoal::Of(player, target);
    goalFor_ = at;
    goalAt_ = elapsed;
}

StickWalker::Status StickWalker::Step(const Scene& scene, double elapsed) {
    SceneObject* player = player_.Get();
    SceneObject* target = target_.Get();
    if (!player || !target || !stick_.Get()) {
        Release();
        return Status::Lost;
    }
    // The time limit runs from the first Step, not from construction.
    if (start_ < 0) start_ = elapsed;
    distance_ = FlatDistance(player->position(), target->position());
    RefreshGoal(*player, *target, elapsed);
    // Tested before the time limit, so arriving on the very step the limit runs out still counts.
    if (goal_.Reached(*player, *target)) {
        Release();
        return Status::Arrived;
    }
    if (elapsed - start_ >= timeLimit_ - 1e-9) {
        Release();
        return Status::TimedOut;
    }
    if (!held_) {
        // The finger goes down first; the stick takes it up this frame.
        pointer_ = FreeScreenSpot(scene);
        held_ = true;
    } else if (const Joystick* stick = stick_.Get(); stick->isTracking() && stick->center.Get()) {
        const Vec2 base = stick->center->screenPosition();
        pointer_ = base + StickDirection(Heading(*player, *target, elapsed), CameraYaw()) * KnobOffset();
    }
    // While the stick is not tracking (a camera show) the finger stays put,
    // and the stick picks it up again where it is.
    world_.input().FeedPointer(true, pointer_);
    return Status::Walking;
}

// Lifts the finger where it last was. The held_ check makes repeated calls harmless and avoids a
// lift without a press.
void StickWalker::Release() {
    if (!held_) return;
    world_.input().FeedPointer(false, pointer_);
    held_ = false;
}

Vec3 StickWalker::Heading(const SceneObject& player, const SceneObject& target, double elapsed) {
    const Vec3 from = player.position();
    const Vec3 to = goal_.spot();
    const Vec3 at = target.position();
    // The path is reused between frames and planned anew when it gets old or the target has moved
    // too far from where it was planned for.
    if (plannedAt_ < 0 || elapsed - plannedAt_ >= kReplanSeconds - 1e-9 ||
        FlatDistance(at, plannedTo_) > kTargetMoved) {
        corners_ = world_.nav().FindPath(from, to);
        plannedTo_ = at;
        plannedAt_ = elapsed;
    }
    // Drops the leading corners the player has already reached, up to the first one farther away.
    // If all are close, the list ends up empty and the goal spot itself is the next point.
    auto next = std::find_if(corners_.begin(), corners_.end(), [&](const Vec3& corner) {
        return FlatDistance(corner, from) > kCornerReached;
    });
    corners_.erase(corners_.begin(), next);
    // Past the path's last corner (a spot off the mesh), straight on.
    Vec3 d = Flat((corners_.empty() ? to : corners_.front()) - from);
    if (d.Length() < 1e-4f) d = Flat(to - from);
    const float length = d.Length();
    // On the goal spot there is no direction to normalize; the fallback avoids dividing by zero.
    return length > 1e-6f ? d / length : Vec3::Forward();
}

Vec2 StickWalker::FreeScreenSpot(const Scene& scene) const {
    const Vec2 size = world_.screen.size();
    for (Vec2 f : kSpots) {
        const Vec2 p{f.x * size.x, f.y * size.y};
        if (!UiHit::RaycastTarget(scene, p)) return p;
    }
    // If UI covers all the spots, the first choice is used anyway.
    return {0.5f * size.x, 0.35f * size.y};
}

float StickWalker::KnobOffset() const {
    const Joystick* stick = stick_.Get();
    const RectTransform* base = stick ? stick->center.Get() : nullptr;
    const float reach = base ? base->ScreenRect().width() * stick->range : 0.0f;
    if (reach <= 0) return kDefaultKnobOffset;
    // Half the reach, capped: a base 200 pixels wide with range 0.4 reaches 80 and gives 40, while
    // a reach of 200 would give 100 and is cut to 60.
    return std::min(kMaxKnobOffset, 0.5f * reach);
}

}  // namespace sf::app
