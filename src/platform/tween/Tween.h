#pragma once
// One value animation: what it drives (its kind, target and values) and how
// it plays (duration, delay, easing, loops, time source, completion call).
//
// Tweens live in their world's TweenSystem pool and are recycled once they
// end, so keep a TweenHandle across frames, never a Tween*. A Tween* is fine
// for the fluent set-up right after creation:
//   Tweens::Move(box, end, 0.5f)->SetEase(Ease::OutBack)->SetDelay(0.2f)
//       ->SetLoops(2, LoopType::Yoyo)->OnComplete([this] { Landed(); });
// Setters on a tween that has ended do nothing.
//
// Timing: the delay runs once, before the first loop. The start value is
// read when the delay is over, in the frame the tween first moves, so a
// target moved during the delay starts from its new place. The completion
// call comes once, after the last loop; never for endless loops, nor when
// the tween is killed without completing or its target is destroyed.
#include <cstdint>
#include <functional>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/tween/Ease.h"

namespace sf {

struct HandleSlot;
class Object;
class SceneObject;
class TweenSystem;

// How a tween repeats: from the start again; back and forth (odd loops play
// the same curve backwards); or onwards, each loop adding the change again.
enum class LoopType { Restart, Yoyo, Incremental };

// How rotation tweens reach their end angles (Euler degrees):
//   Fast          each axis the short way round (at most 180 degrees)
//   Beyond360     the raw difference per axis, so 0 -> 360 is a full turn
//   LocalAxisAdd  the end is a turn added about the target's own axes
enum class RotateMode { Fast, Beyond360, LocalAxisAdd };

enum class TweenKind : uint8_t {
    Move,
    LocalMove,
    Jump,
    LocalJump,
    Scale,
    PunchScale,
    PunchRotation,
    Rotate,
    LocalRotate,
    LookAt,
    Float,
};

class Tween {
public:
    Tween* SetEase(Ease ease);
    Tween* SetDelay(float seconds);
    // Plays `loops` times (0 and 1: once; negative: forever).
    Tween* SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: runs on unscaled time, so it keeps playing at time scale 0.
    Tween* SetUpdate(bool unscaledTime);
    Tween* OnComplete(std::function<void()> callback);
    Tween* Pause();
    Tween* Play();

    // Still running (waiting for its delay counts, paused counts).
    bool IsActive() const { return live_; }
    // Running and not paused.
    bool IsPlaying() const { return live_ && !paused_; }
    // Ends the tween. complete = true first jumps to the end value and
    // makes the completion call (an endless tween just stops).
    void Kill(bool complete = false);

    TweenKind kind() const { return kind_; }
    float duration() const { return duration_; }

private:
    friend class TweenSystem;
    friend class TweenHandle;
    friend class Tweens;

    Tween() = default;
    void Prepare(TweenKind kind, float duration, Ease ease);
    // The target (object or owner), or null when it is destroyed or none.
    Object* Target() const;

    enum class StepResult { Playing, TargetGone, Finished };
    // One frame: waits out the delay, begins, advances and writes the value.
    StepResult Step(float seconds);
    // Counts down the delay; once it is over, begins and leaves in `seconds`
    // the time left to play. true when the tween is ready to play.
    bool WaitOrBegin(Object* target, float& seconds);
    // Reads start values from the target (once, when the delay is over).
    void Begin(Object* target);
    // Adds playing time; true when the last loop has just ended.
    bool Advance(float seconds);
    bool PassLoopEnd();
    // Jumps to the state after the last loop.
    void SkipToEnd();
    // Writes the value for the current loop and time into the target.
    void Apply(Object* target);
    void ApplyTransform(SceneObject& t, float u, float progress, float loops);
    // Jumps, punches and rotations.
    void ApplyShaped(SceneObject& t, float u, float progress, float loops);
    // The value to write: y-only tweens keep x and z of current().
    template <class Current>
    Vec3 Axes(Current current, Vec3 value) const {
        if (!onlyY_) return value;
        const Vec3 c = current();
        return {c.x, value.y, c.z};
    }
    bool Endless() const { return loops_ < 0; }

    // ---- hot: read every frame ----
    TweenKind kind_ = TweenKind::Move;
    Ease ease_ = Ease::OutQuad;
    LoopType loopType_ = LoopType::Restart;
    RotateMode rotateMode_ = RotateMode::Fast;
    bool live_ = false;
    bool begun_ = false;
    bool paused_ = false;
    bool unscaled_ = false;
    bool hasTarget_ = false;
    int loops_ = 1;
    int loop_ = 0;         // index of the loop playing now
    float loopTime_ = 0;   // seconds into the current loop
    float duration_ = 0;   // of one loop
    float perSecond_ = 0;  // 1 / duration_ (0 for no duration)
    float delayLeft_ = 0;
    // The target's handle slot and the generation it had: reads as gone
    // once the target is destroyed, with one compare and no table lookup.
    uint32_t targetGeneration_ = 0;
    HandleSlot* targetSlot_ = nullptr;
    Vec3 from_, to_;  // start and end (or punch vector, look-at point, turn)
    Quat fromRotation_, toRotation_;
    float power_ = 0;     // jump height, punch elasticity
    int count_ = 1;       // jumps, punch segments
    bool onlyY_ = false;  // moves and scales: leave x and z to others

    // ---- pool bookkeeping ----
    TweenSystem* system_ = nullptr;  // the pool this record belongs to
    uint32_t generation_ = 1;
    uint32_t nextFree_ = 0;

    // ---- cold ----
    std::function<void()> onComplete_;
    std::function<void(float)> setter_;
    std::function<float()> getter_;
};

}  // namespace sf
