// Jump arcs through the frame loop: hand-computed points along the arc,
// the peak height, several hops, and local jumps under a parent.
#include <cmath>

#include "tests/platform/tween/TweenFixture.h"

namespace sf {
namespace {

using JumpTween = TweenFixture;

// Linear timeline, start (0,0,0), end (4,2,0), power 3, one jump, 1 s:
// x = 4u; y = 4·3·u(1−u) + 2·(1 − (1−u)²).
TEST_F(JumpTween, FollowsTheArcFormula) {
    SceneObject* o = Make("item");
    Tweens::Jump(o, {4, 2, 0}, 3, 1, 1.0f)->SetEase(Ease::Linear);
    const Vec3 expected[] = {{1, 3.125f, 0}, {2, 4.5f, 0}, {3, 4.125f, 0}, {4, 2, 0}};
    for (const Vec3& e : expected) {
        Step(0.25f);
        EXPECT_TRUE(Near(o->position(), e));
    }
    EXPECT_FALSE(Tweens::IsTweening(o));
}

// With a level landing the peak is exactly `power` above the start: at
// u = ½, which the default out-quad timeline reaches at t = (1 − √½)·D.
TEST_F(JumpTween, PeakIsThePowerAboveTheBaseline) {
    struct Case {
        bool defaultEase;
        float peakTime;
    };
    const Case cases[] = {{false, 0.25f}, {true, 0.5f * (1 - std::sqrt(0.5f))}};
    for (const Case& c : cases) {
        SceneObject* o = Make("item", {1, 2, 3});
        TweenHandle h = Tweens::Jump(o, {5, 2, 3}, 1.5f, 1, 0.5f);
        if (!c.defaultEase) h->SetEase(Ease::Linear);
        Step(c.peakTime);
        EXPECT_TRUE(Near(o->position(), {3, 3.5f, 3})) << "default ease: " << c.defaultEase;
        // Just before and after the peak the item is lower.
        Step(0.01f);
        EXPECT_LT(o->position().y, 3.5f);
        h.Kill();
    }
}

TEST_F(JumpTween, SeveralJumpsLandBetweenHops) {
    SceneObject* o = Make("item");
    Tweens::Jump(o, {8, 0, 0}, 2, 2, 1.0f)->SetEase(Ease::Linear);
    const Vec3 expected[] = {{2, 2, 0}, {4, 0, 0}, {6, 2, 0}, {8, 0, 0}};
    for (const Vec3& e : expected) {
        Step(0.25f);
        EXPECT_TRUE(Near(o->position(), e));
    }
}

TEST_F(JumpTween, LocalJumpWorksInTheParentsSpace) {
    SceneObject* carrier = Make("carrier", {10, 0, 0});
    carrier->SetLocalScale({2, 2, 2});
    SceneObject* item = Make("item", {0, 0, 0}, carrier);
    Tweens::Jump(item, {0, 1, 2}, 1, 1, 0.5f, true)->SetEase(Ease::Linear);
    Step(0.25f);  // u = ½: z = 1, y = 1 + 1·¾
    EXPECT_TRUE(Near(item->localPosition(), {0, 1.75f, 1}));
    Step(0.25f);
    EXPECT_TRUE(Near(item->localPosition(), {0, 1, 2}));
    EXPECT_TRUE(Near(item->position(), {10, 2, 4}));
}

TEST_F(JumpTween, EndIsFixedWhenTheTweenStarts) {
    SceneObject* place = Make("place", {4, 0, 0});
    SceneObject* o = Make("item");
    Tweens::Jump(o, place->position(), 1, 1, 0.5f);
    place->SetPosition({100, 0, 0});
    Play(2);
    EXPECT_TRUE(Near(o->position(), {4, 0, 0}));
}

}  // namespace
}  // namespace sf
