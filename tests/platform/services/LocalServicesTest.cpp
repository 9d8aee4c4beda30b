// The services in the frame loop: installed for game code, with service
// time following engine time so a headless run repeats exactly.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/services/LocalServices.h"
#include "platform/services/Services.h"

namespace sf {
namespace fs = std::filesystem;
namespace {

class LocalServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per test and process: ctest runs tests side by side.
        dir = fs::temp_directory_path() /
              ("sf-local-services-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::unique_ptr<LocalServices> Make(ServiceSettings s) {
        auto services = std::make_unique<LocalServices>(s, dir, std::make_shared<ManualServiceClock>());
        engine.AddSystem(services.get());
        return services;
    }
    fs::path dir;
    Engine engine;
};

TEST_F(LocalServicesTest, InstalledWhileAliveAndOfflineModeMeansUnreachable) {
    ServiceSettings s;
    s.adsMode = AdsMode::Offline;
    {
        auto services = Make(s);
        EXPECT_EQ(Services::Ads(), &services->ads());
        EXPECT_EQ(Services::Analytics(), &services->analytics());
        ASSERT_TRUE(Services::Reachability());
        EXPECT_EQ(Services::Reachability()->Status(), Reachability::NotReachable);
        engine.RemoveSystem(services.get());
    }
    EXPECT_EQ(Services::Ads(), nullptr);
}

// The ad loads in the frame its latency runs out, on every run.
TEST_F(LocalServicesTest, CallbacksLandInTheSameFrameEveryRun) {
    ServiceSettings s;
    s.loadLatencySeconds = 0.5;
    s.serviceLatencySeconds = 0.25;
    auto services = Make(s);
    std::atomic<uint64_t> loadedFrame{0};
    uint64_t readyFrame = 0;
    std::thread::id readyThread;
    Services::Ads()->LoadRewardedAd(s.rewardedAdUnitId, {}, [&](auto ad, auto) {
        if (ad) loadedFrame = Time::frameCount;
    });
    Services::Publisher()->SetReadyCallback([&] {
        readyFrame = Time::frameCount;
        readyThread = std::this_thread::get_id();
    });
    Services::Publisher()->Initialize();
    engine.Run(40);
    EXPECT_EQ(loadedFrame, 30u);
    EXPECT_EQ(readyFrame, 15u);
    EXPECT_EQ(readyThread, std::this_thread::get_id()) << "publisher answers on the main thread";
    engine.RemoveSystem(services.get());
}

TEST_F(LocalServicesTest, OnlineServicesStartAnalyticsFromTheirOwnThread) {
    auto services = Make(ServiceSettings{});
    std::thread::id doneThread;
    Services::Online()->InitializeAsync([&](std::optional<std::string> error) {
        EXPECT_FALSE(error);
        doneThread = std::this_thread::get_id();
        Services::Analytics()->StartDataCollection();
    });
    engine.Run(10);
    EXPECT_EQ(doneThread, services->online().ThreadId());
    EXPECT_TRUE(services->online().IsInitialized());
    EXPECT_TRUE(Services::Analytics()->RecordEvent(AnalyticsEvent("level_progression").Add("Shop_number", 3)));
    EXPECT_TRUE(fs::exists(dir / "analytics.jsonl"));
    engine.RemoveSystem(services.get());
}

TEST_F(LocalServicesTest, FailingOnlineServicesReportAnError) {
    ServiceSettings s;
    s.onlineServicesFail = true;
    auto services = Make(s);
    std::optional<std::string> error;
    Services::Online()->InitializeAsync([&](std::optional<std::string> e) { error = e; });
    engine.Run(10);
    EXPECT_TRUE(error);
    EXPECT_FALSE(services->online().IsInitialized());
    engine.RemoveSystem(services.get());
}

}  // namespace
}  // namespace sf
