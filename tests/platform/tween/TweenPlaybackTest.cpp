// How tweens play: loops, delay and the late start value, completion,
// kill by target, dying with the target, time scale, stale handles, and
// callbacks that start, kill or destroy.
#include <vector>

#include "platform/scene/Component.h"
#include "tests/platform/tween/TweenFixture.h"

namespace sf {
namespace {

using TweenPlayback = TweenFixture;

// Frames last half a loop, so the odd entries of expectedX fall mid-loop and the even ones on a
// loop boundary, which is where the loop types differ.
struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    float expectedX[8];     // every 0.25 s of a 0..4 move lasting 0.5 s per loop
    int completeAfterStep;  // 1-based step with the completion call; 0: never
};

TEST_F(TweenPlayback, LoopTypesAndCompletionAfterTheLastLoop) {
    // On an inner boundary Restart already shows the next loop's start: three loops read 2, 0, 2,
    // 0, 2, and only the last loop's end holds 4. Yoyo ends where its last pass ends, so two loops
    // finish at 0 and three at 4. Incremental shifts each loop by the whole distance, so two loops
    // reach 8.
    const LoopCase cases[] = {
        {"once", 1, LoopType::Restart, {2, 4, 4, 4, 4, 4, 4, 4}, 2},
        {"restart", 3, LoopType::Restart, {2, 0, 2, 0, 2, 4, 4, 4}, 6},
        {"yoyo", 2, LoopType::Yoyo, {2, 4, 2, 0, 0, 0, 0, 0}, 4},
        {"yoyo odd", 3, LoopType::Yoyo, {2, 4, 2, 0, 2, 4, 4, 4}, 6},
        {"incremental", 2, LoopType::Incremental, {2, 4, 6, 8, 8, 8, 8, 8}, 4},
        {"forever", -1, LoopType::Yoyo, {2, 4, 2, 0, 2, 4, 2, 0}, 0},
    };
    for (const LoopCase& c : cases) {
        SceneObject* o = Make(c.name);
        int completions = 0;
        int completedAt = 0;
        TweenHandle h = Tweens::Move(o, {4, 0, 0}, 0.5f)
                            ->SetEase(Ease::Linear)
                            ->SetLoops(c.loops, c.type)
                            ->OnComplete([&] { ++completions; });
        for (int i = 0; i < 8; ++i) {
            Step(0.25f);
            // Latches the first step after which the callback has run; i + 1 matches the 1-based
            // completeAfterStep.
            if (completions == 1 && completedAt == 0) completedAt = i + 1;
            EXPECT_NEAR(o->position().x, c.expectedX[i], 1e-5f) << c.name << " step " << i + 1;
        }
        EXPECT_EQ(completedAt, c.completeAfterStep) << c.name;
        // Steps after the end are counted too, so a second completion call would show here.
        EXPECT_EQ(completions, c.completeAfterStep ? 1 : 0) << c.name;
        EXPECT_EQ(h.IsActive(), c.completeAfterStep == 0) << c.name;
        // Needed for the endless case, whose tween would otherwise outlive this iteration's locals
        // that its callback refers to. For the finished cases the handle is already inactive.
        h.Kill();
    }
}

TEST_F(TweenPlayback, YoyoPlaysTheSameCurveBackwards) {
    SceneObject* o = Make("o");
    Tweens::Move(o, {16, 0, 0}, 1.0f)->SetLoops(2, LoopType::Yoyo);  // out-quad
    Step(0.25f);
    const float out = o->position().x;
    EXPECT_FLOAT_EQ(out, 7);  // 16 · 7/16
    // Brings the time to 1.5 s, and the next step to 1.75 s. Mirrored time gives out-quad(1 - ¾) =
    // 7/16, so x is 7 again. Easing the way back afresh would give 16 · (1 - 15/16) = 1 instead.
    Play(5);
    Step(0.25f);  // ¾ into the way back: the curve at ¼
    EXPECT_FLOAT_EQ(o->position().x, out);
}

TEST_F(TweenPlayback, StartValueIsReadWhenTheDelayEnds) {
    SceneObject* o = Make("box", {0, 0, 0});
    Tweens::Move(o, {10, 0, 0}, 1.0f)->SetEase(Ease::Linear)->SetDelay(0.5f);
    Step(0.25f);
    o->SetPosition({4, 0, 0});  // moved while the tween waits
    Step(0.25f);                // the delay ends exactly: starts here, no time left over
    EXPECT_TRUE(Near(o->position(), {4, 0, 0}));
    // A quarter of the way from 4 to 10 is 4 + 6 · ¼ = 5.5. A start value captured when the tween
    // was created would give 2.5.
    Step(0.25f);
    EXPECT_TRUE(Near(o->position(), {5.5f, 0, 0}));
}

TEST_F(TweenPlayback, TimeLeftOverFromTheDelayCounts) {
    SceneObject* o = Make("o");
    Tweens::Move(o, {10, 0, 0}, 1.0f)->SetEase(Ease::Linear)->SetDelay(0.3f);
    Step(0.25f);
    EXPECT_EQ(o->position(), Vec3::Zero());
    // Now 0.5 s have passed, 0.2 s more than the delay, so the move is at 10 · 0.2 = 2. Dropping
    // the remainder would leave it at 0 in this frame.
    Step(0.25f);
    EXPECT_TRUE(Near(o->position(), {2, 0, 0}));
}

TEST_F(TweenPlayback, KillCompletingJumpsToTheEndAndCallsBack) {
    SceneObject* a = Make("a");
    SceneObject* b = Make("b");
    int doneA = 0, doneB = 0;
    TweenHandle ha = Tweens::Move(a, {4, 0, 0}, 1.0f)->OnComplete([&] { ++doneA; });
    TweenHandle hb =
        Tweens::Move(b, {4, 0, 0}, 1.0f)->SetLoops(3, LoopType::Yoyo)->SetDelay(1)->OnComplete([&] {
            ++doneB;
        });
    Step(0.25f);
    // Partway, at 4 · 7/16 = 1.75: a plain Kill has to leave the object exactly here, neither
    // finished nor put back.
    const Vec3 heldA = a->position();
    ha.Kill();
    hb.Kill(true);  // not begun yet: reads its start, ends where 3 yoyo loops end
    // One more second is a full duration of the first move and outlasts the rest of the second
    // one's delay, so a tween that survived its kill would shift these positions.
    Play(4);
    EXPECT_EQ(a->position(), heldA);
    EXPECT_EQ(b->position(), (Vec3{4, 0, 0}));
    EXPECT_EQ(doneA, 0);
    EXPECT_EQ(doneB, 1);
}

TEST_F(TweenPlayback, KillByTargetEndsItsTweensWithoutCompletion) {
    SceneObject* buyPoint = Make("buyPoint");
    SceneObject* other = Make("other");
    int completions = 0;
    auto count = [&] { ++completions; };
    Tweens::Scale(buyPoint, {1.4f, 1, 1.4f}, 0.5f)->OnComplete(count);
    Tweens::Move(buyPoint, {1, 0, 0}, 0.5f)->SetDelay(1)->OnComplete(count);
    TweenHandle keep = Tweens::Move(other, {1, 0, 0}, 0.5f)->OnComplete(count);
    Step(0.25f);
    EXPECT_TRUE(Tweens::IsTweening(buyPoint));
    // Counts both the scale in progress and the move still waiting out its delay; a waiting tween
    // belongs to its target from the moment it is created.
    EXPECT_EQ(Tweens::Kill(buyPoint), 2);
    EXPECT_FALSE(Tweens::IsTweening(buyPoint));
    EXPECT_EQ(Tweens::Kill(buyPoint), 0);
    // Two seconds, longer than the killed move's 1 s delay plus 0.5 s run, so a completion that
    // was merely postponed would still be counted.
    Play(8);
    EXPECT_EQ(completions, 1);  // only the other object's
    EXPECT_FALSE(keep.IsActive());
}

// A component as tween target, so that it can be destroyed while the object carrying it lives on.
class Counter : public Component {
public:
    float value = 0;
};

TEST_F(TweenPlayback, TweenOfADestroyedTargetDiesQuietly) {
    SceneObject* note = Make("note");
    SceneObject* label = Make("label");
    auto* counter = label->AddComponent<Counter>();
    int completions = 0;
    int sets = 0;
    TweenHandle jump =
        Tweens::Jump(note, {0, 0, 5}, 4, 1, 1.0f)->OnComplete([&] { ++completions; });
    // The setter holds a plain pointer to the component, so it must not be called once the
    // component is gone; ownership by the counter is what stops it.
    TweenHandle count = Tweens::Float(counter, 0, 10, 1.0f, [&](float v) {
                            ++sets;
                            counter->value = v;
                        })->OnComplete([&] { ++completions; });
    Step(0.25f);
    engine.ActiveScene().Destroy(note);
    Component::Destroy(counter);
    Step(0.25f);  // destroys take effect at the end of this frame
    // Read after the frame in which the destroys take effect, because the setter may still run
    // during that frame. From here on the number must stay fixed.
    const int setsBefore = sets;
    Play(4);
    EXPECT_FALSE(jump.IsActive());
    EXPECT_FALSE(count.IsActive());
    EXPECT_EQ(sets, setsBefore);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenPlayback, InactiveTargetKeepsTweening) {
    SceneObject* panel = Make("panel");
    panel->SetActive(false);
    bool done = false;
    Tweens::Scale(panel, 2, 0.5f)->OnComplete([&] { done = true; });
    Play(2);
    EXPECT_TRUE(done);
    EXPECT_EQ(panel->localScale(), (Vec3{2, 2, 2}));
}

TEST_F(TweenPlayback, OnlyUnscaledTweensPlayAtTimeScaleZero) {
    SceneObject* scaled = Make("scaled");
    SceneObject* unscaled = Make("unscaled");
    Tweens::Move(scaled, {4, 0, 0}, 1.0f)->SetEase(Ease::Linear);
    Tweens::Move(unscaled, {4, 0, 0}, 1.0f)->SetEase(Ease::Linear)->SetUpdate(true);
    // At scale 0 two frames add 0.5 s to the unscaled tween alone, taking it to 4 · 0.5 = 2.
    engine.world().time.timeScale = 0;
    Play(2);
    EXPECT_EQ(scaled->position(), Vec3::Zero());
    EXPECT_TRUE(Near(unscaled->position(), {2, 0, 0}));
    // At half speed the next frame is worth 0.125 s to the scaled tween, 4 · 0.125 = 0.5, while
    // the unscaled one reaches 0.75 s and x = 3.
    engine.world().time.timeScale = 0.5f;
    Step(0.25f);
    EXPECT_TRUE(Near(scaled->position(), {0.5f, 0, 0}));
    EXPECT_TRUE(Near(unscaled->position(), {3, 0, 0}));
}

TEST_F(TweenPlayback, PausedTweensHoldTheirTime) {
    SceneObject* o = Make("o");
    TweenHandle h = Tweens::Move(o, {4, 0, 0}, 1.0f)->SetEase(Ease::Linear);
    Step(0.25f);
    h->Pause();
    // A paused tween still exists, so it counts as active though not as playing.
    EXPECT_TRUE(h.IsActive());
    EXPECT_FALSE(h.IsPlaying());
    // A full duration passes while paused. After Play the tween goes on from 0.25 s, so one more
    // frame gives 2, not the end value.
    Play(4);
    EXPECT_TRUE(Near(o->position(), {1, 0, 0}));
    h->Play();
    Step(0.25f);
    EXPECT_TRUE(Near(o->position(), {2, 0, 0}));
}

TEST_F(TweenPlayback, StaleHandleIsHarmlessAfterTheRecordIsReused) {
    SceneObject* o = Make("o");
    TweenHandle old = Tweens::Move(o, {1, 0, 0}, 0.25f);
    Play(2);  // ends; its record goes back to the pool
    ASSERT_FALSE(old.IsActive());
    bool newDone = false;
    // Same target and same kind of tween as before, so only the handle itself can tell the old
    // tween from the new one.
    TweenHandle fresh = Tweens::Move(o, {2, 0, 0}, 0.5f)->OnComplete([&] { newDone = true; });
    // Reaching the new tween would complete it at once, and the IsActive check on it below would
    // fail.
    old.Kill(true);
    // Calls chained on a stale handle must do nothing. If they got through, the 5 s delay or the
    // endless loops would keep the new tween from finishing in two frames, and its own completion
    // callback would be lost.
    old->SetDelay(5)->SetLoops(-1)->OnComplete([] { FAIL() << "stale handle reached a tween"; });
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_FALSE(TweenHandle(old->SetEase(Ease::InBack)).IsActive());
    EXPECT_TRUE(fresh.IsActive());
    Play(2);
    EXPECT_TRUE(newDone);
    EXPECT_EQ(o->position(), (Vec3{2, 0, 0}));
}

TEST_F(TweenPlayback, ZeroDurationEndsInItsFirstFrame) {
    SceneObject* o = Make("o");
    bool done = false;
    Tweens::Scale(o, 3, 0)->OnComplete([&] { done = true; });
    // With no duration there is no intermediate value: the first frame sets the end scale and
    // completes.
    Step(0.25f);
    EXPECT_TRUE(done);
    EXPECT_EQ(o->localScale(), (Vec3{3, 3, 3}));
}

// Completion calls that chain tweens, kill tweens still to run this frame,
// destroy their own target, and kill their own tween from a setter.
TEST_F(TweenPlayback, CallbacksMayStartKillAndDestroy) {
    Scene& scene = engine.ActiveScene();
    SceneObject* box = Make("box");
    SceneObject* victim = Make("victim");
    SceneObject* note = Make("note");
    bool victimDone = false;
    bool chainedDone = false;
    // Declared before the callback that captures it by reference, since it is assigned only after
    // that callback has been created.
    TweenHandle victimTween;
    Tweens::Move(box, {1, 0, 0}, 0.25f)->OnComplete([&] {
        victimTween.Kill();  // due this very frame, after this one
        // Started from inside a completion call, this tween does not advance in the same frame:
        // the box is still at (1, 0, 0) after the first step and covers the whole height in the
        // second.
        Tweens::Move(box, {1, 2, 0}, 0.25f)->SetEase(Ease::Linear)->OnComplete([&] {
            chainedDone = true;
        });
    });
    victimTween = Tweens::Move(victim, {1, 0, 0}, 0.25f)->OnComplete([&] { victimDone = true; });
    Tweens::Jump(note, {0, 0, 1}, 1, 1, 0.25f)->OnComplete([&] { scene.Destroy(note); });
    TweenHandle self;
    int selfSets = 0;
    // Kills its tween from within the tween's own setter. The tween lasts 1 s, so without the kill
    // the two steps would call the setter twice.
    self = tweens.Float(nullptr, 0, 1, 1.0f, [&](float) {
        ++selfSets;
        self.Kill();
    });
    Step(0.25f);
    EXPECT_FALSE(victimDone);
    EXPECT_EQ(victim->position(), Vec3::Zero());  // killed before it moved this frame
    EXPECT_TRUE(Near(box->position(), {1, 0, 0}));
    Step(0.25f);  // the chained tween starts from where the first ended
    EXPECT_TRUE(chainedDone);
    EXPECT_TRUE(Near(box->position(), {1, 2, 0}));
    EXPECT_EQ(scene.FindObject("note"), nullptr);
    EXPECT_EQ(selfSets, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

// Without a target the facade has no world to start in.
TEST_F(TweenPlayback, NullTargetGivesAnEmptyHandle) {
    int sets = 0;
    // Covers both forms of Float, with a fixed start and with a getter, because each takes the
    // target separately.
    const TweenHandle handles[] = {
        Tweens::Move(nullptr, {1, 0, 0}, 1),
        Tweens::Float(nullptr, 0, 1, 1, [&](float) { ++sets; }),
        Tweens::Float(
            nullptr, [] { return 0.0f; }, [&](float) { ++sets; }, 1, 1),
    };
    for (const TweenHandle& h : handles) {
        EXPECT_FALSE(h.IsActive());
        // An empty handle still accepts the whole chain of settings, so callers need no check
        // before using it.
        h->SetEase(Ease::Linear)->SetLoops(-1)->OnComplete([] {});
        h.Kill(true);
    }
    Play(2);
    EXPECT_EQ(sets, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0);
    EXPECT_EQ(Tweens::Kill(nullptr), 0);
    EXPECT_FALSE(Tweens::IsTweening(nullptr));
}

// An owner-less float tween, started on the system itself, plays out and
// ends only by itself or by its handle.
TEST_F(TweenPlayback, FloatWithoutOwnerRunsOnTheSystem) {
    std::vector<float> seen;
    bool done = false;
    TweenHandle h = tweens.Float(nullptr, 0, 8, 0.5f, [&](float v) { seen.push_back(v); })
                        ->SetEase(Ease::Linear)
                        ->OnComplete([&] { done = true; });
    Step(0.25f);
    EXPECT_TRUE(h.IsActive());
    Step(0.25f);
    // One call per frame, 8 · ½ and then exactly 8; the start value 0 is not reported.
    EXPECT_EQ(seen, (std::vector<float>{4, 8}));
    EXPECT_TRUE(done);
    EXPECT_FALSE(h.IsActive());
}

}  // namespace
}  // namespace sf
