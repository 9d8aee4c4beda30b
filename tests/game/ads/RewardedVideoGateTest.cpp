// The gate every watch-a-video button follows: offline → the no-internet
// panel only and no video; no manager, not initialised or no ad → the
// no-video panel; an ad ready → it is shown and the reward runs once, on the
// main thread.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/game/ads/AdsTestSupport.h"

namespace sf {
namespace {

class RewardedVideoGateTest;
using Raise = std::pair<bool, bool>;  // (no internet, no video)

struct GateCase {
    std::string name;
    std::string fixture;
    std::function<void(ServiceSettings&)> configure;
    // Brings the game to the moment the button is pressed.
    std::function<void(RewardedVideoGateTest&)> before;
    std::vector<Raise> raises;
    bool noInternetPanel;
    bool noVideoPanel;
    int shows;
    int rewards;
};

class RewardedVideoGateTest : public AdsTest, public ::testing::WithParamInterface<GateCase> {
public:
    void InitAndLoadAd() { InitAndLoad(); }
    void InitOnly() { manager()->InitilizedSDKs(true); }
    void RunFor(double seconds) { RunSeconds(seconds); }
    void GoOffline() { local().reachability().SetReachable(false); }

protected:
    void WatchRaises() {
        shared().AdMediationManager.a_ShowGenericPanel.Subscribe(
            this, [this](bool noInternet, bool noVideo) { raises.emplace_back(noInternet, noVideo); });
    }
    bool PanelActive(const char* name) {
        SceneObject* panel = scene().FindObject(std::string("AdMediationManager/") + name);
        return panel && panel->activeSelf();
    }
    std::vector<Raise> raises;
};

TEST_P(RewardedVideoGateTest, OpensOnePanelOrShowsTheVideo) {
    const GateCase& c = GetParam();
    if (c.configure) c.configure(settings);
    Launch(c.fixture);
    if (c.before) c.before(*this);
    WatchRaises();
    button->Press();
    RunSeconds(settings.showDurationSeconds + 1);
    EXPECT_EQ(raises, c.raises);
    EXPECT_EQ(PanelActive("NoInternetPanel"), c.noInternetPanel);
    EXPECT_EQ(PanelActive("NoVideoPanel"), c.noVideoPanel);
    EXPECT_EQ(Count(AdEventKind::Displayed), c.shows) << "videos put on screen";
    EXPECT_EQ(button->rewards, c.rewards);
    if (c.rewards) {
        EXPECT_EQ(button->rewardThread, std::this_thread::get_id());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, RewardedVideoGateTest,
    ::testing::Values(
        // An ad is loaded, then the device loses its connection.
        GateCase{"OfflineWithAnAdLoaded", "ads_splash.json", nullptr,
                 [](RewardedVideoGateTest& t) {
                     t.InitAndLoadAd();
                     t.GoOffline();
                 },
                 {{true, false}}, true, false, 0, 0},
        GateCase{"OfflineFromTheStart", "ads_splash.json",
                 [](ServiceSettings& s) { s.internetReachable = false; }, nullptr, {{true, false}}, true, false, 0,
                 0},
        GateCase{"BeforeTheSdkIsInitialised", "ads_splash.json", nullptr, nullptr, {{false, true}}, false, true, 0,
                 0},
        GateCase{"InitialisingButNoAdapterReportedYet", "ads_splash.json", nullptr,
                 [](RewardedVideoGateTest& t) { t.InitOnly(); }, {{false, true}}, false, true, 0, 0},
        GateCase{"NoAdToServe", "ads_splash.json", [](ServiceSettings& s) { s.adsMode = AdsMode::NoFill; },
                 [](RewardedVideoGateTest& t) {
                     t.InitOnly();
                     t.RunFor(1);
                 },
                 {{false, true}}, false, true, 0, 0},
        GateCase{"NoManagerInTheGame", "ads_empty.json", nullptr, nullptr, {{false, true}}, false, false, 0, 0},
        GateCase{"AdReady", "ads_splash.json", nullptr, [](RewardedVideoGateTest& t) { t.InitAndLoadAd(); }, {},
                 false, false, 1, 1}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return info.param.name; });

using GenericPanelTest = AdsTest;

TEST_F(GenericPanelTest, ARaiseWithNeitherFlagOpensNothing) {
    Launch();
    shared().AdMediationManager.a_ShowGenericPanel.Raise(false, false);
    EXPECT_FALSE(manager()->panel_noInternet->activeSelf());
    EXPECT_FALSE(manager()->panel_noVideo->activeSelf());
    shared().AdMediationManager.a_ShowGenericPanel.Raise(true, true);
    EXPECT_TRUE(manager()->panel_noInternet->activeSelf());
    EXPECT_FALSE(manager()->panel_noVideo->activeSelf()) << "no internet wins";
}

// A reward earned after the button's object is gone (the scene changed under
// the video) is dropped instead of running on a dead component.
TEST_F(GenericPanelTest, AGoneCallerGetsNoReward) {
    Launch();
    InitAndLoad();
    bool ran = false;
    RewardButton* doomed = scene().CreateObject("DoomedButton")->AddComponent<RewardButton>();
    RewardedVideoGate(*doomed, [&] { ran = true; });
    Component::Destroy(doomed->gameObject());
    RunSeconds(settings.showDurationSeconds + 1);
    EXPECT_EQ(Count(AdEventKind::RewardReceived), 1);
    EXPECT_FALSE(ran);
    EXPECT_EQ(Lines("Rewarded ad rewarded the user. Type: local-reward, amount: 1."), 1);
}

}  // namespace
}  // namespace sf
