#pragma once
// The game camera: follows the player (or a fixed custom target) from
// behind and above with a critically damped follow, and shows points of
// interest on request.
//
// Follow (LateUpdate): the camera eases towards
// (target.x + offset.x, target.y + height, target.z - distance) with
// smoothing time `smoothness`; its rotation is never changed. When started
// it stands at that place at once, so the first frame shows the target
// wherever the scene put the camera (a show asked for earlier returns there).
//
// A show (a_OnMoveToTarget with a world position) takes 3 s: the camera
// flies to the point in 1 s while zooming in to `targetFov` in the first
// half second, holds for 1 s, then flies back to where it started in 1 s
// while zooming out to `defaultFov` in the first half second. Meanwhile
// `showTargetPoint` is true: the camera does not follow, and the stick is
// hidden. A request during a show flies on to the new point and still
// returns to where the first show began. A camera disabled or removed
// during a show ends it at once, back at its starting place and zoom.
#include "platform/engine/EventSlot.h"
#include "platform/math/Vec3.h"
#include "platform/render/Camera.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/tween/TweenHandle.h"

namespace sf {

class CameraFollow : public Component {
  public:
    float distance = 0;    // behind the target, along -z
    float height = 0;      // above the target
    Vec3 offset;           // only x is used: a sideways shift
    float smoothness = 0;  // follow smoothing time, seconds
    // The zoom in normal play and while showing a point: the orthographic
    // size, or for a perspective camera its field of view in degrees.
    float defaultFov = 9.5f;
    float targetFov = 6.5f;
    Ref<Camera> _camera;
    bool haveCustomTarget = false;
    Ref<SceneObject> _customTarget;

    // Shows a world position when Shared(*this).CameraFollow.a_OnMoveToTarget
    // is raised; Shared(*this).CameraFollow.showTargetPoint is true meanwhile.
    // A camera that only follows (the road's, on the truck) takes no shows:
    // a buy point shown by the road would fly it off the truck.
    bool showsTargets = true;

    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

    // What the camera follows (null before Start or when nothing is found).
    SceneObject* target() const { return camTarget.Get(); }

    static void Describe(TypeBuilder<CameraFollow>& t) {
        t.Name("CameraFollow")
            .Field("distance", &CameraFollow::distance)
            .Field("height", &CameraFollow::height)
            .Field("offset", &CameraFollow::offset)
            .Field("smoothness", &CameraFollow::smoothness)
            .Field("showsTargets", &CameraFollow::showsTargets)
            .Field("camTarget", &CameraFollow::camTarget)
            .Field("velocity", &CameraFollow::velocity)
            .Field("defaultFov", &CameraFollow::defaultFov)
            .Field("targetFov", &CameraFollow::targetFov)
            .Field("_camera", &CameraFollow::_camera)
            .Field("haveCustomTarget", &CameraFollow::haveCustomTarget)
            .Field("_customTarget", &CameraFollow::_customTarget)
            .Field("currentPosition", &CameraFollow::currentPosition);
    }

  private:
    Vec3 FollowGoal(Vec3 target) const;
    void FrameTarget();
    void MoveCamToTargetPoint(Vec3 _position);
    void ReturnFromTarget();
    void EndShow();
    void AbortShow();
    void KillShowTweens();
    void ZoomTo(float size, float delay);
    static float& Zoom(Camera& camera);

    Ref<SceneObject> camTarget;
    Vec3 velocity;         // follow smoothing state
    Vec3 currentPosition;  // where a show returns to
    bool showing_ = false;
    TweenHandle move_;
    TweenHandle zoom_;
};

}  // namespace sf
