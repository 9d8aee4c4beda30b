// Pressing buttons by path (scripts, the bot) and by pointer (UiSystem)
// runs the same click: scene bindings through the registry, then code
// listeners. Both refuse buttons that cannot be pressed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/UiPress.h"
#include "platform/ui/UiSystem.h"
#include "tests/platform/ui/UiTestKit.h"

namespace sf {
namespace {

using Log = std::vector<std::string>;

// Starts each test from menu.json, where Play carries two scene bindings that write "count" and
// "add 5" into the fixture's click log. A failed load is a fatal failure in SetUp, so GoogleTest
// skips the test body and no lookup runs against a scene that did not arrive.
class UiPressTest : public UiTest {
  protected:
    void SetUp() override { ASSERT_EQ(engine.Scenes().LoadNow(UiFixture("menu.json")), ""); }
};

TEST_F(UiPressTest, PressRunsBindingsThenListeners) {
    Button* play = UiPress::FindByPath(scene(), "Canvas/Panel/Play")->GetComponent<Button>();
    // The listener writes to the same log as the bindings, so one comparison checks both what ran
    // and in which order.
    play->AddListener([this] { clicks.push_back("listener"); });
    UiPressResult r = UiPress::ByPath(scene(), "Canvas/Panel/Play");
    EXPECT_TRUE(r) << r.reason;
    EXPECT_EQ(clicks, (Log{"count", "add 5", "listener"}));
}

// A handler bound to many buttons asks which was pressed: the clicked
// button while its click runs, a nested click's own inside it, none after.
TEST_F(UiPressTest, TheClickedButtonIsKnownWhileItsClickRuns) {
    UiSystem& ui = engine.world().ui();
    Button* play = UiPress::FindByPath(scene(), "Canvas/Panel/Play")->GetComponent<Button>();
    // This button stands outside the canvas, since its click is started by a direct Click() call
    // and no pointer has to find it.
    Button* other = scene().CreateObject("Other")->AddComponent<Button>();
    std::vector<const Button*> seen;
    other->AddListener([&] { seen.push_back(ui.ClickedButton()); });
    play->AddListener([&] {
        seen.push_back(ui.ClickedButton());
        other->Click();
        // The reading after the nested click must be play again. Code that merely cleared the
        // clicked button when a click ended would give play, other, null here.
        seen.push_back(ui.ClickedButton());
    });
    EXPECT_EQ(ui.ClickedButton(), nullptr);
    ASSERT_TRUE(UiPress::ByPath(scene(), "Canvas/Panel/Play"));
    EXPECT_EQ(seen, (std::vector<const Button*>{play, other, play}));
    EXPECT_EQ(ui.ClickedButton(), nullptr);
}

struct RefusedCase {
    const char* name;
    const char* path;
    const char* reason;
};
void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

// GoogleTest builds a new fixture for each row, so the scene is loaded afresh and a click logged
// by one row cannot show up in another.
class UiPressRefusedTest : public UiPressTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(UiPressRefusedTest, FailsWithAReasonAndClicksNothing) {
    UiPressResult r = UiPress::ByPath(scene(), GetParam().path);
    EXPECT_FALSE(r);
    // The full message is compared, path included. The Missing row, for example, expects: cannot
    // press "Canvas/Panel/Quit": no such object.
    EXPECT_EQ(r.reason,
              std::string("cannot press \"") + GetParam().path + "\": " + GetParam().reason);
    EXPECT_EQ(clicks, Log{});
}

INSTANTIATE_TEST_SUITE_P(
    Table, UiPressRefusedTest,
    ::testing::Values(RefusedCase{"Missing", "Canvas/Panel/Quit", "no such object"},
                      RefusedCase{"MissingRoot", "Menu/Play", "no such object"},
                      RefusedCase{"NotAButton", "Canvas/Panel/Icon", "the object has no Button"},
                      RefusedCase{"Inactive", "Canvas/Panel/Hidden", "the object is inactive"},
                      RefusedCase{"Disabled", "Canvas/Panel/Off", "the Button is disabled"},
                      RefusedCase{"NotInteractable", "Canvas/Panel/Locked",
                                  "the Button is not interactable"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiPressTest, InactiveAncestorMakesAButtonUnpressable) {
    // Only the parent is switched off; Play's own active flag is left alone. The press therefore
    // has to judge activity through the whole hierarchy, and it gives the same reason as for an
    // object that is itself inactive.
    UiPress::FindByPath(scene(), "Canvas/Panel")->SetActive(false);
    UiPressResult r = UiPress::ByPath(scene(), "Canvas/Panel/Play");
    EXPECT_FALSE(r);
    EXPECT_EQ(r.reason, "cannot press \"Canvas/Panel/Play\": the object is inactive");
}

// ---- the pointer path ----

struct TapCase {
    const char* name;
    // The outer list has one entry for each Tick. An empty entry is a frame without new input, as
    // in PressHoldRelease, where the press has to last through two of them.
    std::vector<std::vector<std::pair<bool, Vec2>>> frames;  // pointer feeds before each frame
    int clicks;
};
void PrintTo(const TapCase& c, std::ostream* os) {
    *os << c.name;
}

class PointerClickTest : public UiPressTest, public ::testing::WithParamInterface<TapCase> {};

// Play: x 40..340, y 100..300 on the 1080×1920 screen.
constexpr Vec2 kOnPlay{190, 200};
// Right of Play, whose edge is at x 340, but still on the panel: the pointer is over UI without
// being over that button.
constexpr Vec2 kOnPanel{700, 200};
constexpr Vec2 kInWorld{500, 1500};

TEST_P(PointerClickTest, DownAndUpOverTheSameButtonClicks) {
    for (const auto& feeds : GetParam().frames) {
        for (auto [down, at] : feeds) input().FeedPointer(down, at);
        engine.Tick();
    }
    engine.Run(4);  // let deferred taps drain
    // One click on Play logs two lines, so only the "count" lines are counted:
    // TwoTapsWithinOneFrame leaves four entries and gives 2.
    EXPECT_EQ(std::count(clicks.begin(), clicks.end(), "count"), GetParam().clicks);
}

// What decides is where the press began and where it ended. DragOffAndBack leaves Play while held
// and still clicks, while ReleasedElsewhere and PressedElsewhere each have just one end on Play
// and do not.
INSTANTIATE_TEST_SUITE_P(
    Table, PointerClickTest,
    ::testing::Values(
        TapCase{"TapWithinOneFrame", {{{true, kOnPlay}, {false, kOnPlay}}}, 1},
        TapCase{"PressHoldRelease", {{{true, kOnPlay}}, {}, {}, {{false, kOnPlay}}}, 1},
        TapCase{"DragOffAndBack", {{{true, kOnPlay}}, {{true, kInWorld}}, {{false, kOnPlay}}}, 1},
        TapCase{"ReleasedElsewhere", {{{true, kOnPlay}}, {{false, kOnPanel}}}, 0},
        TapCase{"PressedElsewhere", {{{true, kOnPanel}}, {{false, kOnPlay}}}, 0},
        TapCase{"TwoTapsWithinOneFrame",
                {{{true, kOnPlay}, {false, kOnPlay}, {true, kOnPlay}, {false, kOnPlay}}},
                2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiPressTest, ClickLandsBeforeUpdateOfTheReleaseFrame) {
    PointerFrame(true, kOnPlay);
    EXPECT_EQ(ui().PressedButton(),
              UiPress::FindByPath(scene(), "Canvas/Panel/Play")->GetComponent<Button>());
    EXPECT_EQ(clicks, Log{});
    PointerFrame(false, kOnPlay);
    // The release can still be read after the Tick, which shows that the click logged below
    // belongs to the release frame and not to a later one.
    EXPECT_TRUE(input().PointerWentUp(0));
    EXPECT_EQ(clicks, (Log{"count", "add 5"}));
    EXPECT_EQ(ui().PressedButton(), nullptr);
}

TEST_F(UiPressTest, ButtonLockedWhileHeldDoesNotClick) {
    PointerFrame(true, kOnPlay);
    // The press was valid when it began, so whether the button is interactable has to be looked at
    // again on release.
    UiPress::FindByPath(scene(), "Canvas/Panel/Play")->GetComponent<Button>()->interactable = false;
    PointerFrame(false, kOnPlay);
    EXPECT_EQ(clicks, Log{});
}

TEST_F(UiPressTest, PointerOverUiFollowsRaycastTargets) {
    struct Spot {
        Vec2 at;
        bool overUi;
    };
    for (Spot s : {Spot{kOnPlay, true}, Spot{kOnPanel, true}, Spot{kInWorld, false}}) {
        // The pointer is up here, so being over UI depends on position alone and needs no press.
        PointerFrame(false, s.at);
        EXPECT_EQ(ui().PointerOverUi(), s.overUi) << s.at.x << "," << s.at.y;
    }
    PointerFrame(true, kInWorld);
    PointerFrame(true, kOnPlay);  // dragged over a button: the press still began in the world
    EXPECT_TRUE(ui().PointerOverUi());
    EXPECT_FALSE(ui().PressBeganOverUi());
}

// Asked between frames, the answer comes from the scene as it stands, once
// a frame; after a scene change, from the new scene.
TEST_F(UiPressTest, PointerOverUiIsAskedOfTheLiveSceneOnly) {
    PointerFrame(false, kOnPlay);
    // The Tick above did not settle the answer; the first question does. The panel goes away
    // between the two, so that question already sees the scene without it.
    UiPress::FindByPath(scene(), "Canvas/Panel")->SetActive(false);
    EXPECT_FALSE(ui().PointerOverUi());  // no frame has looked yet
    UiPress::FindByPath(scene(), "Canvas/Panel")->SetActive(true);
    EXPECT_FALSE(ui().PointerOverUi());  // one answer per frame
    // Loading a scene drops the answer kept for this frame. No Tick follows, yet the next question
    // is worked out again from the last pointer position, which lies on Play in the new scene.
    ASSERT_EQ(engine.Scenes().LoadNow(UiFixture("menu.json")), "");
    EXPECT_TRUE(ui().PointerOverUi());
}

}  // namespace
}  // namespace sf
