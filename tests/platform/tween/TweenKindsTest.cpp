// Each kind of tween against hand-computed values at a few times (linear
// timelines unless the default easing is the point).
#include <vector>

#include "tests/platform/tween/TweenFixture.h"

namespace sf {
namespace {

using TweenKinds = TweenFixture;

TEST_F(TweenKinds, MoveUsesOutQuadUnlessAnEasingIsNamed) {
    SceneObject* a = Make("a");
    SceneObject* b = Make("b");
    Tweens::Move(a, {8, 0, -4}, 1.0f);
    Tweens::Move(b, {8, 0, -4}, 1.0f)->SetEase(Ease::Linear);
    Step(0.25f);  // out-quad(¼) = 7/16
    EXPECT_TRUE(Near(a->position(), {3.5f, 0, -1.75f}));
    EXPECT_TRUE(Near(b->position(), {2, 0, -1}));
    Step(0.25f);  // out-quad(½) = ¾
    EXPECT_TRUE(Near(a->position(), {6, 0, -3}));
    Play(2);
    EXPECT_EQ(a->position(), (Vec3{8, 0, -4}));
    EXPECT_EQ(b->position(), (Vec3{8, 0, -4}));
}

// The default easing belongs to one world's system: another world keeps
// out-quad, and a tween keeps the easing it started with.
TEST_F(TweenKinds, DefaultEasingIsASettingOfTheSystem) {
    Engine other(std::make_unique<HeadlessClock>(0.25));
    TweenSystem& otherTweens = other.Install<TweenSystem>();
    tweens.SetDefaultEase(Ease::Linear);
    SceneObject* o = Make("o");
    SceneObject* p = other.ActiveScene().CreateObject("p");
    Tweens::Move(o, {4, 0, 0}, 1.0f);
    Tweens::Move(p, {4, 0, 0}, 1.0f);
    tweens.SetDefaultEase(Ease::InQuad);
    Step(0.25f);
    other.Tick();
    EXPECT_TRUE(Near(o->position(), {1, 0, 0}));
    EXPECT_TRUE(Near(p->position(), {1.75f, 0, 0}));  // out-quad(¼) = 7/16
    EXPECT_EQ(otherTweens.DefaultEase(), Ease::OutQuad);
}

TEST_F(TweenKinds, WorldAndLocalMovesUnderATurnedScaledParent) {
    SceneObject* parent = Make("parent", {10, 0, 0});
    parent->SetRotation(Quat::Euler(0, 90, 0));  // local +Z points along world +X
    parent->SetLocalScale({2, 2, 2});
    SceneObject* world = Make("world", {}, parent);
    SceneObject* local = Make("local", {}, parent);
    Tweens::Move(world, {10, 4, 0}, 0.5f)->SetEase(Ease::Linear);
    Tweens::LocalMove(local, {0, 0, 1}, 0.5f)->SetEase(Ease::Linear);
    Step(0.25f);
    EXPECT_TRUE(Near(world->position(), {10, 2, 0}));
    EXPECT_TRUE(Near(local->localPosition(), {0, 0, 0.5f}));
    Step(0.25f);
    EXPECT_TRUE(Near(world->position(), {10, 4, 0}));
    EXPECT_TRUE(Near(local->position(), {12, 0, 0}));
}

TEST_F(TweenKinds, ScaleAndHeightOnlyTweensLeaveOtherAxesFree) {
    SceneObject* item = Make("item");
    SceneObject* bubble = Make("bubble", {3, 1, 3});
    SceneObject* pointer = Make("pointer", {5, 0, 5});
    Tweens::Scale(item, 0.7f, 0.5f)->SetEase(Ease::Linear);
    Tweens::ScaleY(bubble, 0, 0.5f)->SetEase(Ease::Linear);
    Tweens::LocalMoveY(pointer, 1, 0.5f)->SetEase(Ease::Linear);
    bubble->SetLocalScale({2, 1, 2});
    Step(0.25f);
    EXPECT_TRUE(Near(item->localScale(), {0.85f, 0.85f, 0.85f}));
    EXPECT_TRUE(Near(bubble->localScale(), {2, 0.5f, 2}));
    pointer->SetLocalPosition({7, pointer->localPosition().y, 7});  // someone else moves x, z
    Step(0.25f);
    EXPECT_TRUE(Near(item->localScale(), {0.7f, 0.7f, 0.7f}));
    EXPECT_TRUE(Near(bubble->localScale(), {2, 0, 2}));
    EXPECT_TRUE(Near(pointer->localPosition(), {7, 1, 7}));
}

struct RotateCase {
    const char* name;
    bool local;
    RotateMode mode;
    Vec3 start, end;
    Vec3 quarter, half, last;  // expected Euler angles at ¼, ½ and the end
};

TEST_F(TweenKinds, RotateModes) {
    // clang-format off
    const RotateCase cases[] = {
        // Fast: 350 -> 10 is +20 the short way.
        {"fast", false, RotateMode::Fast, {0, 350, 0}, {0, 10, 0},
         {0, 355, 0}, {0, 0, 0}, {0, 10, 0}},
        {"fast negative", true, RotateMode::Fast, {0, 10, 0}, {0, -30, 0},
         {0, 0, 0}, {0, -10, 0}, {0, -30, 0}},
        // Beyond 360: the raw difference, 350 -> 10 goes back 340.
        {"beyond", false, RotateMode::Beyond360, {0, 350, 0}, {0, 10, 0},
         {0, 265, 0}, {0, 180, 0}, {0, 10, 0}},
        // A full turn about Y.
        {"full turn", true, RotateMode::Beyond360, {0, 0, 0}, {0, 360, 0},
         {0, 90, 0}, {0, 180, 0}, {0, 0, 0}},
        // Local axis add: relative to the start, about the object's own axes.
        {"add", true, RotateMode::LocalAxisAdd, {0, 90, 0}, {0, 0, 360},
         {0, 90, 90}, {0, 90, 180}, {0, 90, 0}},
        {"add yaw", false, RotateMode::LocalAxisAdd, {0, 30, 0}, {0, 60, 0},
         {0, 45, 0}, {0, 60, 0}, {0, 90, 0}},
    };
    // clang-format on
    for (const RotateCase& c : cases) {
        SceneObject* o = Make(c.name);
        o->SetLocalEulerAngles(c.start);
        if (c.local)
            Tweens::LocalRotate(o, c.end, 1.0f, c.mode)->SetEase(Ease::Linear);
        else
            Tweens::Rotate(o, c.end, 1.0f, c.mode)->SetEase(Ease::Linear);
        Step(0.25f);
        EXPECT_TRUE(SameRotation(o->rotation(), c.quarter)) << c.name;
        Step(0.25f);
        EXPECT_TRUE(SameRotation(o->rotation(), c.half)) << c.name;
        Play(2);
        EXPECT_TRUE(SameRotation(o->rotation(), c.last)) << c.name;
        EXPECT_FALSE(Tweens::IsTweening(o)) << c.name;
    }
}

TEST_F(TweenKinds, WorldRotateUnderATurnedParent) {
    SceneObject* parent = Make("parent");
    parent->SetRotation(Quat::Euler(0, 90, 0));
    SceneObject* child = Make("child", {}, parent);
    Tweens::Rotate(child, {0, 0, 0}, 0.5f)->SetEase(Ease::Linear);
    Step(0.25f);
    EXPECT_TRUE(SameRotation(child->rotation(), {0, 45, 0}));
    Step(0.25f);
    EXPECT_TRUE(SameRotation(child->rotation(), {0, 0, 0}));
    EXPECT_TRUE(SameRotation(child->localRotation(), {0, -90, 0}));
}

TEST_F(TweenKinds, LookAtTurnsToFaceThePointSeenAtStart) {
    SceneObject* truck = Make("truck", {1, 0, 1});
    Tweens::LookAt(truck, {5, 0, 1}, 0.5f)->SetEase(Ease::Linear);
    Step(0.25f);
    EXPECT_TRUE(SameRotation(truck->rotation(), {0, 45, 0}));
    Step(0.25f);
    EXPECT_TRUE(SameRotation(truck->rotation(), {0, 90, 0}));
    EXPECT_TRUE(Near(truck->forward(), {1, 0, 0}));
}

TEST_F(TweenKinds, FloatFromToAndFromAGetter) {
    SceneObject* label = Make("label");
    std::vector<float> seen;
    Tweens::Float(label, 100, 0, 1.0f, [&](float v) { seen.push_back(v); })->SetEase(Ease::Linear);
    float zoom = 5;
    Tweens::Float(
        label, [&] { return zoom; }, [&](float v) { zoom = v; }, 9, 0.5f)
        ->SetEase(Ease::Linear)
        ->SetDelay(0.375f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(zoom, 5);
    zoom = 7;                               // changed during the delay: the tween starts from here
    const float zooms[] = {7.5f, 8.5f, 9};  // 0.125 s, 0.375 s, past the end
    for (float z : zooms) {
        Step(0.25f);
        EXPECT_FLOAT_EQ(zoom, z);
    }
    EXPECT_EQ(seen, (std::vector<float>{75, 50, 25, 0}));
    EXPECT_FALSE(Tweens::IsTweening(label));
}

// The settings switch: a UI knob's anchored x driven through a setter,
// owned by the knob so that killing its tweens stops it.
TEST_F(TweenKinds, FloatOwnedByATargetStopsWithIt) {
    SceneObject* knob = Make("knob");
    float anchoredX = -1;
    Tweens::Float(knob, anchoredX, -90, 0.5f, [&](float v) {
        anchoredX = v;
    })->SetEase(Ease::Linear);
    Step(0.25f);
    EXPECT_FLOAT_EQ(anchoredX, -45.5f);
    EXPECT_TRUE(Tweens::IsTweening(knob));
    EXPECT_EQ(Tweens::Kill(knob), 1);
    Step(0.25f);
    EXPECT_FLOAT_EQ(anchoredX, -45.5f);
}

}  // namespace
}  // namespace sf
