#pragma once
// The truck on the road between the shops, driven by held forward and
// backward controls (HoldButtons bound to the operations below).
//
// The road is pathPoints in driving order. The truck heads for
// pathPoints[currentPointIndex] at objectSpeed while a control is held;
// on reaching it the next point (forward) or the one before (backward)
// becomes the target, never past either end, where the truck stands. While
// handleRotation is set it steers its root towards the target at
// rotationSpeed; a change of direction turns `truck` round to the new
// target in kTurnAroundSeconds, with the steering paused meanwhile.
//
// When started it sets off from the shop named by the current-scene value
// (TruckStartTable): placed on that shop's path point, the camera rig
// turned and the controls of the road sections swapped to fit. A scene
// that is no shop on the road, or a road too short for the shop's point,
// leaves the truck where the scene put it.
//
// Camera zones (CamChangeTrigger) turn the camera rig through
// a_OnChangeCameraRotation while the truck is enabled. Turns add up: a
// turn asked for while the last one still plays starts from where that one
// was going.
//
// The truck's own trigger zone (on its object, which carries the tag
// "Player" for the road's zones) meets buy points as the player's feet do
// (BuyPointZoneRule): a cash buy point spends while the truck is in its
// "BuyPoint" zone and stops when it drives on; an on-video one offers its
// video. Parking-slot buy points are not for the truck. A shop portal
// (StoreSceneLoader) the truck drives into loads its shop once the truck
// has left its start (2 units); the one it was set down in does not.
#include <vector>

#include "platform/math/Vec3.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/tween/TweenHandle.h"
#include "truck/TruckRotation.h"

namespace sf {

struct TruckStart;

class TruckController : public Component {
  public:
    static constexpr float kTurnAroundSeconds = 0.25f;
    static constexpr float kCameraTurnSeconds = 0.5f;
    // The body's rock: a punch of its local angles, one per second at most.
    static constexpr Vec3 kBodyPunchDegrees{-10, 0, 0};
    static constexpr float kBodyPunchSeconds = 1;
    static constexpr float kBodyPunchVibrato = 5;
    static constexpr float kBodyPunchElasticity = 1;
    // Squared distance under which the truck stands on its point.
    static constexpr float kArrivedSqrDistance = 1e-10f;
    // Squared distance from the start beyond which shop portals open.
    static constexpr float kLeftStartSqrDistance = 4;

    // ---- set in the scene ----
    std::vector<Ref<Transform>> pathPoints;  // the road, in driving order
    float objectSpeed = 2;                   // world units per second
    float rotationSpeed = 1;                 // radians per second
    Ref<Transform> truck;                    // turns round on a change of direction
    Ref<Transform> truckBody;                // rocks (PunchBodyOnMove)
    Ref<Transform> t_camera;                 // the camera rig
    float rot_1 = 0;  // degrees, camera turn when starting at the second shop
    float rot_2 = 0;  // degrees, ... at the third, fourth or fifth shop
    Ref<SceneObject> forward_1, backward_1;  // controls of the first road section
    Ref<SceneObject> forward_2, backward_2;  // ... of the second

    // ---- run time ----
    int currentPointIndex = 0;  // the point driven to
    bool moveForward = false;
    bool moveBackward = false;
    bool handleRotation = true;  // false while turning round
    TruckRotation m_Rotation = TruckRotation::forward;
    TweenHandle _tween;  // the body's rock

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;

    // ---- bound to the controls ----
    void MoveForwardStatus(bool _value) { moveForward = _value; }
    void MoveBackwardStatus(bool _value) { moveBackward = _value; }
    // Rocks the body unless it is still rocking.
    void PunchBodyOnMove();
    // +1 forward, -1 backward: turns round if the truck faces the other way.
    void RotateOnDirectionChange(int _direction);

    // Turns the camera rig's yaw by -_value degrees in kCameraTurnSeconds.
    void ChangeCameraRotation(float _value);
    // Turns round to the next point (the one before); at the road's end
    // nothing happens.
    void RotateForward();
    void RotateBackward();

    static void Describe(TypeBuilder<TruckController>& t);

  private:
    void PlaceAtStart();
    void ApplyStart(const TruckStart& start, const Transform& point);
    void ShowControls(const TruckStart& start);
    // Drives towards the target; on arrival the target moves by `step`
    // within the road.
    void Drive(int step);
    void SteerTowardsTarget();
    void TurnRoundTo(int index);
    // The path point at `index`, or null (off the road or missing).
    Transform* Point(int index) const;
    int LastIndex() const { return static_cast<int>(pathPoints.size()) - 1; }

    TweenHandle turnRound_;
    TweenHandle cameraTurn_;
    Vec3 cameraEnd_;  // where cameraTurn_ is going, in Euler degrees
    Vec3 startPosition_;
    bool leftStart_ = false;  // once true, shop portals driven into open
};

}  // namespace sf
