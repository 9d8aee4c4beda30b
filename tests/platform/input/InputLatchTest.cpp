// Fed pointer and key events become per-frame state at the start of each
// frame, as seen from Update; taps shorter than a frame are never lost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Scene.h"

namespace sf {
namespace {

// What Update saw of the pointer, one letter per flag: D(own) H(eld) U(p).
class PointerProbe : public Component {
public:
    std::vector<std::string> frames;
    void Update() override {
        std::string s;
        s += Input::PointerWentDown(0) ? "D" : "-";
        s += Input::PointerHeld(0) ? "H" : "-";
        s += Input::PointerWentUp(0) ? "U" : "-";
        Vec2 p = Input::pointerPosition();
        s += " " + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
        frames.push_back(s);
    }
};

struct Feed {
    bool down;
    Vec2 at;
};

struct PointerCase {
    const char* name;
    std::vector<std::vector<Feed>> feedsBeforeFrame;  // one list per frame
    std::vector<std::string> seen;                    // what Update saw each frame
};

class PointerLatchTest : public ::testing::TestWithParam<PointerCase> {
protected:
    void SetUp() override {
        Input::Reset();
        engine.AddSystem(&InputSystem::Instance());
    }
    Engine engine;
};

TEST_P(PointerLatchTest, UpdateSeesOneTransitionPerFrame) {
    const PointerCase& c = GetParam();
    auto* probe = engine.ActiveScene().CreateObject("Probe")->AddComponent<PointerProbe>();
    engine.Tick();  // Start
    probe->frames.clear();
    for (const auto& feeds : c.feedsBeforeFrame) {
        for (const Feed& f : feeds) Input::FeedPointer(f.down, f.at);
        engine.Tick();
    }
    EXPECT_EQ(probe->frames, c.seen);
    EXPECT_EQ(Input::PendingCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, PointerLatchTest,
    ::testing::Values(
        PointerCase{"PressHoldMoveRelease",
                    {{{true, {10, 20}}}, {}, {{true, {30, 40}}}, {{false, {35, 45}}}, {}},
                    {"DH- 10,20", "-H- 10,20", "-H- 30,40", "--U 35,45", "--- 35,45"}},
        PointerCase{"TapWithinOneFrame",
                    {{{true, {5, 5}}, {false, {6, 6}}}, {}, {}},
                    {"DH- 5,5", "--U 6,6", "--- 6,6"}},
        PointerCase{"TwoTapsWithinOneFrame",
                    {{{true, {1, 1}}, {false, {1, 1}}, {true, {2, 2}}, {false, {2, 2}}}, {}, {}, {}, {}},
                    {"DH- 1,1", "--U 1,1", "DH- 2,2", "--U 2,2", "--- 2,2"}},
        PointerCase{"ReleaseAndPressAgainWithinOneFrame",
                    {{{true, {1, 1}}}, {{false, {2, 2}}, {true, {3, 3}}}, {}},
                    {"DH- 1,1", "--U 2,2", "DH- 3,3"}},
        // Moves queued behind a deferred release wait with it, so the
        // release is reported where it happened.
        PointerCase{"MovesAfterATapWaitBehindIt",
                    {{{true, {1, 1}}, {false, {2, 2}}, {false, {9, 9}}}, {}},
                    {"DH- 1,1", "--U 9,9"}},
        PointerCase{"HoverWithoutPress", {{{false, {7, 8}}}, {}}, {"--- 7,8", "--- 7,8"}},
        PointerCase{"RepeatedPressIsAMove",
                    {{{true, {1, 1}}, {true, {4, 4}}}, {{true, {5, 5}}}},
                    {"DH- 4,4", "-H- 5,5"}}),
    [](const auto& info) { return std::string(info.param.name); });

class KeyLatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        engine.AddSystem(&InputSystem::Instance());
    }
    Engine engine;
};

TEST_F(KeyLatchTest, KeysLatchIndependently) {
    // M is tapped within one frame while S is pressed and held: M's deferred
    // release must not hold back S, nor the pointer.
    Input::FeedKey(Key::M, true);
    Input::FeedKey(Key::M, false);
    Input::FeedKey(Key::S, true);
    Input::FeedPointer(true, {1, 1});
    engine.Tick();
    EXPECT_TRUE(Input::GetKeyDown(Key::M));
    EXPECT_TRUE(Input::GetKeyDown(Key::S));
    EXPECT_TRUE(Input::PointerWentDown(0));
    EXPECT_FALSE(Input::GetKeyDown(Key::A));
    engine.Tick();
    EXPECT_TRUE(Input::GetKeyUp(Key::M));
    EXPECT_FALSE(Input::GetKey(Key::M));
    EXPECT_FALSE(Input::GetKeyDown(Key::S));
    EXPECT_TRUE(Input::GetKey(Key::S));
}

TEST_F(KeyLatchTest, KeysByNameIgnoreCase) {
    Input::FeedKey(Key::Space, true);
    Input::FeedKey(Key::F3, true);
    engine.Tick();
    EXPECT_TRUE(Input::GetKeyDown("space"));
    EXPECT_TRUE(Input::GetKeyDown("F3"));
    EXPECT_TRUE(Input::GetKey("SPACE"));
    EXPECT_FALSE(Input::GetKeyDown("F11"));
    EXPECT_FALSE(Input::GetKeyDown("NoSuchKey"));
    EXPECT_EQ(KeyFromName("uparrow"), Key::UpArrow);
    EXPECT_EQ(KeyName(Key::Alpha7), "Alpha7");
}

TEST_F(KeyLatchTest, NothingIsReadBeforeTheFrameLatchesIt) {
    Input::FeedKey(Key::M, true);
    Input::FeedPointer(true, {3, 3});
    EXPECT_FALSE(Input::GetKey(Key::M));
    EXPECT_FALSE(Input::PointerHeld(0));
    EXPECT_EQ(Input::PendingCount(), 2u);
    engine.Tick();
    EXPECT_TRUE(Input::GetKey(Key::M));
}

}  // namespace
}  // namespace sf
