/*
 * Plays one tween record. TweenSystem calls Step once per pass, which checks the target, runs down
 * the delay, captures start values in Begin, moves the loop clock in Advance and writes the result
 * in Apply. Begin must come before Apply, since the written values are built on what it captures.
 * User getters and setters run inside these steps and may kill the tween, so live_ is read again
 * after them.
 */
#include "platform/tween/Tween.h"

#include <cmath>

#include "platform/math/Scalar.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/JumpArc.h"
#include "platform/tween/Punch.h"
#include "platform/tween/TweenSystem.h"

namespace sf {

Tween* Tween::SetEase(Ease ease) {
    // The live_ test here and in the other setters is required: a stale TweenHandle leads to one
    // shared static const record, which must not be written.
    if (live_) ease_ = ease;
    return this;
}

Tween* Tween::SetDelay(float seconds) {
    // Replaces the delay still left rather than adding to it, and has no effect once the tween has
    // begun. Negative and NaN delays become 0.
    if (live_ && !begun_) delayLeft_ = seconds > 0 ? seconds : 0;
    return this;
}

Tween* Tween::SetLoops(int loops, LoopType type) {
    if (!live_) return this;
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return this;
}

Tween* Tween::SetUpdate(bool unscaledTime) {
    if (live_) unscaled_ = unscaledTime;
    return this;
}

Tween* Tween::OnComplete(std::function<void()> callback) {
    if (live_) onComplete_ = std::move(callback);
    return this;
}

Tween* Tween::Pause() {
    if (live_) paused_ = true;
    return this;
}

Tween* Tween::Play() {
    if (live_) paused_ = false;
    return this;
}

void Tween::Kill(bool complete) {
    if (live_) system_->Kill(*this, complete);
}

// Resets a recycled record for its next use. The callbacks are not touched because Sweep has
// already emptied them, and generation_ must survive, as old handles go stale by comparing it.
void Tween::Prepare(TweenKind kind, float duration, Ease ease) {
    kind_ = kind;
    ease_ = ease;
    loopType_ = LoopType::Restart;
    rotateMode_ = RotateMode::Fast;
    live_ = true;
    begun_ = paused_ = unscaled_ = hasTarget_ = false;
    loops_ = 1;
    loop_ = 0;
    loopTime_ = 0;
    duration_ = duration > 0 ? duration : 0;
    perSecond_ = duration_ > 0 ? 1 / duration_ : 0;
    delayLeft_ = 0;
    targetGeneration_ = 0;
    targetSlot_ = nullptr;
    from_ = to_ = Vec3::Zero();
    fromRotation_ = toRotation_ = Quat::Identity();
    power_ = 0;
    count_ = 1;
    onlyY_ = false;
}

Object* Tween::Target() const {
    if (!targetSlot_ || targetSlot_->generation != targetGeneration_) return nullptr;
    return targetSlot_->object;
}

// Flattened: the per-frame path of every tween is one call, not five.
[[gnu::flatten]] Tween::StepResult Tween::Step(float seconds) {
    Object* target = nullptr;
    // Checked before the pause, so a paused tween also ends when its target is destroyed.
    if (hasTarget_ && !(target = Target())) return StepResult::TargetGone;
    if (paused_) return StepResult::Playing;
    if (!begun_ && !WaitOrBegin(target, seconds)) return StepResult::Playing;
    const bool done = Advance(seconds);
    Apply(target);
    return done && live_ ? StepResult::Finished : StepResult::Playing;
}

// Out of the per-frame path: each tween waits and begins only at its start.
[[gnu::noinline]] bool Tween::WaitOrBegin(Object* target, float& seconds) {
    if (delayLeft_ > seconds) {
        delayLeft_ -= seconds;
        return false;
    }
    // The part of the frame after the delay is played at once: with 0.01 s of delay left and a
    // 0.016 s frame, 0.006 s goes to Advance.
    seconds -= delayLeft_;
    delayLeft_ = 0;
    Begin(target);
    return live_;  // a getter may have killed it
}

void Tween::Begin(Object* target) {
    // Set before the getter runs: if the getter kills this tween with completion,
    // TweenSystem::Kill sees it as begun and does not call Begin again.
    begun_ = true;
    if (kind_ == TweenKind::Float) {
        if (getter_) from_.x = getter_();
        return;
    }
    auto* t = static_cast<SceneObject*>(target);
    if (!t) return;
    switch (kind_) {
        case TweenKind::Move:
        case TweenKind::Jump:
            from_ = t->position();
            break;
        case TweenKind::LocalMove:
        case TweenKind::LocalJump:
            from_ = t->localPosition();
            break;
        case TweenKind::Scale:
        case TweenKind::PunchScale:
            from_ = t->localScale();
            break;
        case TweenKind::PunchRotation:
            from_ = t->localEulerAngles();
            break;
        case TweenKind::Rotate:
        case TweenKind::LocalRotate: {
            const bool world = kind_ == TweenKind::Rotate;
            fromRotation_ = world ? t->rotation() : t->localRotation();
            from_ = fromRotation_.EulerAngles();
            // Moves the end to the equivalent angle nearest the start: from 350 to 10 the
            // difference is 20, so the end becomes 370 and the axis turns 20 degrees up instead of
            // 340 down.
            if (rotateMode_ == RotateMode::Fast)
                to_ = {from_.x + DeltaAngle(from_.x, to_.x), from_.y + DeltaAngle(from_.y, to_.y),
                       from_.z + DeltaAngle(from_.z, to_.z)};
            break;
        }
        case TweenKind::LookAt: {
            fromRotation_ = t->rotation();
            const Vec3 dir = to_ - t->position();
            toRotation_ = dir.SqrLength() > 1e-12f ? Quat::LookRotation(dir) : fromRotation_;
            break;
        }
        case TweenKind::Float:
            break;
    }
}

bool Tween::Advance(float seconds) {
    loopTime_ += seconds;
    return loopTime_ < duration_ ? false : PassLoopEnd();
}

// Out of the per-frame path: a loop end comes once per loop.
[[gnu::noinline]] bool Tween::PassLoopEnd() {
    if (duration_ <= 0) {
        // Nothing to play: an endless one rests at its end, others are done.
        loopTime_ = 0;
        if (Endless()) return false;
        SkipToEnd();
        return true;
    }
    // A long frame may pass several loops: with duration_ 0.5 and loopTime_ 1.2, passed is 2,
    // loop_ grows by 2 and 0.2 s stays in the new loop.
    const float passed = std::floor(loopTime_ / duration_);
    if (!Endless() && static_cast<float>(loop_) + passed >= static_cast<float>(loops_)) {
        SkipToEnd();
        return true;
    }
    loop_ += static_cast<int>(passed);
    loopTime_ -= passed * duration_;
    // Endless loops keep only what they use: the parity, unless incremental.
    if (Endless() && loopType_ != LoopType::Incremental) loop_ %= 2;
    return false;
}

// loop_ becomes the last index, not the count, so Apply still sees the right Yoyo direction: with
// 2 loops it is 1, which is odd, and the tween ends back at its start value.
void Tween::SkipToEnd() {
    loop_ = Endless() ? 0 : loops_ - 1;
    loopTime_ = duration_;
}

void Tween::Apply(Object* target) {
    const float time = duration_ > 0 ? loopTime_ * perSecond_ : 1.0f;
    const bool backwards = loopType_ == LoopType::Yoyo && (loop_ % 2) == 1;
    const float progress = backwards ? 1 - time : time;
    const float u = EaseValue(ease_, progress);
    // In the third incremental loop loop_ is 2, so at u 0.5 the value is the start plus 2.5 times
    // the change.
    const float loops = loopType_ == LoopType::Incremental ? static_cast<float>(loop_) : 0.0f;
    if (kind_ == TweenKind::Float) {
        if (setter_) setter_(from_.x + (to_.x - from_.x) * (u + loops));
        return;
    }
    if (target) ApplyTransform(*static_cast<SceneObject*>(target), u, progress, loops);
}

void Tween::ApplyTransform(SceneObject& t, float u, float progress, float loops) {
    const Vec3 value = from_ + (to_ - from_) * (u + loops);
    switch (kind_) {
        case TweenKind::Move: {
            const Vec3 p = Axes([&] { return t.position(); }, value);
            // A root's world position is its local one: skips the call.
            if (t.parent())
                t.SetPosition(p);
            else
                t.SetLocalPosition(p);
            return;
        }
        case TweenKind::LocalMove:
            t.SetLocalPosition(Axes([&] { return t.localPosition(); }, value));
            return;
        case TweenKind::Scale:
            t.SetLocalScale(Axes([&] { return t.localScale(); }, value));
            return;
        default:
            ApplyShaped(t, u, progress, loops);
            return;
    }
}

// Kept out of the flattened per-frame path: the common moves and scales
// stay small and fast.
[[gnu::noinline]] void Tween::ApplyShaped(SceneObject& t, float u, float progress, float loops) {
    const Vec3 change = to_ - from_;
    switch (kind_) {
        case TweenKind::Jump:
            t.SetPosition(JumpArcPoint(from_, to_, power_, count_, u) + change * loops);
            break;
        case TweenKind::LocalJump:
            t.SetLocalPosition(JumpArcPoint(from_, to_, power_, count_, u) + change * loops);
            break;
        case TweenKind::PunchScale:
            // Punches take progress, not u, because PunchOffset is given ease_ and would otherwise
            // work on time already eased. They ignore loops, so Incremental plays like Restart.
            t.SetLocalScale(from_ + PunchOffset(to_, count_, power_, ease_, progress));
            break;
        case TweenKind::PunchRotation:
            t.SetLocalEulerAngles(from_ + PunchOffset(to_, count_, power_, ease_, progress));
            break;
        case TweenKind::Rotate:
        case TweenKind::LocalRotate: {
            const Quat q = rotateMode_ == RotateMode::LocalAxisAdd
                               ? fromRotation_ * Quat::Euler(to_ * (u + loops))
                               : Quat::Euler(from_ + change * (u + loops));
            if (kind_ == TweenKind::Rotate)
                t.SetRotation(q);
            else
                t.SetLocalRotation(q);
            break;
        }
        case TweenKind::LookAt:
            // Unclamped, so an easing that goes past 1 also turns past the goal and comes back.
            // loops is unused, so Incremental repeats the same turn.
            t.SetRotation(Quat::SlerpUnclamped(fromRotation_, toRotation_, u));
            break;
        case TweenKind::Move:
        case TweenKind::LocalMove:
        case TweenKind::Scale:
        case TweenKind::Float:
            break;  // handled by the callers
    }
}

}  // namespace sf
