#pragma once
// Starting tweens. Each call starts a tween on a target and returns a handle
// for the fluent set-up and for later checks:
//   Tweens::Jump(item, shelfTop, 3, 1, 0.6f)->OnComplete([this] { Placed(); });
//   TweenHandle shake = Tweens::PunchScale(mesh, {0.025f, 0.04f, 0}, 0.2f, 0, 0.3f);
//   shake->SetLoops(-1);
// The tween runs in the target's world (its TweenSystem, which must be
// installed there). The target must be alive when the tween starts (a null
// target gives an empty handle). A tween dies quietly when its target is
// destroyed; it keeps playing on an inactive target. Start values are read
// when a tween first moves (after its delay); end values are fixed at the
// call.
#include <functional>

#include "platform/math/Vec3.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenHandle.h"

namespace sf {

class Object;
class SceneObject;
class TweenSystem;

class Tweens {
public:
    // World and local position.
    static TweenHandle Move(SceneObject* target, Vec3 end, float duration);
    static TweenHandle LocalMove(SceneObject* target, Vec3 end, float duration);
    // Height only; x and z stay free for others to change.
    static TweenHandle MoveY(SceneObject* target, float end, float duration);
    static TweenHandle LocalMoveY(SceneObject* target, float end, float duration);
    // Hops to `end` (world position, or local with local = true); see JumpArc.h.
    static TweenHandle Jump(SceneObject* target, Vec3 end, float power, int jumps, float duration,
                            bool local = false);

    // Local scale.
    static TweenHandle Scale(SceneObject* target, Vec3 end, float duration);
    static TweenHandle Scale(SceneObject* target, float uniformEnd, float duration);
    static TweenHandle ScaleY(SceneObject* target, float end, float duration);
    // Kicks the local scale (or local Euler angles) by `punch` and swings
    // back to rest; see Punch.h. vibrato: swings per second.
    static TweenHandle PunchScale(SceneObject* target, Vec3 punch, float duration,
                                  float vibrato = 10, float elasticity = 1);
    static TweenHandle PunchRotation(SceneObject* target, Vec3 punchDegrees, float duration,
                                     float vibrato = 10, float elasticity = 1);

    // World (Rotate) or local (LocalRotate) Euler degrees; see RotateMode.
    static TweenHandle Rotate(SceneObject* target, Vec3 eulerEnd, float duration,
                              RotateMode mode = RotateMode::Fast);
    static TweenHandle LocalRotate(SceneObject* target, Vec3 eulerEnd, float duration,
                                   RotateMode mode = RotateMode::Fast);
    // Turns the target's +Z towards a world point (as seen when it starts).
    static TweenHandle LookAt(SceneObject* target, Vec3 worldPoint, float duration);

    // A float handed to `setter` every frame, from `from` to `to`. The owner
    // (any scene object or component) names the world, is the tween's target
    // for Kill and IsTweening, and the tween dies with it. A null owner gives
    // an empty handle, as a null target does; a float tween with no owner is
    // started on the world's system: `world.tweens().Float(nullptr, ...)`.
    static TweenHandle Float(Object* owner, float from, float to, float duration,
                             std::function<void(float)> setter);
    // As above, starting from getter() as read when the tween first moves.
    static TweenHandle Float(Object* owner, std::function<float()> getter,
                             std::function<void(float)> setter, float to, float duration);

    // Kills every tween of a target without completion calls; returns how
    // many (0 too in a world without a tween system).
    static int Kill(const Object* target);
    static bool IsTweening(const Object* target);

private:
    // The tween system of the target's world; null for a null target or one
    // not in a world yet.
    static TweenSystem* SystemOf(const Object* target);
    // A fresh tween on `target` in its world; null when SystemOf is.
    static Tween* Begin(TweenKind kind, Object* target, float duration);
    static TweenHandle Punch(TweenKind kind, SceneObject* target, Vec3 punch, float duration,
                             float vibrato, float elasticity);
};

}  // namespace sf
