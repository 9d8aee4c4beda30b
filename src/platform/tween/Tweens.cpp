#include "platform/tween/Tweens.h"

#include "platform/scene/SceneObject.h"
#include "platform/tween/Punch.h"
#include "platform/tween/TweenSystem.h"

namespace sf {

Tween* Tweens::Begin(TweenKind kind, Object* target, float duration) {
    Tween& t = TweenSystem::Instance().Start(kind, duration);
    if (target) {
        t.hasTarget_ = true;
        t.targetIndex_ = target->HandleIndex();
        t.targetGeneration_ = target->HandleGeneration();
    }
    return &t;
}

TweenHandle Tweens::Move(SceneObject* target, Vec3 end, float duration) {
    if (!target) return {};
    Tween* t = Begin(TweenKind::Move, target, duration);
    t->to_ = end;
    return t;
}

TweenHandle Tweens::LocalMove(SceneObject* target, Vec3 end, float duration) {
    if (!target) return {};
    Tween* t = Begin(TweenKind::LocalMove, target, duration);
    t->to_ = end;
    return t;
}

TweenHandle Tweens::MoveY(SceneObject* target, float end, float duration) {
    if (!target) return {};
    Tween* t = Begin(TweenKind::Move, target, duration);
    t->to_.y = end;
    t->onlyY_ = true;
    return t;
}

TweenHandle Tweens::LocalMoveY(SceneObject* target, float end, float duration) {
    if (!target) return {};
    Tween* t = Begin(TweenKind::LocalMove, target, duration);
    t->to_.y = end;
    t->onlyY_ = true;
    return t;
}

TweenHandle Tweens::Jump(SceneObject* target, Vec3 end, float power, int jumps, float duration,
                         bool local) {
    if (!target) return {};
    Tween* t = Begin(local ? TweenKind::LocalJump : TweenKind::Jump, target, duration);
    t->to_ = end;
    t->power_ = power;
    t->count_ = jumps < 1 ? 1 : jumps;
    return t;
}

TweenHandle Tweens::Scale(SceneObject* target, Vec3 end, float duration) {
    if (!target) return {};
    Tween* t = Begin(TweenKind::Scale, target, duration);
    t->to_ = end;
    return t;
}

TweenHandle Tweens::Scale(SceneObject* target, float uniformEnd, float duration) {
    return Scale(target, Vec3{uniformEnd, uniformEnd, uniformEnd}, duration);
}

TweenHandle Tweens::ScaleY(SceneObject* target, float end, float duration) {
    if (!target) return {};
    Tween* t = Begin(TweenKind::Scale, target, duration);
    t->to_.y = end;
    t->onlyY_ = true;
    return t;
}

TweenHandle Tweens::Punch(TweenKind kind, SceneObject* target, Vec3 punch, float duration,
                          float vibrato, float elasticity) {
    if (!target) return {};
    Tween* t = Begin(kind, target, duration);
    // Each swing is eased out-quad whatever the default easing is; an easing
    // set on the tween applies to each swing.
    t->ease_ = Ease::OutQuad;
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
    if (!target) return {};
    Tween* t = Begin(TweenKind::Rotate, target, duration);
    t->to_ = eulerEnd;
    t->rotateMode_ = mode;
    return t;
}

TweenHandle Tweens::LocalRotate(SceneObject* target, Vec3 eulerEnd, float duration,
                                RotateMode mode) {
    if (!target) return {};
    Tween* t = Begin(TweenKind::LocalRotate, target, duration);
    t->to_ = eulerEnd;
    t->rotateMode_ = mode;
    return t;
}

TweenHandle Tweens::LookAt(SceneObject* target, Vec3 worldPoint, float duration) {
    if (!target) return {};
    Tween* t = Begin(TweenKind::LookAt, target, duration);
    t->to_ = worldPoint;
    return t;
}

TweenHandle Tweens::Float(Object* owner, float from, float to, float duration,
                          std::function<void(float)> setter) {
    Tween* t = Begin(TweenKind::Float, owner, duration);
    t->from_.x = from;
    t->to_.x = to;
    t->setter_ = std::move(setter);
    return t;
}

TweenHandle Tweens::Float(Object* owner, std::function<float()> getter,
                          std::function<void(float)> setter, float to, float duration) {
    Tween* t = Begin(TweenKind::Float, owner, duration);
    t->to_.x = to;
    t->getter_ = std::move(getter);
    t->setter_ = std::move(setter);
    return t;
}

int Tweens::Kill(const Object* target) {
    return TweenSystem::Instance().Kill(target);
}

bool Tweens::IsTweening(const Object* target) {
    return TweenSystem::Instance().IsTweening(target);
}

}  // namespace sf
