// A particle burst plays for its duration; detached on play it stays where
// it was played while its former parent moves on or goes away.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Scene.h"

namespace sf {
namespace {

class ParticleEffectTest : public ::testing::TestWithParam<bool> {
protected:
    // Mover at (5,0,0) with the effect one unit above it.
    ParticleEffect* MakeOnParent(bool detach) {
        parent = scene().CreateObject("Mover");
        parent->SetPosition({5, 0, 0});
        SceneObject* o = scene().CreateObject("Burst", parent);
        o->SetLocalPosition({0, 1, 0});
        auto* fx = o->AddComponent<ParticleEffect>();
        fx->detachOnPlay = detach;
        return fx;
    }
    Scene& scene() { return engine.ActiveScene(); }
    Engine engine;
    SceneObject* parent = nullptr;
};

TEST_P(ParticleEffectTest, DetachOnPlayKeepsTheBurstWhereItWasPlayed) {
    const bool detach = GetParam();
    ParticleEffect* fx = MakeOnParent(detach);
    Ref<ParticleEffect> ref = fx;
    engine.Tick();
    fx->Play();
    parent->SetPosition({50, 0, 0});
    EXPECT_EQ(fx->transform()->parent() == nullptr, detach);
    EXPECT_TRUE(Vec3::Approx(fx->transform()->position(), detach ? Vec3{5, 1, 0} : Vec3{50, 1, 0}));
    parent->SetActive(false);
    EXPECT_EQ(fx->isPlaying(), detach);
    Component::Destroy(parent);
    engine.Tick();
    EXPECT_EQ(ref.Get() != nullptr, detach);
    if (detach) {
        EXPECT_TRUE(ref->isPlaying());
    }
}

INSTANTIATE_TEST_SUITE_P(DetachOrNot, ParticleEffectTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Detached" : "Attached"; });

TEST(ParticleEffectTimeTest, PlaysForItsDurationOfGameTime) {
    Engine engine;
    auto* fx = engine.ActiveScene().CreateObject("Burst")->AddComponent<ParticleEffect>();
    fx->duration = 0.5f;
    EXPECT_FALSE(fx->isPlaying());
    engine.Tick();
    fx->Play();
    engine.RunFor(0.45);
    EXPECT_TRUE(fx->isPlaying());
    engine.RunFor(0.1);
    EXPECT_FALSE(fx->isPlaying());
    fx->loop = true;
    fx->Play();
    engine.RunFor(3);
    EXPECT_TRUE(fx->isPlaying());
    fx->Stop();
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_EQ(fx->playCount(), 2);
}

// An effect runs on its own world's clock: another game ticking in the same
// process neither ages nor ends it.
TEST(ParticleEffectTimeTest, ReadsTheTimeOfItsOwnWorld) {
    Engine mine;
    Engine other;
    auto* fx = mine.ActiveScene().CreateObject("Burst")->AddComponent<ParticleEffect>();
    fx->duration = 0.5f;
    mine.Tick();
    fx->Play();
    other.RunFor(2);
    EXPECT_FLOAT_EQ(fx->elapsed(), 0);
    EXPECT_TRUE(fx->isPlaying());
    mine.RunFor(0.6);
    EXPECT_FALSE(fx->isPlaying());
}

}  // namespace
}  // namespace sf
