// Fixed steps per frame and the frame-time cap, through Engine::Tick.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/scene/Scene.h"

namespace sf {
namespace {

// Reads deltaTime from inside FixedUpdate, where it must be the fixed step of 0.02 s and not the
// length of the frame.
class FixedCounter : public Component {
public:
    int steps = 0;
    float lastDelta = 0;
    void FixedUpdate() override {
        ++steps;
        lastDelta = world().time.deltaTime;
    }
};

struct StepCase {
    const char* name;
    double frameSeconds;
    float timeScale;
    int frames;
    int expectedSteps;
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class FixedStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(FixedStepTest, StepsMatchAccumulatedScaledTime) {
    const StepCase c = GetParam();
    auto clock = std::make_unique<HeadlessClock>(c.frameSeconds);
    Engine engine(std::move(clock));
    engine.world().time.timeScale = c.timeScale;
    auto* counter = engine.ActiveScene().CreateObject("c")->AddComponent<FixedCounter>();
    engine.Tick();  // Start; the counter then sees every later step
    // Drops any step taken during the first tick, so the count covers just the c.frames ticks that
    // follow.
    counter->steps = 0;
    engine.Run(c.frames);
    EXPECT_EQ(counter->steps, c.expectedSteps);
    // Without a step, lastDelta still holds its initial 0 and there is nothing to compare.
    if (c.expectedSteps > 0) {
        EXPECT_FLOAT_EQ(counter->lastDelta, 0.02f);
    }
}

// Expected steps are frames × capped frame time × scale / 0.02. HalfSpeed gives 60 × 1/60 × 0.5 =
// 0.5 s, hence 25 steps. LongFramesCapped gives 3 × 1/3 = 1 s, hence 50, where uncapped frames
// would give 150.
INSTANTIATE_TEST_SUITE_P(
    Table, FixedStepTest,
    ::testing::Values(StepCase{"SixtyFps", 1.0 / 60, 1, 60, 50},  // 50 steps a second
                      StepCase{"OneStepAFrame", 0.02, 1, 10, 10},
                      StepCase{"TwentyFps", 0.05, 1, 10, 25},  // 2.5 a frame on average
                      StepCase{"HalfSpeed", 1.0 / 60, 0.5f, 60, 25},
                      StepCase{"Paused", 1.0 / 60, 0, 60, 0},  // no steps
                      StepCase{"LongFramesCapped", 1.0, 1, 3, 50}),  // each frame capped at 1/3 s
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameTime, CapAndScaledUnscaledTime) {
    Engine engine(std::make_unique<HeadlessClock>(1.0));
    engine.world().time.timeScale = 2;
    engine.Tick();
    EXPECT_FLOAT_EQ(engine.world().time.unscaledDeltaTime, 1.0f / 3.0f);
    // The cap applies before the scale: 1 s is cut to 1/3 s and then doubled to 2/3 s. Capping the
    // scaled value instead would give 1/3.
    EXPECT_FLOAT_EQ(engine.world().time.deltaTime, 2.0f / 3.0f);
    EXPECT_NEAR(engine.world().time.time, 2.0 / 3.0, 1e-6);
    EXPECT_NEAR(engine.world().time.unscaledTime, 1.0 / 3.0, 1e-6);
    EXPECT_EQ(engine.world().time.frameCount, 1u);
}

TEST(FrameTime, UpdateRunsAtTimeScaleZeroWithZeroDelta) {
    Engine engine;
    struct Probe : Component {
        int updates = 0;
        // Starts at -1 so that a final 0 can only have come from Update.
        float delta = -1;
        void Update() override {
            ++updates;
            delta = world().time.deltaTime;
        }
    };
    auto* p = engine.ActiveScene().CreateObject("p")->AddComponent<Probe>();
    engine.world().time.timeScale = 0;
    engine.Run(3);
    EXPECT_EQ(p->updates, 3);  // Start and the first Update share frame 1
    EXPECT_EQ(p->delta, 0.0f);
}

}  // namespace
}  // namespace sf
