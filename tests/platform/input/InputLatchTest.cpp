// Fed pointer and key events become per-frame state at the start of each
// frame, as seen from Update; taps shorter than a frame are never lost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"

namespace sf {
namespace {

// What Update saw of the pointer, one letter per flag: D(own) H(eld) U(p).
class PointerProbe : public Component {
public:
    std::vector<std::string> frames;
    void Update() override {
        const Input& input = world().input();
        std::string s;
        s += input.PointerWentDown(0) ? "D" : "-";
        s += input.PointerHeld(0) ? "H" : "-";
        s += input.PointerWentUp(0) ? "U" : "-";
        Vec2 p = input.pointerPosition();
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
void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.name; }

class PointerLatchTest : public ::testing::TestWithParam<PointerCase> {
protected:
    Engine engine;
    Input& input = engine.Install<Input>();
};

TEST_P(PointerLatchTest, UpdateSeesOneTransitionPerFrame) {
    const PointerCase& c = GetParam();
    auto* probe = engine.ActiveScene().CreateObject("Probe")->AddComponent<PointerProbe>();
    engine.Tick();  // Start
    probe->frames.clear();
    for (const auto& feeds : c.feedsBeforeFrame) {
        for (const Feed& f : feeds) input.FeedPointer(f.down, f.at);
        engine.Tick();
    }
    EXPECT_EQ(probe->frames, c.seen);
    EXPECT_EQ(input.PendingCount(), 0u);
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
    Engine engine;
    Input& input = engine.Install<Input>();
};

TEST_F(KeyLatchTest, KeysLatchIndependently) {
    // M is tapped within one frame while S is pressed and held: M's deferred
    // release must not hold back S, nor the pointer.
    input.FeedKey(Key::M, true);
    input.FeedKey(Key::M, false);
    input.FeedKey(Key::S, true);
    input.FeedPointer(true, {1, 1});
    engine.Tick();
    EXPECT_TRUE(input.GetKeyDown(Key::M));
    EXPECT_TRUE(input.GetKeyDown(Key::S));
    EXPECT_TRUE(input.PointerWentDown(0));
    EXPECT_FALSE(input.GetKeyDown(Key::A));
    engine.Tick();
    EXPECT_TRUE(input.GetKeyUp(Key::M));
    EXPECT_FALSE(input.GetKey(Key::M));
    EXPECT_FALSE(input.GetKeyDown(Key::S));
    EXPECT_TRUE(input.GetKey(Key::S));
}

TEST_F(KeyLatchTest, KeysByNameIgnoreCase) {
    input.FeedKey(Key::Space, true);
    input.FeedKey(Key::F3, true);
    engine.Tick();
    EXPECT_TRUE(input.GetKeyDown("space"));
    EXPECT_TRUE(input.GetKeyDown("F3"));
    EXPECT_TRUE(input.GetKey("SPACE"));
    EXPECT_FALSE(input.GetKeyDown("F11"));
    EXPECT_FALSE(input.GetKeyDown("NoSuchKey"));
    EXPECT_EQ(KeyFromName("uparrow"), Key::UpArrow);
    EXPECT_EQ(KeyName(Key::Alpha7), "Alpha7");
}

TEST_F(KeyLatchTest, NothingIsReadBeforeTheFrameLatchesIt) {
    input.FeedKey(Key::M, true);
    input.FeedPointer(true, {3, 3});
    EXPECT_FALSE(input.GetKey(Key::M));
    EXPECT_FALSE(input.PointerHeld(0));
    EXPECT_EQ(input.PendingCount(), 2u);
    engine.Tick();
    EXPECT_TRUE(input.GetKey(Key::M));
}

TEST_F(KeyLatchTest, FeedsBeyondTheQueueAreDroppedUntilTheFrameLatches) {
    for (size_t i = 0; i < Input::kMaxPending; ++i) input.FeedKey(Key::A, i % 2 == 0);
    input.FeedKey(Key::B, true);  // no room: dropped
    EXPECT_EQ(input.PendingCount(), Input::kMaxPending);
    engine.Tick();
    EXPECT_FALSE(input.GetKey(Key::B));
    EXPECT_EQ(input.LatchedFrame(), engine.world().time.frameCount);
    input.FeedKey(Key::B, true);  // the latch made room again
    engine.Run(Input::kMaxPending);
    EXPECT_TRUE(input.GetKey(Key::B));
    EXPECT_EQ(input.PendingCount(), 0u);
}

// Two games in one process: what is fed to one world is latched, read and
// counted there only, on that world's frames.
TEST(InputWorldsTest, EachWorldLatchesOnlyItsOwnEvents) {
    Engine a;
    Engine b;
    Input& inA = a.Install<Input>();
    Input& inB = b.Install<Input>();
    EXPECT_EQ(&a.world().input(), &inA);
    EXPECT_EQ(&b.world().input(), &inB);
    inA.FeedKey(Key::Space, true);
    inA.FeedPointer(true, {10, 20});
    b.Tick();
    EXPECT_FALSE(inB.GetKey(Key::Space));
    EXPECT_FALSE(inB.PointerHeld(0));
    EXPECT_EQ(inA.PendingCount(), 2u);  // b's frame does not latch a's queue
    EXPECT_EQ(inA.LatchedFrame(), 0u);
    a.Tick();
    EXPECT_TRUE(inA.GetKeyDown(Key::Space));
    EXPECT_EQ(inA.pointerPosition(), (Vec2{10, 20}));
    EXPECT_EQ(inB.pointerPosition(), (Vec2{0, 0}));
    b.Tick();
    EXPECT_EQ(inB.LatchedFrame(), 2u);
    EXPECT_EQ(inA.LatchedFrame(), 1u);
}

}  // namespace
}  // namespace sf
