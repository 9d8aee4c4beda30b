// The launch order on small stand-in scenes: the splash pauses, fills its
// bar and pauses again before it opens the saved scene; a first launch opens
// the intro, whose skip button appears after 3 s and leads to the first shop.
#include <gtest/gtest.h>

#include <string>

#include "flow/IntroHandler.h"
#include "flow/SplashController.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiPress.h"
#include "tests/game/flow/FlowTestSupport.h"

namespace sf {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr const char* kSkipButton = "IntroCanvas/SkipButton";

class LaunchFlowTest : public FlowTest {
protected:
    // Loads the splash; its Start runs in the first frame, which is when
    // the splash starts.
    void OpenSplash() {
        LoadScene("Splash");
        splash = scene().FindObjectOfType<SplashController>();
        ASSERT_NE(splash, nullptr);
    }
    Slider& Bar() { return *splash->loadingSlider; }

    // The time of the first frame after which `name` is the active scene.
    double TimeWhenSceneOpens(const std::string& name) {
        EXPECT_TRUE(RunUntilScene(name)) << name << " never opened";
        return Now();
    }

    SplashController* splash = nullptr;
};

// ---- the splash ----

struct FillCase {
    const char* name;
    float loadingSpeed;
    double fillSeconds;  // 1 bar unit at loadingSpeed
};
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class SplashTiming : public LaunchFlowTest, public ::testing::WithParamInterface<FillCase> {};

// 1 s pause, the fill, 1 s pause; the asynchronous load then takes a few
// frames of its own before the next scene replaces the splash.
TEST_P(SplashTiming, TheNextSceneLoadsAfterPauseFillPause) {
    prefs().SetCurrentScene("CandyShop-Gameplay");
    OpenSplash();
    splash->loadingSpeed = GetParam().loadingSpeed;
    engine().Tick();
    const double started = Now();

    ASSERT_TRUE(RunUntil([&] { return splash->loadFlag; }, 2));
    EXPECT_NEAR(Now() - started, 1.0, 2 * kFrame) << "the first pause";
    EXPECT_FLOAT_EQ(Bar().value(), 0) << "the bar waits for the pause";

    ASSERT_TRUE(RunUntil([&] { return Bar().value() >= Bar().maxValue(); }, 10));
    EXPECT_NEAR(Now() - started, 1.0 + GetParam().fillSeconds, 2 * kFrame) << "the fill";
    EXPECT_NEAR(splash->loadingTime, GetParam().fillSeconds, 2 * kFrame);
    EXPECT_FALSE(splash->loadFlag);

    const double nextScene = TimeWhenSceneOpens("CandyShop-Gameplay") - started;
    EXPECT_GE(nextScene, 2.0 + GetParam().fillSeconds) << "the second pause";
    EXPECT_LE(nextScene, 2.0 + GetParam().fillSeconds + 0.1) << "a load of a few frames";
}

INSTANTIATE_TEST_SUITE_P(Speeds, SplashTiming,
                         ::testing::Values(FillCase{"OneUnitPerSecond", 1, 1.0}, FillCase{"Double", 2, 0.5},
                                           FillCase{"Half", 0.5f, 2.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LaunchFlowTest, FirstLaunchSavesTheIntroBeforeTheBarStartsAndOpensIt) {
    ASSERT_EQ(prefs().CurrentScene(), "");
    OpenSplash();
    EXPECT_EQ(prefs().CurrentScene(), "LibraryGameplay") << "when the splash is enabled";
    engine().Tick();
    EXPECT_FALSE(splash->loadFlag);
    EXPECT_FLOAT_EQ(Bar().value(), 0);

    EXPECT_TRUE(RunUntilScene("LibraryGameplay", 3.5));
}

TEST_F(LaunchFlowTest, SecondLaunchReopensTheSavedShop) {
    prefs().SetCurrentScene("CandyShop-Gameplay");
    OpenSplash();
    EXPECT_EQ(prefs().CurrentScene(), "CandyShop-Gameplay");
    EXPECT_TRUE(RunUntilScene("CandyShop-Gameplay", 3.5));
    EXPECT_FALSE(store().HasKey("IsFirstSession")) << "the intro never ran";
}

TEST_F(LaunchFlowTest, TheRayTurnsAboutZForeverAtOneTurnPerFiveSeconds) {
    OpenSplash();
    splash->loadingSlider = nullptr;  // no bar: the splash stays
    SceneObject* ray = splash->rect_ray->gameObject();
    RunSeconds(1.25);
    EXPECT_NEAR(ray->localEulerAngles().z, 90, 2);
    RunSeconds(5);
    EXPECT_NEAR(ray->localEulerAngles().z, 90, 2) << "the turn restarts";
    EXPECT_TRUE(Tweens::IsTweening(ray));
    EXPECT_EQ(Tweens::Kill(ray), 1) << "one turn, not one per enable";
}

// ---- the intro ----

TEST_F(LaunchFlowTest, FirstLaunchIntroMarksTheSessionShowsSkipAfterThreeSecondsAndSkipsToTheShop) {
    OpenSplash();
    ASSERT_TRUE(RunUntilScene("LibraryGameplay", 3.5));
    engine().Tick();  // the intro's Start
    const double introStarted = Now();
    EXPECT_EQ(prefs().IsFirstSession(), 1);
    SceneObject* skip = UiPress::FindByPath(scene(), kSkipButton);
    ASSERT_NE(skip, nullptr);

    ASSERT_TRUE(RunUntil([&] { return skip->activeSelf(); }, 4));
    EXPECT_GE(Now() - introStarted, 3.0 - 1e-6);
    EXPECT_LE(Now() - introStarted, 3.0 + 2 * kFrame);

    auto* intro = scene().FindObjectOfType<IntroHandler>();
    ASSERT_TRUE(UiPress::ByPath(scene(), kSkipButton));
    EXPECT_TRUE(intro->panel_loading->activeSelf()) << "the loading panel shows while the shop loads";
    EXPECT_EQ(ActiveScene(), "LibraryGameplay") << "the load happens at the end of the frame";
    engine().Tick();
    EXPECT_EQ(ActiveScene(), "CandyShop-Gameplay");
}

TEST_F(LaunchFlowTest, TheSkipButtonCannotBePressedDuringTheFirstThreeSeconds) {
    LoadScene("LibraryGameplay");
    engine().Tick();
    RunSeconds(3.0 - 2 * kFrame);
    const UiPressResult early = UiPress::ByPath(scene(), kSkipButton);
    EXPECT_FALSE(early.pressed);
    EXPECT_FALSE(UiPress::FindByPath(scene(), kSkipButton)->activeSelf());
    RunSeconds(3 * kFrame);
    EXPECT_TRUE(UiPress::ByPath(scene(), kSkipButton));
}

TEST_F(LaunchFlowTest, ASessionAlreadyMarkedStaysAsItIs) {
    prefs().SetIsFirstSession(7);
    LoadScene("LibraryGameplay");
    engine().Tick();
    EXPECT_EQ(prefs().IsFirstSession(), 7);
}

// The scene may end the intro itself through LoadGameplay.
TEST_F(LaunchFlowTest, LoadGameplayDoesWhatTheSkipButtonDoes) {
    LoadScene("LibraryGameplay");
    engine().Tick();
    auto* intro = scene().FindObjectOfType<IntroHandler>();
    intro->LoadGameplay();
    EXPECT_TRUE(intro->panel_loading->activeSelf());
    engine().Tick();
    EXPECT_EQ(ActiveScene(), "CandyShop-Gameplay");
}

}  // namespace
}  // namespace sf
