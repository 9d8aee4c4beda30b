/*
 * Starts tweens on objects. A start finds the tween system through the target's world, takes a
 * record from it, then writes the end value and options straight into that record. This is early
 * enough because a new record is first stepped in a later pass. When the target is null or has no
 * world, the result is an empty handle, so a chained setter lands on the inert record and does
 * nothing.
 */
#include "platform/tween/Tweens.h"

#include "platform/engine/World.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Punch.h"
#include "platform/tween/TweenSystem.h"

namespace sf {

TweenSystem* Tweens::SystemOf(const Object* target) {
    return target && target->HasWorld() ? &target->world().tweens() : nullptr;
}

Tween* Tweens::Begin(TweenKind kind, Object* target, float duration) {
    TweenSystem* system = SystemOf(target);
    // Start gives the tween the system's default easing and queues it. The raw pointer is for
    // immediate set-up by the caller, which returns a handle instead.
    return system ? &system->Start(kind, duration, target) : nullptr;
}

TweenHandle Tweens::Move(SceneObject* target, Vec3 end, float duration) {
    Tween* t = Begin(TweenKind::Move, target, duration);
    if (!t) return {};
    t->to_ = end;
    return t;
}

TweenHandle Tweens::LocalMove(SceneObject* target, Vec3 end, float duration) {
    Tween* t = Begin(TweenKind::LocalMove, target, duration);
    if (!t) return {};
    t->to_ = end;
    return t;
}

TweenHandle Tweens::MoveY(SceneObject* target, float end, float duration) {
    Tween* t = Begin(TweenKind::Move, target, duration);
    if (!t) return {};
    t->to_.y = end;
    // to_.x and to_.z stay 0 from Prepare; this does not move the target, because Axes replaces
    // both with its current values at each write.
    t->onlyY_ = true;
    return t;
}

TweenHandle Tweens::LocalMoveY(SceneObject* target, float end, float duration) {
    Tween* t = Begin(TweenKind::LocalMove, target, duration);
    if (!t) return {};
    t->to_.y = end;
    t->onlyY_ = true;
    return t;
}

TweenHandle Tweens::Jump(SceneObject* target, Vec3 end, float power, int jumps, float duration,
                         bool local) {
    Tween* t = Begin(local ? TweenKind::LocalJump : TweenKind::Jump, target, duration);
    if (!t) return {};
    t->to_ = end;
    t->power_ = power;
    // Kept at 1 or more for the arc calculation: 0 or -2 jumps give one hop.
    t->count_ = jumps < 1 ? 1 : jumps;
    return t;
}

TweenHandle Tweens::Scale(SceneObject* target, Vec3 end, float duration) {
    Tween* t = Begin(TweenKind::Scale, target, duration);
    if (!t) return {};
    t->to_ = end;
    return t;
}

TweenHandle Tweens::Scale(SceneObject* target, float uniformEnd, float duration) {
    return Scale(target, Vec3{uniformEnd, uniformEnd, uniformEnd}, duration);
}

TweenHandle Tweens::ScaleY(SceneObject* target, float end, float duration) {
    Tween* t = Begin(TweenKind::Scale, target, duration);
    if (!t) return {};
    t->to_.y = end;
    t->onlyY_ = true;
    return t;
}

TweenHandle Tweens::Punch(TweenKind kind, SceneObject* target, Vec3 punch, float duration,
                          float vibrato, float elasticity) {
    Tween* t = Begin(kind, target, duration);
    if (!t) return {};
    // Each swing is eased out-quad whatever the default easing is; an easing
    // set on the tween applies to each swing.
    t->ease_ = Ease::OutQuad;
    // An offset, not an end value: ApplyShaped adds the swing made from it to the start scale or
    // angles.
    t->to_ = punch;
    t->power_ = elasticity;
    t->count_ = PunchSegments(vibrato, duration);
    return t;
}

TweenHandle Tweens::PunchScale(SceneObject* target, Vec3 punch, float duration, float vibrato,
                               float elasticity) {
    return Punch(TweenKind::PunchScale, target, punch, duration, vibrato, elasticity);
}

TweenHandle Tweens::PunchRotation(SceneObject* target, Vec3 punchDegrees, float duration,
                                  float vibrato, float elasticity) {
    return Punch(TweenKind::PunchRotation, target, punchDegrees, duration, vibrato, elasticity);
}

TweenHandle Tweens::Rotate(SceneObject* target, Vec3 eulerEnd, float duration, RotateMode mode) {
    Tween* t = Begin(TweenKind::Rotate, target, duration);
    if (!t) return {};
    t->to_ = eulerEnd;
    // The mode decides how to_ is read: with Fast, going from 0 to 360 gives no turn, with
    // Beyond360 a full one, and with LocalAxisAdd to_ is itself the turn to add.
    t->rotateMode_ = mode;
    return t;
}

TweenHandle Tweens::LocalRotate(SceneObject* target, Vec3 eulerEnd, float duration,
                                RotateMode mode) {
    Tween* t = Begin(TweenKind::LocalRotate, target, duration);
    if (!t) return {};
    t->to_ = eulerEnd;
    t->rotateMode_ = mode;
    return t;
}

TweenHandle Tweens::LookAt(SceneObject* target, Vec3 worldPoint, float duration) {
    Tween* t = Begin(TweenKind::LookAt, target, duration);
    if (!t) return {};
    // Tween::Begin turns the point into a goal rotation once; if the target moves while it turns,
    // the aim is not corrected.
    t->to_ = worldPoint;
    return t;
}

TweenHandle Tweens::Float(Object* owner, float from, float to, float duration,
                          std::function<void(float)> setter) {
    TweenSystem* system = SystemOf(owner);
    if (!system) return {};
    return system->Float(owner, from, to, duration, std::move(setter));
}

TweenHandle Tweens::Float(Object* owner, std::function<float()> getter,
                          std::function<void(float)> setter, float to, float duration) {
    TweenSystem* system = SystemOf(owner);
    if (!system) return {};
    return system->Float(owner, std::move(getter), std::move(setter), to, duration);
}

// A world without tweens has none to kill or report.
int Tweens::Kill(const Object* target) {
    // The starts need an installed tween system, but this also serves worlds without one, so
    // HasTweens is asked before tweens().
    if (!target || !target->HasWorld() || !target->world().HasTweens()) return 0;
    return target->world().tweens().Kill(target);
}

bool Tweens::IsTweening(const Object* target) {
    if (!target || !target->HasWorld() || !target->world().HasTweens()) return false;
    // Paused and delayed tweens count too, as they are still live.
    return target->world().tweens().IsTweening(target);
}

}  // namespace sf
