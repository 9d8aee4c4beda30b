// The app-open ad: off until the consent step switches it on, shown behind
// the loading overlay on a return to the foreground, usable for 4 hours of
// service time, skipped once by adCounter, the next one loaded on close, and
// the overlay never left up when nothing can be shown.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/game/ads/AdsTestSupport.h"

namespace sf {
namespace {

using Lines_ = std::vector<std::string>;
// Written out as 14400 s instead of being taken from TIMEOUT, so the expiry cases still pin the
// limit if that constant changes.
constexpr double kFourHours = 4 * 3600.0;

class AppOpenAdControllerTest : public AdsTest {
protected:
    // The assertion at the end returns only from this helper, not from the calling test, so a
    // failed load shows up as one failure here followed by whatever the test goes on to check.
    void LaunchAndLoad() {
        Launch();
        appOpen()->InitializeAppOpen(true);
        // The extra 0.1 s leaves frames after the latency has run out, in which the loaded ad is
        // handed to the controller.
        RunSeconds(settings.loadLatencySeconds + 0.1);
        ASSERT_TRUE(appOpen()->_appOpenAd);
    }
    // The platform reports the app going away or coming back; the SDK tells
    // its listeners on its own thread during the next frame.
    void Report(AppState state) {
        sdk().NotifyAppState(state);
        engine().Tick();
    }
    // Service time passes while the app is away (the engine does not tick).
    void AwayFor(double seconds) {
        // The clock is moved directly because RunSeconds would also run frames. The cast to a
        // reference throws std::bad_cast if the test ever runs on a clock other than the manual
        // one.
        dynamic_cast<ManualServiceClock&>(local().clock()).Advance(seconds);
        // Lets the SDK finish whatever the jump in time made due, so the next report starts from a
        // settled state.
        sdk().WaitUntilIdle();
    }
    bool Overlay() { return manager()->LoadingScreen->activeSelf(); }
    // Counts the SDK's own records for this format, so a log line without a real show, or an ad of
    // another format, does not raise it.
    int Shows() const { return Count(AdEventKind::Displayed, AdFormat::AppOpen); }
    int Loads() const { return Count(AdEventKind::Loaded, AdFormat::AppOpen); }
};

TEST_F(AppOpenAdControllerTest, BeforeConsentAReturnShowsNothingAndLogsNothing) {
    Launch();
    // Remembers how long the log is now, so that only lines written after the launch are compared.
    const size_t mark = logLines.size();
    Report(AppState::Background);
    Report(AppState::Foreground);
    RunSeconds(1);
    EXPECT_EQ(LinesSince(mark), Lines_{});
    EXPECT_FALSE(Overlay());
    EXPECT_EQ(Loads(), 0);
    EXPECT_EQ(Shows(), 0);
}

TEST_F(AppOpenAdControllerTest, AReturnShowsTheAdBehindTheOverlayAndTheCloseLoadsTheNext) {
    LaunchAndLoad();
    EXPECT_EQ(Lines("Loading app open ad."), 1);
    world().time.timeScale = 0;  // the game was paused while away
    size_t mark = logLines.size();
    Report(AppState::Background);
    EXPECT_EQ(LinesSince(mark), Lines_{"App State changed to : Background"});
    mark = logLines.size();
    Report(AppState::Foreground);
    // Read after the single frame inside Report. The overlay has to be up by then, before the
    // display itself is confirmed 0.1 s later.
    EXPECT_TRUE(Overlay()) << "the overlay covers the game while the ad shows";
    RunSeconds(0.1);
    EXPECT_EQ(Shows(), 1);
    EXPECT_EQ(LinesSince(mark), (Lines_{"App State changed to : Foreground", "Hiding Banner in Utils.",
                                        "Showing app open ad.", "App open ad full screen content opened.",
                                        "App open ad recorded an impression.", "App open ad paid 1000 XXX."}));
    // The mark moves on so that the next list holds the lines of the close alone. The order
    // matters: the old ad is destroyed before the next is requested, and the banner returns last.
    mark = logLines.size();
    RunSeconds(settings.showDurationSeconds);
    EXPECT_EQ(LinesSince(mark), (Lines_{"App open ad full screen content closed.", "Destroying app open ad.",
                                        "Loading app open ad.", "Showing Banner in Utils."}));
    EXPECT_FALSE(Overlay());
    // The scale was set to 0 before the return, so a 1 here proves that it was set back along the
    // way.
    EXPECT_EQ(world().time.timeScale, 1.0f);
    RunSeconds(settings.loadLatencySeconds + 0.1);
    EXPECT_EQ(Loads(), 2) << "the next ad is requested at once";
    Report(AppState::Foreground);
    RunSeconds(0.1);
    EXPECT_EQ(Shows(), 2);
}

// Service time the app spent away, against the 4 hours a loaded ad lasts.
struct ExpiryCase {
    std::string name;
    double away;
    bool shown;
};

class AppOpenExpiryTest : public AppOpenAdControllerTest, public ::testing::WithParamInterface<ExpiryCase> {};

TEST_P(AppOpenExpiryTest, AnAdOlderThanFourHoursIsNotShownAndTheOverlayComesDownAtOnce) {
    const ExpiryCase& c = GetParam();
    LaunchAndLoad();
    Report(AppState::Background);
    // Example: 14399 s away still shows the ad, while 14400 s does not, so the limit itself counts
    // as expired. The one second of margin covers the little service time that also passes between
    // the load and the return.
    AwayFor(c.away);
    Report(AppState::Foreground);
    // For an expired ad the overlay must already be down after this one frame. A check only after
    // RunSeconds would also accept an overlay that flashed up for a few frames.
    EXPECT_EQ(Overlay(), c.shown) << "the same frame as the return";
    RunSeconds(0.1);
    EXPECT_EQ(Shows(), c.shown ? 1 : 0);
    EXPECT_EQ(Lines("App open ad is not ready yet."), c.shown ? 0 : 1);
    EXPECT_EQ(Lines("Showing app open ad."), c.shown ? 1 : 0);
    EXPECT_EQ(ErrorLines().size(), c.shown ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Ages, AppOpenExpiryTest,
                         ::testing::Values(ExpiryCase{"JustUnderFourHours", kFourHours - 1, true},
                                           ExpiryCase{"FourHours", kFourHours, false},
                                           ExpiryCase{"LongAfter", 2 * kFourHours, false}),
                         [](const ::testing::TestParamInfo<ExpiryCase>& info) { return info.param.name; });

TEST_F(AppOpenAdControllerTest, TheTimeoutIsFourHours) {
    EXPECT_EQ(AppOpenAdController::TIMEOUT, std::chrono::hours(4));
}

TEST_F(AppOpenAdControllerTest, ANonZeroAdCounterSkipsOneReturn) {
    LaunchAndLoad();
    // A value of 3 tells a reset from a countdown: one skipped return must leave 0, not 2, and the
    // second return must show the ad.
    appOpen()->adCounter = 3;
    const size_t mark = logLines.size();
    Report(AppState::Foreground);
    RunSeconds(0.1);
    EXPECT_EQ(LinesSince(mark), Lines_{"App State changed to : Foreground"}) << "no overlay, no banner, no show";
    EXPECT_EQ(appOpen()->adCounter, 0);
    EXPECT_EQ(Shows(), 0);
    // No new load is waited for, so the ad shown here is the one that was already loaded before
    // the skipped return.
    Report(AppState::Foreground);
    RunSeconds(0.1);
    EXPECT_EQ(Shows(), 1);
}

TEST_F(AppOpenAdControllerTest, AReturnWithNoAdLoadedLeavesNoOverlay) {
    settings.adsMode = AdsMode::NoFill;
    Launch();
    // LaunchAndLoad does not fit here, as it asserts that an ad has been loaded.
    appOpen()->InitializeAppOpen(true);
    RunSeconds(1);
    EXPECT_EQ(Lines("App open ad failed to load an ad with error : Code: 3, Message: No fill."), 1);
    Report(AppState::Foreground);
    EXPECT_FALSE(Overlay());
    EXPECT_EQ(Lines("App open ad is not ready yet."), 1);
}

TEST_F(AppOpenAdControllerTest, AnAdThatFailsToOpenTakesTheOverlayDown) {
    settings.adsMode = AdsMode::FailShow;
    LaunchAndLoad();
    Report(AppState::Foreground);
    // In this mode the load succeeds and only the show fails. The overlay is therefore up for the
    // first frame and comes down when the failure is reported.
    EXPECT_TRUE(Overlay());
    RunSeconds(0.1);
    EXPECT_EQ(Lines("App open ad failed to open full screen content with error : Code: 7, Message: The ad could "
                    "not be presented (local setting fail-show)."),
              1);
    EXPECT_FALSE(Overlay());
    EXPECT_EQ(Loads(), 1) << "a failed show loads nothing";
}

// Which unit is asked for: the published test unit, the scene's, or the
// services' configured unit when the scene gives none.
struct AppOpenUnitCase {
    std::string name;
    bool testAd;
    std::string adID;
    std::string expected;
};

class AppOpenUnitTest : public AppOpenAdControllerTest, public ::testing::WithParamInterface<AppOpenUnitCase> {};

TEST_P(AppOpenUnitTest, LoadsTheConfiguredUnit) {
    const AppOpenUnitCase& c = GetParam();
    // Each source gets its own string, so the unit that arrives tells which source was chosen. The
    // test-unit case also sets a scene unit, which proves that testAd wins over adID.
    settings.appOpenAdUnitId = "configured-app-open";
    settings.testAdUnits.appOpen = "published-test-app-open";
    Launch();
    appOpen()->testAd = c.testAd;
    appOpen()->adID = c.adID;
    appOpen()->InitializeAppOpen(true);
    RunSeconds(1);
    // Both ends are checked: the unit the controller settled on, and below it the unit in the
    // SDK's record of the load.
    EXPECT_EQ(appOpen()->_adUnitId, c.expected);
    const std::vector<AdEventRecord> loads = Records(AdEventKind::Loaded, AdFormat::AppOpen);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].adUnitId, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Units, AppOpenUnitTest,
    ::testing::Values(AppOpenUnitCase{"Configured", false, "", "configured-app-open"},
                      AppOpenUnitCase{"Scene", false, "scene-app-open", "scene-app-open"},
                      AppOpenUnitCase{"PublishedTestUnit", true, "scene-app-open", "published-test-app-open"}),
    [](const ::testing::TestParamInfo<AppOpenUnitCase>& info) { return info.param.name; });

// Every controller listens while it lives; the first one is kept for the run.
TEST_F(AppOpenAdControllerTest, TheFirstControllerIsKeptAndEachListensWhileItLives) {
    Launch();
    AppOpenAdController* first = appOpen();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(sdk().appStateChanged().Count(), 1u);
    LoadScene("ads_next_scene.json");
    EXPECT_EQ(appOpen(), first);
    // Two are found because the first controller outlives the scene change and the new scene
    // brings its own. Both listen, but the shared instance stays with the first.
    EXPECT_EQ(scene().FindObjectsOfType<AppOpenAdController>().size(), 2u);
    EXPECT_EQ(sdk().appStateChanged().Count(), 2u);
    LoadScene("ads_empty.json");
    EXPECT_EQ(appOpen(), first);
    EXPECT_EQ(sdk().appStateChanged().Count(), 1u) << "the later one stopped listening when it went";
}

}  // namespace
}  // namespace sf
