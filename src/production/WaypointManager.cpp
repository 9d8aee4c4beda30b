/*
 * Moves the crew along its waypoints and back. Update steps and turns towards the current waypoint
 * and calls Arrive once it is close enough; Arrive picks the next index and the direction. At the
 * end of the way back it frees the StorageCrew to set out and disables this component, so Update
 * rests until StartMove is called again.
 */
#include "production/WaypointManager.h"

#include "platform/engine/Time.h"
#include "platform/math/Quat.h"
#include "platform/math/Stepping.h"
#include "production/StorageCrew.h"

namespace sf {
namespace {
constexpr float kArrivalDistance = 0.1f;
constexpr float kTurnRate = 5;  // share of the remaining turn per second
constexpr int kTruckWaypoint = 2;

// The C++ remainder keeps the sign of the index, hence the added count: for -1 and 5 it gives -1,
// then 4, then 4. The count must not be zero, which Update checks first.
int Wrap(int index, int count) {
    return ((index % count) + count) % count;
}
}  // namespace

void WaypointManager::Start() {
    if (!waypoints.empty()) StartMove();
}

void WaypointManager::StartMove() {
    SetEnabled(true);
    if (Animator* anim = crewAnim.Get()) anim->SetEnabled(true);
}

void WaypointManager::StopMove() {
    SetEnabled(false);
    if (Animator* anim = crewAnim.Get()) anim->SetEnabled(false);
}

void WaypointManager::Update() {
    const int count = static_cast<int>(waypoints.size());
    if (count == 0) return;
    currentWaypointIndex = Wrap(currentWaypointIndex, count);
    const Transform* waypoint = waypoints[static_cast<size_t>(currentWaypointIndex)].Get();
    if (!waypoint) return;  // a route with a hole in it stops the crew where it is
    const float dt = world().time.deltaTime;
    Transform* self = transform();
    const Vec3 goal = waypoint->position();
    // At speed 5 and a frame of 0.02 s the crew covers at most 0.1 units.
    self->SetPosition(MoveTowards(self->position(), goal, speed * dt));
    const Vec3 ahead = goal - self->position();
    // Standing on the goal leaves no direction to look in, so the last rotation is kept.
    if (ahead.Length() > 1e-5f)
        self->SetRotation(Quat::Slerp(self->rotation(), Quat::LookRotation(ahead), dt * kTurnRate));
    if (Vec3::Distance(self->position(), goal) < kArrivalDistance) Arrive(count);
}

// With four waypoints the goals run 0, 1, 2, 3, 2, 1, and reaching 1 makes 0 the next goal and
// stops the crew.
void WaypointManager::Arrive(int count) {
    int next;
    if (movingForward) {
        if (currentWaypointIndex == kTruckWaypoint)
            if (Animator* truck = truckAnim.Get()) truck->Play("Move");
        next = Wrap(currentWaypointIndex + 1, count);
    } else {
        next = Wrap(currentWaypointIndex - 1, count);
        if (next == 0) {
            if (StorageCrew* crew = gameObject()->GetComponent<StorageCrew>()) crew->canMove = true;
            StopMove();
        }
    }
    // The direction turns when an end becomes the goal, not when it is reached. The truck check
    // above needs movingForward on arrival at 2, so it applies to routes of four or more
    // waypoints.
    if (next == 0 || next == count - 1) movingForward = !movingForward;
    currentWaypointIndex = next;
}

void WaypointManager::Describe(TypeBuilder<WaypointManager>& t) {
    t.Name("WaypointManager")
        .Field("waypoints", &WaypointManager::waypoints)
        .Field("speed", &WaypointManager::speed)
        .Field("truckAnim", &WaypointManager::truckAnim)
        .Field("crewAnim", &WaypointManager::crewAnim)
        .Field("currentWaypointIndex", &WaypointManager::currentWaypointIndex)
        .Field("movingForward", &WaypointManager::movingForward);
    t.Op("StartMove", &WaypointManager::StartMove).Op("StopMove", &WaypointManager::StopMove);
}

}  // namespace sf
