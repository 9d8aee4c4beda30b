#pragma once
// The player's movement and the timed skateboard mode.
//
// Every frame, in this order:
//   movement   the stick's direction, turned into camera-relative world
//              movement through the character mover at `speed` (world units
//              per second); the character turns smoothly (0.1 s) towards
//              its direction of travel; an idle stick neither moves nor turns;
//   run flag   the animation flag "Run" follows whether the stick is deflected;
//   skateboard while a ride runs, the count-down label ("mm:ss") and the end
//              of the ride when its time is up.
// A ride (EnableSkateboard, also through a_EnableSkateboard) sets `speed` to
// `upgradedSpeed` for `_skateTimer` seconds and then restores the walking
// speed kept in `tempSpeed`. The walking speed is read from the saved
// progress (active scene name + "Speed", default 5) when started.
#include "platform/anim/Animator.h"
#include "platform/engine/EventSlot.h"
#include "platform/math/Vec3.h"
#include "platform/physics/CharacterMover.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Text.h"
#include "player/Joystick.h"

namespace sf {

class PlayerController : public Component {
public:
    Ref<Joystick> joystick;
    Ref<CharacterMover> controller;
    Ref<Animator> anim;
    float speed = 0;    // current speed, world units per second
    float gravity = 0;  // tilts each step downwards before it is normalised
    Ref<SceneObject> obj_skateboard;
    float _skateTimer = 0;    // seconds of one ride
    float upgradedSpeed = 0;  // speed during a ride
    float defaultSpeed = 0;   // base of the speed-upgrade bars; movement ignores it
    Ref<SceneObject> panel_skateboardTime;
    Ref<Text> text_timer;
    bool isUsingSkateboard = false;
    float tempSpeed = 0;  // the walking speed, kept while a ride runs

    // Every enabled controller starts a ride when
    // Shared(*this).PlayerController.a_EnableSkateboard is raised.

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Starts a ride. During a ride it only restarts the count-down, so the
    // walking speed kept in tempSpeed is never overwritten by the ride's.
    void EnableSkateboard();
    // Ends the ride and restores the walking speed; nothing without a ride.
    void DisableSkateboard();

    // The speed the character walks at: tempSpeed during a ride (speed
    // then holds the ride's), speed otherwise.
    float WalkingSpeed() const { return isUsingSkateboard ? tempSpeed : speed; }
    // Raises the walking speed by `amount`. During a ride only the speed
    // kept for its end rises: the ride goes on at its own speed.
    void RaiseWalkingSpeed(float amount);

    static void Describe(TypeBuilder<PlayerController>& t) {
        t.Name("PlayerController")
            .Field("joystick", &PlayerController::joystick)
            .Field("controller", &PlayerController::controller)
            .Field("anim", &PlayerController::anim)
            .Field("speed", &PlayerController::speed)
            .Field("gravity", &PlayerController::gravity)
            .Field("rotationSpeed", &PlayerController::rotationSpeed)
            .Field("obj_skateboard", &PlayerController::obj_skateboard)
            .Field("_skateTimer", &PlayerController::_skateTimer)
            .Field("upgradedSpeed", &PlayerController::upgradedSpeed)
            .Field("defaultSpeed", &PlayerController::defaultSpeed)
            .Field("panel_skateboardTime", &PlayerController::panel_skateboardTime)
            .Field("text_timer", &PlayerController::text_timer)
            .Field("isUsingSkateboard", &PlayerController::isUsingSkateboard)
            .Field("remainingSkateTime", &PlayerController::remainingSkateTime)
            .Field("minutes", &PlayerController::minutes)
            .Field("seconds", &PlayerController::seconds)
            .Field("tempSpeed", &PlayerController::tempSpeed);
        t.Op("EnableSkateboard", &PlayerController::EnableSkateboard)
            .Op("DisableSkateboard", &PlayerController::DisableSkateboard);
    }

private:
    void Move();
    void UpdateRunFlag();
    void CountDownRide();
    void ShowRemainingTime();
    void SetSkateLook(bool riding);

    float rotationSpeed = 0;  // velocity state of the smoothed turning
    float remainingSkateTime = 0;
    float minutes = 0;  // whole minutes shown
    float seconds = 0;  // whole seconds shown
};

}  // namespace sf
