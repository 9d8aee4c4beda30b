// Tweens belong to one world: two engines side by side each run, count and
// kill only their own, also where objects of both worlds carry the same
// handle number, and two engines on two threads play out exactly as one
// alone does.
#include <thread>
#include <vector>

#include "tests/platform/support/SideBySide.h"
#include "tests/platform/tween/TweenFixture.h"

namespace sf {
namespace {

class TweenWorlds : public TweenFixture {
protected:
    TweenWorlds()
        : other(std::make_unique<HeadlessClock>(0.25)), otherTweens(other.Install<TweenSystem>()) {}

    Engine other;
    TweenSystem& otherTweens;
};

TEST_F(TweenWorlds, EachWorldRunsCountsAndKillsOnlyItsOwn) {
    SceneObject* a = Make("a");
    SceneObject* b = other.ActiveScene().CreateObject("b");
    ASSERT_EQ(a->HandleIndex(), b->HandleIndex());  // the same number in two worlds
    ASSERT_EQ(a->HandleGeneration(), b->HandleGeneration());
    TweenHandle ha = Tweens::Move(a, {4, 0, 0}, 1.0f)->SetEase(Ease::Linear);
    TweenHandle hb = Tweens::Move(b, {4, 0, 0}, 1.0f)->SetEase(Ease::Linear);
    Tweens::Scale(b, 2, 1.0f);
    EXPECT_EQ(tweens.ActiveCount(), 1);
    EXPECT_EQ(otherTweens.ActiveCount(), 2);

    Step(0.25f);  // this world's frame only
    EXPECT_TRUE(Near(a->position(), {1, 0, 0}));
    EXPECT_EQ(b->position(), Vec3::Zero());
    other.Run(2);
    EXPECT_TRUE(Near(a->position(), {1, 0, 0}));
    EXPECT_TRUE(Near(b->position(), {2, 0, 0}));

    EXPECT_EQ(Tweens::Kill(a), 1);
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_TRUE(Tweens::IsTweening(b));
    EXPECT_FALSE(ha.IsActive());
    EXPECT_TRUE(hb.IsActive());
    EXPECT_EQ(otherTweens.Kill(a), 0);  // asked of the wrong world: names nothing there
    EXPECT_EQ(otherTweens.ActiveCount(), 2);
    other.Run(2);
    EXPECT_TRUE(Near(b->position(), {4, 0, 0}));
    EXPECT_EQ(otherTweens.ActiveCount(), 0);
}

// A handle kills its own tween, wherever it is used from.
TEST_F(TweenWorlds, HandlesReachTheirOwnWorldsTween) {
    SceneObject* a = Make("a");
    SceneObject* b = other.ActiveScene().CreateObject("b");
    bool aDone = false, bDone = false;
    TweenHandle ha = Tweens::Move(a, {4, 0, 0}, 1.0f)->OnComplete([&] { aDone = true; });
    TweenHandle hb = Tweens::Move(b, {4, 0, 0}, 1.0f)->OnComplete([&] { bDone = true; });
    hb.Kill(true);
    EXPECT_EQ(b->position(), (Vec3{4, 0, 0}));
    EXPECT_TRUE(bDone);
    EXPECT_TRUE(ha.IsActive());
    EXPECT_FALSE(aDone);
    EXPECT_EQ(a->position(), Vec3::Zero());
}

TEST(TweenWorldWithoutSystem, HasNoTweensToKillOrReport) {
    Engine engine;
    SceneObject* o = engine.ActiveScene().CreateObject("o");
    EXPECT_FALSE(engine.world().HasTweens());
    EXPECT_EQ(Tweens::Kill(o), 0);
    EXPECT_FALSE(Tweens::IsTweening(o));
}

// A busy little world: chained jumps, yoyo scales, float counters and
// kills from callbacks, for 3 s of 60 fps frames.
struct Outcome {
    std::vector<Vec3> positions, scales;
    float counted = 0;
    int landings = 0;
    bool operator==(const Outcome&) const = default;
};

Outcome PlayBusyWorld() {
    Engine engine(std::make_unique<HeadlessClock>(1 / 60.0));
    engine.Install<TweenSystem>();
    Outcome out;
    std::vector<SceneObject*> items;
    for (int i = 0; i < 60; ++i) {
        SceneObject* o = engine.ActiveScene().CreateObject("item");
        o->SetLocalPosition({static_cast<float>(i), 0, 0});
        items.push_back(o);
        const Vec3 shelf{static_cast<float>(i), 1, 2};
        Tweens::Jump(o, shelf, 2, 1, 0.4f + 0.01f * static_cast<float>(i))->OnComplete([o, &out] {
            ++out.landings;
            Tweens::Move(o, o->position() + Vec3{0, 0, 3}, 0.5f)->SetEase(Ease::InOutSine);
        });
        Tweens::Scale(o, 1.5f, 0.3f)->SetLoops(-1, LoopType::Yoyo);
        Tweens::Float(o, 0, 1, 0.7f, [&out](float v) { out.counted += v; })->SetDelay(0.1f);
    }
    engine.Run(90);
    for (size_t i = 0; i < items.size(); i += 2) Tweens::Kill(items[i]);
    engine.Run(90);
    for (SceneObject* o : items) {
        out.positions.push_back(o->position());
        out.scales.push_back(o->localScale());
    }
    return out;
}

TEST(TweenWorldsOnThreads, TwoWorldsOnTwoThreadsPlayAsOneAlone) {
    const Outcome alone = PlayBusyWorld();
    ASSERT_EQ(alone.landings, 60);
    const auto [first, second] = test::PlayOnTwoThreads(PlayBusyWorld);
    EXPECT_TRUE(first == alone);
    EXPECT_TRUE(second == alone);
}

}  // namespace
}  // namespace sf
