// The rewarded-video manager: initialisation per adapter, one ad held, the
// reward handed to the main thread, the next ad loaded on close only, no
// retry after a failed load, test mode, and one manager for the run.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ads/AdsUtility.h"
#include "ads/CheckInternetConnection.h"
#include "state/MainThreadQueue.h"
#include "tests/game/ads/AdsTestSupport.h"

namespace sf {
namespace {

using Lines_ = std::vector<std::string>;

class AdMediationManagerTest : public AdsTest {
protected:
    // Runs until the video shown now has played to its end.
    void WatchToTheEnd() { RunSeconds(settings.showDurationSeconds + 0.1); }
};

// The SDK reports the reward on its own thread; the reward runs on the main
// thread, in the frame after, once.
TEST_F(AdMediationManagerTest, TheRewardCrossesToTheMainThreadAndRunsInTheNextFrame) {
    Launch();
    InitAndLoad();
    button->Press();
    engine().Tick();  // the video is on screen
    ASSERT_TRUE(sdk().FullScreen());
    // The SDK's thread plays the video to its end, outside any frame.
    local().Step(settings.showDurationSeconds);
    ASSERT_EQ(Count(AdEventKind::RewardReceived), 1);
    EXPECT_EQ(button->rewards, 0) << "nothing runs on the SDK thread";
    EXPECT_EQ(shared().Dispatcher.PendingCount(), 2u) << "the reward and the close wait for the main thread";
    engine().Tick();
    EXPECT_EQ(button->rewards, 1);
    EXPECT_EQ(button->rewardThread, std::this_thread::get_id());
    EXPECT_NE(sdk().ThreadId(), std::this_thread::get_id());
    RunSeconds(5);
    EXPECT_EQ(button->rewards, 1) << "one reward per video";
}

TEST_F(AdMediationManagerTest, TheNextAdIsRequestedWhenTheAdClosesNotWhenTheRewardIsEarned) {
    Launch();
    InitAndLoad();
    // Marked before the press: the SDK's thread logs the opening at once.
    const size_t mark = logLines.size();
    button->Press();
    WatchToTheEnd();
    EXPECT_EQ(LinesSince(mark), (Lines_{"Rewarded ad full screen content opened.",
                                        "Rewarded ad recorded an impression.",
                                        "Rewarded ad paid 1000 XXX.",
                                        "Rewarded ad rewarded the user. Type: local-reward, amount: 1.",
                                        "Rewarded ad full screen content closed.",
                                        "Loading the rewarded ad."}));
    RunSeconds(settings.loadLatencySeconds + 0.1);
    EXPECT_EQ(Count(AdEventKind::Loaded), 2);
    ASSERT_TRUE(manager()->isRewardedVideoAvailable()) << "the next ad is ready";
    button->Press();
    WatchToTheEnd();
    EXPECT_EQ(button->rewards, 2);
}

TEST_F(AdMediationManagerTest, ClosingEarlyEarnsNothingHidesTheOverlayAndLoadsTheNextAd) {
    Launch();
    InitAndLoad();
    manager()->SetLoadingScreen(true);
    button->Press();
    RunSeconds(settings.showDurationSeconds / 2);
    sdk().CloseFullScreen();
    engine().Tick();
    EXPECT_FALSE(manager()->LoadingScreen->activeSelf());
    EXPECT_EQ(Lines("Loading the rewarded ad."), 2);
    RunSeconds(settings.showDurationSeconds);  // past where the video would have ended
    EXPECT_EQ(button->rewards, 0);
    EXPECT_EQ(Count(AdEventKind::RewardReceived), 0);
    EXPECT_EQ(Lines("Rewarded ad full screen content closed."), 1);
    EXPECT_TRUE(manager()->isRewardedVideoAvailable());
}

TEST_F(AdMediationManagerTest, AFailedLoadIsNotRetriedUntilAShowIsAskedFor) {
    settings.adsMode = AdsMode::FailLoad;
    Launch();
    manager()->InitilizedSDKs(true);
    RunSeconds(30);
    EXPECT_TRUE(manager()->is_initialized);
    EXPECT_EQ(Count(AdEventKind::LoadFailed), 1);
    EXPECT_EQ(Lines("Rewarded ad failed to load an ad with error : Code: 0, Message: Internal error: the request "
                    "failed (local setting fail-load)."),
              1);
    button->Press();  // the gate asks for availability first: no load
    RunSeconds(5);
    EXPECT_TRUE(manager()->panel_noVideo->activeSelf());
    EXPECT_EQ(Lines("Loading the rewarded ad."), 1);
    manager()->ShowRewardedAd(nullptr);
    EXPECT_EQ(Lines("AdMediationManager::Cant Show Rewarded Video, Ad not Loaded Yet."), 1);
    RunSeconds(1);
    EXPECT_EQ(Count(AdEventKind::LoadFailed), 2);
}

TEST_F(AdMediationManagerTest, EachReadyAdapterLoadsOnceAndTheLastLoadCompletedIsHeld) {
    settings.adapters = {{"net-a", true}, {"net-b", false}, {"net-c", true}};
    Launch();
    const size_t mark = logLines.size();
    manager()->InitilizedSDKs(true);
    RunSeconds(settings.initLatencySeconds + settings.loadLatencySeconds + 0.2);
    const std::vector<AdEventRecord> loads = Records(AdEventKind::Loaded);
    ASSERT_EQ(loads.size(), 2u);
    ASSERT_TRUE(manager()->rewardBasedVideo);
    EXPECT_EQ(manager()->rewardBasedVideo->ResponseInfo(), loads.back().detail);
    EXPECT_NE(loads.front().detail, loads.back().detail);
    EXPECT_EQ(LinesSince(mark), (Lines_{"Ads Are Init SuccessFully",
                                        "Loading the rewarded ad.",
                                        "Adapter: net-a is initialized.",
                                        "Adapter: net-b not ready.",
                                        "Loading the rewarded ad.",
                                        "Adapter: net-c is initialized.",
                                        "Rewarded ad loaded with response : " + loads.front().detail,
                                        "Rewarded ad loaded with response : " + loads.back().detail}));
    EXPECT_TRUE(sdk().PausesAppWhileFullScreen());
}

// A second start (the publisher SDK and the consent step both start the ads)
// while the first is still under way is ignored, as one after it is.
TEST_F(AdMediationManagerTest, StartingTwiceInitialisesOnce) {
    Launch();
    manager()->InitilizedSDKs(true);
    manager()->InitilizedSDKs(true);
    RunSeconds(2);
    manager()->InitilizedSDKs(true);
    RunSeconds(2);
    EXPECT_EQ(Lines("Ads Are Init SuccessFully"), 3);
    EXPECT_EQ(Lines("Adapter: local-network is initialized."), 1);
    EXPECT_EQ(Count(AdEventKind::Loaded), 1);
}

TEST_F(AdMediationManagerTest, AReadyAdapterSeenOfflineIsSkippedAndALaterStartTriesAgain) {
    settings.internetReachable = false;
    Launch();
    manager()->InitilizedSDKs(true);
    RunSeconds(2);
    EXPECT_FALSE(manager()->is_initialized);
    EXPECT_EQ(Lines("Adapter: local-partner not ready."), 1);
    EXPECT_EQ(Lines("Adapter: local-network is initialized."), 0);
    EXPECT_EQ(Lines("Loading the rewarded ad."), 0);
    local().reachability().SetReachable(true);
    manager()->InitilaizeAds(true);
    RunSeconds(2);
    EXPECT_TRUE(manager()->isRewardedVideoAvailable());
}

// Which ad unit is asked for: the scene's first entry, the services' unit when
// the scene gives none, the published test unit in test mode (with its marker).
struct UnitCase {
    std::string name;
    std::string fixture;
    std::string expectedUnit;  // "" here: the settings' production unit
    bool testMode;
};

class RewardedUnitTest : public AdsTest, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(RewardedUnitTest, LoadsTheConfiguredUnit) {
    const UnitCase& c = GetParam();
    settings.rewardedAdUnitId = "configured-rewarded";
    settings.testAdUnits.rewarded = "published-test-rewarded";
    Launch(c.fixture);
    manager()->InitilizedSDKs(true);
    RunSeconds(1);
    const std::string unit = c.expectedUnit.empty() ? settings.rewardedAdUnitId : c.expectedUnit;
    const std::vector<AdEventRecord> loads = Records(AdEventKind::Loaded);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].adUnitId, unit);
    if (c.testMode) {
        EXPECT_EQ(manager()->RewardedID, std::vector<std::string>{unit});
        EXPECT_TRUE(manager()->TestAdsWarrning->activeSelf());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Units, RewardedUnitTest,
    ::testing::Values(UnitCase{"SceneGivesNone", "ads_splash.json", "", false},
                      UnitCase{"SceneFirstEntry", "ads_scene_units.json", "scene-unit-a", false},
                      UnitCase{"TestModeReplacesTheList", "ads_test_mode.json", "published-test-rewarded", true}),
    [](const ::testing::TestParamInfo<UnitCase>& info) { return info.param.name; });

TEST_F(AdMediationManagerTest, OneManagerSurvivesSceneLoadsWithItsPanels) {
    Launch();
    AdMediationManager* first = manager();
    ASSERT_NE(first, nullptr);
    LoadScene("ads_next_scene.json");
    EXPECT_EQ(manager(), first);
    EXPECT_EQ(scene().FindObjectsOfType<AdMediationManager>().size(), 1u) << "the later one destroyed itself";
    EXPECT_EQ(scene().FindObject("SecondAdMediationManager"), nullptr);
    ASSERT_TRUE(first->panel_noVideo);
    shared().AdMediationManager.a_ShowGenericPanel.Raise(false, true);
    EXPECT_TRUE(first->panel_noVideo->activeSelf()) << "one subscriber, the live manager";
    // Unset, the instance is found among the scene's objects again.
    shared().AdMediationManager.Instance.Reset();
    EXPECT_EQ(AdMediationManager::Instance(world()), first);
}

TEST_F(AdMediationManagerTest, TheFacadeShowsWithTheManagersCompletion) {
    Launch();
    EXPECT_FALSE(AdsUtility::showRewardedVideo(*button)) << "nothing loaded yet";
    InitAndLoad();
    AdsUtility::Give_Reward(*button);
    AdsUtility::Reward_Granted(*button);  // removes a handler that was never added
    EXPECT_EQ(Lines("Here is Your New Reward"), 1);
    EXPECT_TRUE(AdsUtility::showRewardedVideo(*button));
    EXPECT_EQ(Lines("Rewarded Button Clicked... IsRewardedVideoAvailable 3"), 1);
    WatchToTheEnd();
    EXPECT_EQ(Lines("Here is Your New Reward Complete"), 1);
}

TEST_F(AdMediationManagerTest, TheOfflinePopupFollowsReachability) {
    Launch();
    auto* check = scene().FindObjectOfType<CheckInternetConnection>();
    ASSERT_NE(check, nullptr);
    SceneObject* popup = check->popupPanel.Get();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->activeSelf());
    local().reachability().SetReachable(false);
    engine().Tick();
    EXPECT_TRUE(popup->activeSelf());
    engine().Run(10);
    EXPECT_TRUE(popup->activeSelf()) << "for as long as the device stays offline";
    local().reachability().SetReachable(true);
    engine().Tick();
    EXPECT_FALSE(popup->activeSelf());
}

}  // namespace
}  // namespace sf
