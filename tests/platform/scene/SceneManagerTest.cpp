// Scene loading by name and build index, at frame end, sync and async.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "tests/platform/scene/Recorder.h"

namespace sf {
namespace {

// Drives an Engine frame by frame through scene loads and checks which scene ends up active. Setup
// empties the log shared through Recorder, since entries left by one test would show up in the
// next, and gives the scene manager a two-entry build list: index 0 is the two-recorder scene,
// index 1 the disabled one. LoadScene and LoadSceneAsync need ticks to take effect, while LoadNow
// answers at once with an error string that is empty on success.
class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseFixtureAssets(engine.world());
        Recorder::log.clear();
        engine.Scenes().SetBuildList({FixturePath("two_recorders.json"),
                                      FixturePath("disabled_recorder.json")});
    }
    Engine engine;
};

TEST_F(SceneManagerTest, RequestedLoadHappensAtTheEndOfTheFrame) {
    struct Loader : Component {
        void Update() override {
            if (!asked) world().scenes().LoadScene(1);
            asked = true;
        }
        bool asked = false;
    };
    engine.ActiveScene().CreateObject("l")->AddComponent<Loader>();
    engine.Tick();  // the request is made in Update and applied at frame end
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "DisabledRecorder");
    EXPECT_EQ(engine.Scenes().ActiveBuildIndex(), -1);  // build list holds file paths here
    // One entry means the new scene woke inside the same Tick and its recorder logged nothing
    // after Awake.
    EXPECT_EQ(Recorder::log, (std::vector<std::string>{"off:Awake"}));
}

TEST_F(SceneManagerTest, AsyncLoadReportsProgressThenCompletes) {
    auto op = engine.Scenes().LoadSceneAsync(0);
    float last = -1;
    int frames = 0;
    // The cap of 20 frames turns a load that never finishes into a failed check instead of a hang.
    while (!op->isDone && frames < 20) {
        EXPECT_GE(op->progress, last);
        last = op->progress;
        engine.Tick();
        ++frames;
    }
    EXPECT_TRUE(op->isDone);
    EXPECT_FALSE(op->failed);
    EXPECT_GT(frames, 1);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "TwoRecorders");
}

TEST_F(SceneManagerTest, BadIndexOrBrokenSceneKeepsTheCurrentScene) {
    const uint64_t before = engine.Scenes().loads();
    ASSERT_EQ(engine.Scenes().LoadNow(FixturePath("two_recorders.json")), "");
    EXPECT_EQ(engine.Scenes().loads(), before + 1);
    // Index 7 is past the two-entry list; it and the broken file are both asked for before a
    // single Tick.
    engine.Scenes().LoadScene(7);
    engine.Scenes().LoadScene(FixturePath("broken/unknown_type.json"));
    engine.Tick();
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "TwoRecorders");
    auto op = engine.Scenes().LoadSceneAsync(FixturePath("broken/unknown_ref.json"));
    engine.Run(5);
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(op->failed);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "TwoRecorders");
    EXPECT_EQ(engine.Scenes().loads(), before + 1) << "a failed load made no new scene";
}

}  // namespace
}  // namespace sf
