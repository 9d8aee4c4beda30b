#include "player/CameraFollow.h"

#include "platform/engine/Time.h"
#include "platform/math/Smoothing.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "player/PlayerController.h"
#include "state/SharedState.h"

namespace sf {
namespace {

constexpr float kFlightSeconds = 1.0f;
constexpr float kHoldSeconds = 1.0f;
constexpr float kZoomSeconds = 0.5f;

}  // namespace

void CameraFollow::OnEnable() {
    if (!showsTargets) return;
    Shared(*this).CameraFollow.a_OnMoveToTarget.Subscribe(
        this, [this](Vec3 p) { MoveCamToTargetPoint(p); });
}

void CameraFollow::OnDisable() {
    Shared(*this).CameraFollow.a_OnMoveToTarget.Unsubscribe(this);
    if (showing_) AbortShow();
}

void CameraFollow::Start() {
    if (haveCustomTarget) {
        camTarget = _customTarget;
    } else if (auto* player = gameObject()->scene()->FindObjectOfType<PlayerController>()) {
        camTarget = player->transform();
    }
    FrameTarget();
}

// Easing in from the scene's placement would open the game elsewhere, and a
// show starting meanwhile would come back to that half-way place.
void CameraFollow::FrameTarget() {
    const SceneObject* followed = camTarget.Get();
    if (!followed) return;
    const Vec3 goal = FollowGoal(followed->position());
    velocity = Vec3::Zero();
    if (showing_) {
        currentPosition = goal;  // the flight under way keeps its course
    } else {
        transform()->SetPosition(goal);
    }
}

Vec3 CameraFollow::FollowGoal(Vec3 target) const {
    return {target.x + offset.x, target.y + height, target.z - distance};
}

void CameraFollow::LateUpdate() {
    const SceneObject* followed = camTarget.Get();
    if (!followed || Shared(*this).CameraFollow.showTargetPoint) return;
    transform()->SetPosition(SmoothApproach(transform()->position(),
                                            FollowGoal(followed->position()), velocity, smoothness,
                                            kNoSpeedLimit, world().time.deltaTime));
}

void CameraFollow::MoveCamToTargetPoint(Vec3 _position) {
    if (showing_) {
        KillShowTweens();  // fly on from here; the way home stays the first show's
    } else {
        currentPosition = transform()->position();
    }
    showing_ = true;
    Shared(*this).CameraFollow.showTargetPoint = true;
    ZoomTo(targetFov, 0);
    move_ = Tweens::Move(gameObject(), _position, kFlightSeconds)->OnComplete([this] {
        ReturnFromTarget();
    });
}

void CameraFollow::ReturnFromTarget() {
    move_ = Tweens::Move(gameObject(), currentPosition, kFlightSeconds)
                ->SetDelay(kHoldSeconds)
                ->OnComplete([this] { EndShow(); });
    ZoomTo(defaultFov, kHoldSeconds);
}

void CameraFollow::EndShow() {
    showing_ = false;
    Shared(*this).CameraFollow.showTargetPoint = false;
    // The follow was paused for the show; resume it from rest.
    velocity = Vec3::Zero();
}

// What a zoom changes: the orthographic size, or a perspective camera's
// field of view (degrees).
float& CameraFollow::Zoom(Camera& camera) {
    return camera.orthographic ? camera.orthographicSize : camera.fieldOfView;
}

void CameraFollow::AbortShow() {
    // Without this the flag would stay set (hiding the stick for good, also
    // in the next scene), and the tweens' callbacks would outlive us.
    KillShowTweens();
    transform()->SetPosition(currentPosition);
    if (Camera* camera = _camera.Get()) Zoom(*camera) = defaultFov;
    EndShow();
}

void CameraFollow::KillShowTweens() {
    move_.Kill();
    zoom_.Kill();
}

void CameraFollow::ZoomTo(float size, float delay) {
    Camera* camera = _camera.Get();
    if (!camera) return;
    zoom_.Kill();
    Ref<Camera> cam = camera;
    zoom_ = Tweens::Float(
                camera, [cam] { return cam ? Zoom(*cam.Get()) : 0.0f; },
                [cam](float v) {
                    if (Camera* c = cam.Get()) Zoom(*c) = v;
                },
                size, kZoomSeconds)
                ->SetDelay(delay);
}

}  // namespace sf
