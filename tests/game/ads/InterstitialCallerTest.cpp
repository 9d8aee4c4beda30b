// The ad-break timer, frame by frame at 0.25 s a frame (every value exact):
// the interval, the countdown on the panel (whole seconds, half away from
// zero), the panel taken down 1 s after the count reaches 0 with the
// interstitial call, the 3 s pause, and nothing moving at time scale 0.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/InterstitialCaller.h"
#include "platform/engine/Clock.h"
#include "platform/ui/Text.h"
#include "tests/game/ads/AdsTestSupport.h"

namespace sf {
namespace {

constexpr const char* kAdCall = "Showing Ad in Utils. isCp: False";

// What the player sees after a frame: the panel, its label, and whether the
// interstitial call was made in that frame.
struct Seen {
    bool panel = false;
    std::string text;
    bool adCall = false;
    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Seen& s) {
    return os << (s.panel ? "up" : "down") << " \"" << s.text << "\"" << (s.adCall ? " +ad" : "");
}

class InterstitialCallerTest : public GameTest {
protected:
    // _timer 1 s, counter 3 s.
    void SetUp() override {
        engine().SetClock(std::make_unique<HeadlessClock>(0.25));
        ASSERT_EQ(engine().Scenes().LoadNow(AdsFixture("ad_break.json")), "");
        timer = shared().InterstitialCaller.instance.Get();
        ASSERT_NE(timer, nullptr);
        panel = timer->_canvas.Get();
        label = timer->counter_text.Get();
        ASSERT_TRUE(panel && label);
    }
    Seen Frame() {
        const size_t before = logLines.size();
        engine().Tick();
        bool adCall = false;
        for (size_t i = before; i < logLines.size(); ++i) adCall |= logLines[i].text == kAdCall;
        return {panel->activeSelf(), label->text, adCall};
    }
    std::vector<Seen> Frames(int n) {
        std::vector<Seen> out;
        for (int i = 0; i < n; ++i) out.push_back(Frame());
        return out;
    }

    InterstitialCaller* timer = nullptr;
    SceneObject* panel = nullptr;
    Text* label = nullptr;
};

// One whole cycle and the start of the next, frame by frame.
std::vector<Seen> ExpectedCycle() {
    std::vector<Seen> frames(3, Seen{false, "", false});  // the interval: 1 s, the panel opens in frame 4
    // Frame 4 opens the panel with the plain text of 3 and counts its first
    // quarter in the same frame; 2.5, 1.5 and 0.5 round up.
    for (const char* t : {"3", "3", "2", "2", "2", "2", "1", "1", "1", "1", "0", "0"})
        frames.push_back({true, t, false});
    // The count reached 0 in frame 15; 1 s later (frame 19) the interstitial
    // call is made and the panel goes down.
    for (int i = 0; i < 3; ++i) frames.push_back({true, "0", false});
    frames.push_back({false, "0", true});
    // 3 s down until the interval restarts (after the Updates of frame 31),
    // then 1 s of interval.
    for (int i = 0; i < 12 + 3; ++i) frames.push_back({false, "0", false});
    frames.push_back({true, "3", false});  // frame 35: the next break
    return frames;
}

TEST_F(InterstitialCallerTest, OneCycleFrameByFrame) {
    const std::vector<Seen> expected = ExpectedCycle();
    EXPECT_EQ(Frames(static_cast<int>(expected.size())), expected);
    EXPECT_EQ(timer->currentTime, 0.0f);
    EXPECT_EQ(timer->currCounter, 2.75f);
}

TEST_F(InterstitialCallerTest, TheCycleRepeatsEvery31Frames) {
    constexpr int kCycle = 31, kFirstOpen = 3;
    const std::vector<Seen> seen = Frames(kFirstOpen + 2 * kCycle + 1);
    for (int i = kFirstOpen; i < kFirstOpen + kCycle; ++i) EXPECT_EQ(seen[i], seen[i + kCycle]) << "frame " << i + 1;
}

// Time scale 0 for 40 frames after frame `at`: nothing on the panel moves, no
// call is made, and afterwards the cycle goes on exactly as if the pause had
// not been.
struct FreezeCase {
    std::string name;
    int at;
};

class InterstitialFreezeTest : public InterstitialCallerTest, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(InterstitialFreezeTest, NothingAdvancesAtTimeScaleZero) {
    const std::vector<Seen> expected = ExpectedCycle();
    std::vector<Seen> seen = Frames(GetParam().at);
    const float interval = timer->currentTime, count = timer->currCounter;
    world().time.timeScale = 0;
    for (int i = 0; i < 40; ++i) {
        const Seen frozen = Frame();
        ASSERT_EQ(frozen, (Seen{seen.back().panel, seen.back().text, false})) << "frozen frame " << i;
    }
    EXPECT_EQ(timer->currentTime, interval);
    EXPECT_EQ(timer->currCounter, count);
    world().time.timeScale = 1;
    for (const Seen& s : Frames(static_cast<int>(expected.size()) - GetParam().at)) seen.push_back(s);
    EXPECT_EQ(seen, expected);
}

INSTANTIATE_TEST_SUITE_P(Phases, InterstitialFreezeTest,
                         ::testing::Values(FreezeCase{"Interval", 2}, FreezeCase{"Countdown", 8},
                                           FreezeCase{"AdCallPending", 17}, FreezeCase{"Pause", 25}),
                         [](const ::testing::TestParamInfo<FreezeCase>& info) { return info.param.name; });

// A later timer is neither kept nor destroyed: it runs its own cycle while
// the first one goes on.
TEST_F(InterstitialCallerTest, ALaterTimerRunsItsOwnCycleBesideTheFirst) {
    Frames(2);
    ASSERT_EQ(engine().Scenes().LoadNow(AdsFixture("ads_next_scene.json")), "");
    engine().Run(4);
    EXPECT_EQ(shared().InterstitialCaller.instance.Get(), timer);
    std::vector<InterstitialCaller*> timers = scene().FindObjectsOfType<InterstitialCaller>();
    ASSERT_EQ(timers.size(), 2u);
    InterstitialCaller* later = timers[0] == timer ? timers[1] : timers[0];
    EXPECT_TRUE(later->startTimeFlag);
    EXPECT_FLOAT_EQ(later->currentTime, 5 - 4 * 0.25f) << "counting from its first frame";
    EXPECT_TRUE(timer->startCounterFlag) << "the first one's countdown runs on";
}

}  // namespace
}  // namespace sf
