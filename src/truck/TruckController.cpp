/*
 * Drives a truck along an ordered list of path points, keeps it facing its way and swings a camera
 * rig on request. Start places the truck by the saved scene's table entry; from then on Update
 * moves it towards the point at currentPointIndex, steps that index on arrival and steers. A
 * turn-round takes over from the steering through handleRotation until its tween ends. Camera
 * turns also arrive through a shared slot while the component is enabled, and zones the truck
 * touches are passed to the buy-point and shop-loading rules.
 */
#include "truck/TruckController.h"

#include <algorithm>
#include <string>

#include "platform/log/Log.h"
#include "platform/math/Quat.h"
#include "platform/math/Stepping.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tweens.h"
#include "progression/BuyPointZoneRule.h"
#include "shops/StoreSceneLoaderZoneRule.h"
#include "state/PrefKeys.h"
#include "state/SharedState.h"
#include "truck/TruckStartTable.h"

namespace sf {
namespace {

// An unset or destroyed object is skipped, so a road with one section can leave the second pair
// empty.
void SetActive(const Ref<SceneObject>& o, bool on) {
    if (SceneObject* s = o.Get()) s->SetActive(on);
}

}  // namespace

// ---- lifecycle ----

void TruckController::OnEnable() {
    // The slot outlives the scene and the handler holds a bare `this`, so OnDisable must remove it
    // under the same key.
    Shared(*this).TruckController.a_OnChangeCameraRotation.Subscribe(
        this, [this](float degrees) { ChangeCameraRotation(degrees); });
}

void TruckController::OnDisable() {
    Shared(*this).TruckController.a_OnChangeCameraRotation.Unsubscribe(this);
}

void TruckController::Start() {
    // Placement comes first: measured from the authored position, the jump to the path point could
    // itself count as leaving the start.
    PlaceAtStart();
    startPosition_ = transform()->position();
}

void TruckController::Update() {
    if (moveForward) Drive(+1);
    if (moveBackward) Drive(-1);
    // Once set, this stays set, even if the truck returns to its start. It is tested after
    // driving, so it sees this frame's position.
    if (!leftStart_)
        leftStart_ = (transform()->position() - startPosition_).SqrLength() > kLeftStartSqrDistance;
    // A turn-round whose tween died with its target must not stop the
    // steering for good.
    if (!handleRotation && !turnRound_.IsActive()) handleRotation = true;
    if (handleRotation) SteerTowardsTarget();
}

// ---- the start ----

void TruckController::PlaceAtStart() {
    // The saved scene value picks the entry, not the loaded scene's name. A value without an entry
    // leaves truck, camera and controls as authored.
    const std::string scene = Prefs(*this).CurrentScene();
    const std::optional<TruckStart> start = TruckStartFor(scene);
    if (!start) return;
    const Transform* point = Point(start->pathPoint);
    if (!point) {
        Log::Error("TruckController " + gameObject()->name() + ": the road has no path point " +
                   std::to_string(start->pathPoint) + " to start from in " + scene +
                   "; the truck stays put");
        return;
    }
    ApplyStart(*start, *point);
}

void TruckController::ApplyStart(const TruckStart& start, const Transform& point) {
    transform()->SetPosition(point.position());
    if (!start.positionOnly) transform()->SetRotation(point.rotation());
    currentPointIndex = start.pathPoint;
    // The turn is relative to the rig's current angle and plays as a tween, so the camera swings
    // into place rather than jumping.
    if (start.cameraTurn == TruckStart::CameraTurn::Rot1) ChangeCameraRotation(rot_1);
    if (start.cameraTurn == TruckStart::CameraTurn::Rot2) ChangeCameraRotation(rot_2);
    ShowControls(start);
}

// The cases build on each other: Unchanged touches nothing, any other value switches section one
// to its backward controls, and BothSectionsBack does the same for section two.
void TruckController::ShowControls(const TruckStart& start) {
    if (start.controls == TruckStart::Controls::Unchanged) return;
    SetActive(forward_1, false);
    SetActive(backward_1, true);
    if (start.controls != TruckStart::Controls::BothSectionsBack) return;
    SetActive(forward_2, false);
    SetActive(backward_2, true);
}

// ---- driving ----

void TruckController::Drive(int step) {
    // The index names the point being driven to, in either direction. A truck set down on point 3
    // has already arrived, so its first forward step only moves the index to 4.
    const Transform* target = Point(currentPointIndex);
    if (!target) return;
    const Vec3 next = MoveTowards(transform()->position(), target->position(),
                                  objectSpeed * world().time.deltaTime);
    transform()->SetPosition(next);
    // The clamp keeps the last or first point as target at the road's ends. Its limits are in
    // order because a non-null target proves the list is not empty.
    if ((next - target->position()).SqrLength() < kArrivedSqrDistance)
        currentPointIndex = std::clamp(currentPointIndex + step, 0, LastIndex());
}

void TruckController::SteerTowardsTarget() {
    const Transform* target = Point(currentPointIndex);
    if (!target) return;
    const Vec3 toTarget = target->position() - transform()->position();
    // Standing on the point (an end of the road, the start) gives no
    // direction to steer by: the truck keeps its heading.
    if (toTarget.SqrLength() < kArrivedSqrDistance) return;
    // The turn per frame is limited, so the truck curves round when the index changes instead of
    // snapping to the next point.
    const Vec3 heading =
        RotateTowards(transform()->forward(), toTarget, rotationSpeed * world().time.deltaTime, 0);
    transform()->SetRotation(Quat::LookRotation(heading));
}

// ---- turning round ----

void TruckController::RotateOnDirectionChange(int _direction) {
    // Repeating the current direction, or passing a value other than 1 or -1, does nothing.
    // m_Rotation flips even at a road end where no turn starts, and CamChangeTrigger reads it to
    // choose the camera's sign.
    if (_direction == -1 && m_Rotation == TruckRotation::forward) {
        m_Rotation = TruckRotation::backward;
        RotateBackward();
    } else if (_direction == 1 && m_Rotation == TruckRotation::backward) {
        m_Rotation = TruckRotation::forward;
        RotateForward();
    }
}

void TruckController::RotateForward() {
    // Driving back from point 4 to 3 the index is 3, so turning forward aims at 4, the point just
    // left. At the last point nothing lies ahead and the heading stays.
    if (currentPointIndex + 1 > LastIndex()) return;
    TurnRoundTo(currentPointIndex + 1);
}

void TruckController::RotateBackward() {
    if (currentPointIndex - 1 < 0) return;
    TurnRoundTo(currentPointIndex - 1);
}

void TruckController::TurnRoundTo(int index) {
    // Set before the checks below, so driving follows the new direction even when there is no
    // truck object to turn.
    currentPointIndex = index;
    turnRound_.Kill();  // a quick second change of mind must not leave two turns fighting
    SceneObject* turner = truck.Get();
    const Transform* target = Point(index);
    if (!turner || !target) return;
    // Steering pauses here so that it does not pull against the tween. The callback holds a Ref
    // because the component may be gone when the tween completes.
    handleRotation = false;
    turnRound_ = Tweens::LookAt(turner, target->position(), kTurnAroundSeconds)
                     ->OnComplete([self = Ref<TruckController>(this)] {
                         if (TruckController* t = self.Get()) t->handleRotation = true;
                     });
}

// ---- the body and the camera ----

void TruckController::PunchBodyOnMove() {
    // A punch still playing is left to finish, so repeated calls do not stack.
    if (_tween.IsActive()) return;
    if (SceneObject* body = truckBody.Get())
        _tween = Tweens::PunchRotation(body, kBodyPunchDegrees, kBodyPunchSeconds,
                                       kBodyPunchVibrato, kBodyPunchElasticity);
}

void TruckController::ChangeCameraRotation(float _value) {
    SceneObject* rig = t_camera.Get();
    if (!rig) return;
    // Relative to where a turn still playing is going, so that two zones
    // passed within kCameraTurnSeconds add up in full.
    const Vec3 from = cameraTurn_.IsActive() ? cameraEnd_ : rig->eulerAngles();
    // The value is subtracted: from yaw 90, a turn of 30 ends at 60, and a second one started
    // midway ends at 30. The end must be worked out before Kill, while IsActive still tells
    // whether a turn is playing.
    cameraEnd_ = Vec3(from.x, from.y - _value, from.z);
    cameraTurn_.Kill();
    cameraTurn_ = Tweens::Rotate(rig, cameraEnd_, kCameraTurnSeconds);
}

// ---- buy points on the road ----

void TruckController::OnTriggerEnter(Collider* other) {
    SceneObject* zone = other ? other->gameObject() : nullptr;
    if (!zone) return;
    // Buy points respond at once, without waiting for leftStart_ as the shop portals do.
    BuyPointZoneRule::Enter(*zone);
    // A truck set down at a shop's place stands in that shop's portal; only
    // one driven into after leaving the start opens its shop, or every road
    // would lead straight back into the shop it started from (also when a
    // control is held from the first frame, before the physics has seen
    // the truck standing there).
    if (leftStart_) StoreSceneLoaderZoneRule::Enter(*zone);
}

void TruckController::OnTriggerExit(Collider* other) {
    if (SceneObject* zone = other ? other->gameObject() : nullptr) BuyPointZoneRule::Leave(*zone);
}

// Null means an index off the road or a point that is unset or destroyed; callers must test for
// it.
Transform* TruckController::Point(int index) const {
    if (index < 0 || index > LastIndex()) return nullptr;
    return pathPoints[static_cast<size_t>(index)].Get();
}

void TruckController::Describe(TypeBuilder<TruckController>& t) {
    // Some of these fields are also live state. A scene's currentPointIndex holds only until
    // ApplyStart replaces it.
    t.Name("TruckController")
        .Field("pathPoints", &TruckController::pathPoints)
        .Field("objectSpeed", &TruckController::objectSpeed)
        .Field("rotationSpeed", &TruckController::rotationSpeed)
        .Field("truck", &TruckController::truck)
        .Field("truckBody", &TruckController::truckBody)
        .Field("t_camera", &TruckController::t_camera)
        .Field("rot_1", &TruckController::rot_1)
        .Field("rot_2", &TruckController::rot_2)
        .Field("forward_1", &TruckController::forward_1)
        .Field("backward_1", &TruckController::backward_1)
        .Field("forward_2", &TruckController::forward_2)
        .Field("backward_2", &TruckController::backward_2)
        .Field("currentPointIndex", &TruckController::currentPointIndex)
        .Field("moveForward", &TruckController::moveForward)
        .Field("moveBackward", &TruckController::moveBackward)
        .Field("handleRotation", &TruckController::handleRotation)
        .Field("m_Rotation", &TruckController::m_Rotation);
    t.Op("MoveForwardStatus", &TruckController::MoveForwardStatus)
        .Op("MoveBackwardStatus", &TruckController::MoveBackwardStatus)
        .Op("PunchBodyOnMove", &TruckController::PunchBodyOnMove)
        .Op("RotateOnDirectionChange", &TruckController::RotateOnDirectionChange)
        .Op("ChangeCameraRotation", &TruckController::ChangeCameraRotation)
        .Op("RotateForward", &TruckController::RotateForward)
        .Op("RotateBackward", &TruckController::RotateBackward);
}

}  // namespace sf
