/*
 * Drives the character from the joystick and layers the timed skateboard ride on top. Update moves
 * first and counts the ride down last, so the frame that ends a ride still travels at ride speed.
 * Move reads only speed; starting a ride parks the walking speed in tempSpeed, and ending it
 * copies that back. The ride also sets the shared player state, which PlayerManager reads to pick
 * its carry animation.
 */
#include "player/PlayerController.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"
#include "platform/math/Quat.h"
#include "platform/math/Scalar.h"
#include "platform/math/Smoothing.h"
#include "platform/math/TextFormat.h"
#include "platform/render/Camera.h"
#include "state/EnumHandler.h"
#include "state/PrefKeys.h"
#include "state/SharedState.h"

namespace sf {
namespace {

constexpr float kMinLength = 0.00001f;
constexpr float kMinStick = 0.1f;  // shorter stick input neither moves nor turns
constexpr float kTurnSmoothTime = 0.1f;
constexpr float kDegreesPerRadian = 57.29578f;
// Compared with a squared length, so it matches kMinLength (0.00001 squared): Run switches on at
// about the deflection where Move starts to act.
constexpr float kIdleStickSqr = 1e-10f;

Vec3 NormalizedOrZero(Vec3 v) {
    const float length = v.Length();
    return length > kMinLength ? v / length : Vec3::Zero();
}

// The yaw that turns stick-up into "away from the camera" on screen.
float CameraYaw(const World& world) {
    // Without a main camera the yaw is 0 and the stick follows the world axes.
    const Camera* camera = Camera::main(world);
    return camera ? camera->transform()->eulerAngles().y : 0.0f;
}

}  // namespace

void PlayerController::OnEnable() {
    Shared(*this).PlayerController.a_EnableSkateboard.Subscribe(this,
                                                                [this] { EnableSkateboard(); });
}

void PlayerController::OnDisable() {
    Shared(*this).PlayerController.a_EnableSkateboard.Unsubscribe(this);
}

void PlayerController::Start() {
    speed = Prefs(*this).GetPlayerSpeed(Prefs(*this).ActiveSceneName());
    tempSpeed = speed;
}

void PlayerController::OnDestroy() {
    // The player state outlives the scene; a ride cut short by a scene load
    // must not leave the next scene believing the player still rides.
    if (isUsingSkateboard) Shared(*this).EnumHandler._playerState = PlayerState::Idle;
}

void PlayerController::Update() {
    Move();
    UpdateRunFlag();
    if (isUsingSkateboard) CountDownRide();
}

void PlayerController::Move() {
    const Joystick* stick = joystick.Get();
    if (!stick) return;
    // Normalising drops how far the stick is pushed: (0.3, 0.4) becomes (0.6, 0.8), the same pace
    // as a full push.
    const Vec3 d = NormalizedOrZero({stick->direction.x, 0, stick->direction.y});
    if (d.Length() < kMinStick) return;

    const float dt = world().time.deltaTime;
    // With x as the first argument the angle counts from forward: stick up gives 0 degrees, right
    // gives 90; a camera yaw of 30 makes the latter 120.
    const float targetHeading = std::atan2(d.x, d.z) * kDegreesPerRadian + CameraYaw(world());
    const float current = transform()->eulerAngles().y;
    // Aiming at current plus the signed difference takes the short way round: from 350 to 10 the
    // target is 370, a turn of 20 degrees instead of 340 back.
    const float heading = SmoothApproach(current, current + DeltaAngle(current, targetHeading),
                                         rotationSpeed, kTurnSmoothTime, kNoSpeedLimit, dt);
    const Quat facing = Quat::Euler(0, heading, 0);

    // The step follows the smoothed facing, not the stick, so the character walks a curve while
    // turning. Normalising again after the gravity tilt keeps the step length at speed * dt: a
    // tilt of 0.75 gives (0, -0.6, 0.8).
    Vec3 step = facing * Vec3::Forward();
    step.y -= gravity * dt;
    step = NormalizedOrZero(step);
    if (CharacterMover* mover = controller.Get()) mover->Move(step * speed * dt);
    transform()->SetRotation(facing);
}

void PlayerController::UpdateRunFlag() {
    Animator* animator = anim.Get();
    const Joystick* stick = joystick.Get();
    if (!animator) return;
    const bool moving = stick && stick->direction.SqrLength() >= kIdleStickSqr;
    if (animator->GetBool("Run") != moving) animator->SetBool("Run", moving);
}

void PlayerController::CountDownRide() {
    remainingSkateTime -= world().time.deltaTime;
    // Must come before DisableSkateboard, which refills remainingSkateTime; afterwards the label
    // would show a full ride instead of 00:00.
    ShowRemainingTime();
    if (remainingSkateTime <= 0) DisableSkateboard();
}

void PlayerController::ShowRemainingTime() {
    // The last frame of a ride overshoots below zero; show 00:00, not -01:-01.
    const double left = std::max(0.0f, remainingSkateTime);
    minutes = static_cast<float>(std::floor(left / 60.0));
    seconds = static_cast<float>(std::floor(std::fmod(left, 60.0)));
    if (Text* label = text_timer.Get()) label->text = FormatTimer(static_cast<float>(left));
}

void PlayerController::EnableSkateboard() {
    if (!isUsingSkateboard) {
        tempSpeed = speed;
        speed = upgradedSpeed;
    }
    Shared(*this).EnumHandler._playerState = PlayerState::Skateboard;
    isUsingSkateboard = true;
    remainingSkateTime = _skateTimer;
    SetSkateLook(true);
    ShowRemainingTime();  // no stale label from the last ride on the first drawn frame
}

void PlayerController::DisableSkateboard() {
    if (!isUsingSkateboard) return;
    isUsingSkateboard = false;
    Shared(*this).EnumHandler._playerState = PlayerState::Idle;
    speed = tempSpeed;
    remainingSkateTime = _skateTimer;
    SetSkateLook(false);
}

// Walking at 5 and riding at 12, a raise of 1 makes tempSpeed 6, and the ride ends at 6.
void PlayerController::RaiseWalkingSpeed(float amount) {
    if (isUsingSkateboard) {
        tempSpeed += amount;  // DisableSkateboard walks on at this speed
    } else {
        speed += amount;
        tempSpeed = speed;
    }
}

void PlayerController::SetSkateLook(bool riding) {
    if (SceneObject* board = obj_skateboard.Get()) board->SetActive(riding);
    if (SceneObject* panel = panel_skateboardTime.Get()) panel->SetActive(riding);
    if (Animator* animator = anim.Get()) animator->SetBool("Skate", riding);
}

}  // namespace sf
