// The SDK thread running beside the frame loop, with nothing in step: the
// services are installed by hand and the main thread only moves service time
// on and runs frames, never waiting for the SDK. Whatever the SDK's answers
// do must cross to the main thread through the queue (run it under
// ThreadSanitizer to see that nothing else is touched from there). The
// outcome is the same on every run; only the frame it comes in may differ.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>

#include "platform/services/AdsSimulator.h"
#include "platform/services/NetworkReachability.h"
#include "platform/services/Services.h"
#include "tests/game/ads/AdsTestSupport.h"

namespace sf {
namespace {

class AdsThreadTest : public GameTest {
protected:
    AdsThreadTest() {
        world().services().Install({&ads_, nullptr, nullptr, nullptr, nullptr, &reachability_, &settings_,
                                    clock_.get()});
        game().RunStartupHooks();
        EXPECT_EQ(engine().Scenes().LoadNow(AdsFixture("ads_splash.json")), "");
        engine().Tick();
        button = scene().CreateObject("RewardButton")->AddComponent<RewardButton>();
    }
    ~AdsThreadTest() override { world().services().Uninstall(); }

    // Frames while service time runs on, until `done` holds (checked on the
    // main thread) or far more frames than the latencies need have passed.
    bool FramesUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 200000; ++frame) {
            if (done()) return true;
            clock_->Advance(0.01);
            engine().Tick();
        }
        return done();
    }
    AdMediationManager* manager() { return shared().AdMediationManager.Instance.Get(); }

    const ServiceSettings settings_ = QuickAdSettings();
    const std::shared_ptr<ManualServiceClock> clock_ = std::make_shared<ManualServiceClock>();
    NetworkReachability reachability_{true};
    AdsSimulator ads_{settings_, clock_, &reachability_};
    RewardButton* button = nullptr;
};

TEST_F(AdsThreadTest, ARewardedVideoAndAnAppOpenAdRunTheirReactionsOnTheMainThread) {
    manager()->InitilizedSDKs(true);
    ASSERT_TRUE(FramesUntil([&] { return manager()->isRewardedVideoAvailable(); }));
    manager()->SetLoadingScreen(true);
    button->Press();
    ASSERT_TRUE(FramesUntil([&] { return button->rewards > 0 && manager()->isRewardedVideoAvailable(); }));
    EXPECT_EQ(button->rewardThread, std::this_thread::get_id());
    EXPECT_FALSE(manager()->LoadingScreen->activeSelf());

    AppOpenAdController* appOpen = shared().AppOpenAdController.instance.Get();
    appOpen->InitializeAppOpen(true);
    ASSERT_TRUE(FramesUntil([&] { return appOpen->_appOpenAd != nullptr; }));
    world().time.timeScale = 0;
    ads_.NotifyAppState(AppState::Foreground);
    ASSERT_TRUE(FramesUntil([&] { return manager()->LoadingScreen->activeSelf(); }));
    // Closed: the overlay comes down, the game runs again, the next ad loads.
    ASSERT_TRUE(FramesUntil([&] { return world().time.timeScale == 1.0f; }));
    EXPECT_FALSE(manager()->LoadingScreen->activeSelf());
    ASSERT_TRUE(FramesUntil([&] { return appOpen->_appOpenAd && appOpen->_appOpenAd->CanShowAd(); }));

    ads_.WaitUntilIdle();
    EXPECT_EQ(button->rewards, 1);
    const std::vector<AdEventKind> kinds = ads_.events().Kinds();
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), AdEventKind::RewardReceived), 1);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), AdEventKind::Loaded), 4) << "two of each format";
}

}  // namespace
}  // namespace sf
