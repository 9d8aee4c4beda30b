// The services in the frame loop: installed in their world for game code,
// with service time following engine time so a headless run repeats
// exactly, and each world's simulators its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <latch>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/services/LocalServices.h"
#include "platform/services/Services.h"

namespace sf {
namespace fs = std::filesystem;
namespace {

// One folder per test and process: ctest runs tests side by side.
fs::path TestDir() {
    return fs::temp_directory_path() / ("sf-local-services-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
}

class LocalServicesTest : public ::testing::Test {
protected:
    LocalServicesTest() { engine.Install<Services>(); }
    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override { fs::remove_all(dir); }
    LocalServices& Make(const ServiceSettings& s) {
        return engine.Install<LocalServices>(s, dir, std::make_shared<ManualServiceClock>());
    }
    Services& services() { return engine.world().services(); }

    fs::path dir = TestDir();
    Engine engine;
};

TEST_F(LocalServicesTest, InstalledWhileAliveAndOfflineModeMeansUnreachable) {
    ServiceSettings s;
    s.adsMode = AdsMode::Offline;
    {
        LocalServices local(engine.world(), s, dir, std::make_shared<ManualServiceClock>());
        EXPECT_EQ(services().Ads(), &local.ads());
        EXPECT_EQ(services().Consent(), &local.consent());
        EXPECT_EQ(services().Publisher(), &local.publisher());
        EXPECT_EQ(services().Online(), &local.online());
        EXPECT_EQ(services().Analytics(), &local.analytics());
        ASSERT_TRUE(services().Reachability());
        EXPECT_EQ(services().Reachability()->Status(), Reachability::NotReachable);
    }
    EXPECT_EQ(services().Ads(), nullptr);
    EXPECT_EQ(services().Reachability(), nullptr);
}

TEST_F(LocalServicesTest, ASetInstalledLaterStaysWhenTheEarlierOneGoes) {
    auto earlier = std::make_unique<LocalServices>(engine.world(), ServiceSettings{}, dir,
                                                   std::make_shared<ManualServiceClock>());
    LocalServices& later = Make(ServiceSettings{});
    earlier.reset();
    EXPECT_EQ(services().Ads(), &later.ads());
    EXPECT_EQ(services().Analytics(), &later.analytics());
}

// The ad loads in the frame its latency runs out, on every run.
TEST_F(LocalServicesTest, CallbacksLandInTheSameFrameEveryRun) {
    ServiceSettings s;
    s.loadLatencySeconds = 0.5;
    s.serviceLatencySeconds = 0.25;
    Make(s);
    const Time& time = engine.world().time;
    std::atomic<uint64_t> loadedFrame{0};
    uint64_t readyFrame = 0;
    std::thread::id readyThread;
    services().Ads()->LoadRewardedAd(s.rewardedAdUnitId, {}, [&](auto ad, auto) {
        if (ad) loadedFrame = time.frameCount;
    });
    services().Publisher()->SetReadyCallback([&] {
        readyFrame = time.frameCount;
        readyThread = std::this_thread::get_id();
    });
    services().Publisher()->Initialize();
    engine.Run(40);
    EXPECT_EQ(loadedFrame, 30u);
    EXPECT_EQ(readyFrame, 15u);
    EXPECT_EQ(readyThread, std::this_thread::get_id()) << "publisher answers on the main thread";
}

TEST_F(LocalServicesTest, OnlineServicesStartAnalyticsFromTheirOwnThread) {
    LocalServices& local = Make(ServiceSettings{});
    std::thread::id doneThread;
    services().Online()->InitializeAsync([&](std::optional<std::string> error) {
        EXPECT_FALSE(error);
        doneThread = std::this_thread::get_id();
        services().Analytics()->StartDataCollection();
    });
    engine.Run(10);
    EXPECT_EQ(doneThread, local.online().ThreadId());
    EXPECT_TRUE(local.online().IsInitialized());
    EXPECT_TRUE(services().Analytics()->RecordEvent(AnalyticsEvent("level_progression").Add("Shop_number", 3)));
    EXPECT_TRUE(fs::exists(dir / "analytics.jsonl"));
}

TEST_F(LocalServicesTest, FailingOnlineServicesReportAnError) {
    ServiceSettings s;
    s.onlineServicesFail = true;
    LocalServices& local = Make(s);
    std::optional<std::string> error;
    services().Online()->InitializeAsync([&](std::optional<std::string> e) { error = e; });
    engine.Run(10);
    EXPECT_TRUE(error);
    EXPECT_FALSE(local.online().IsInitialized());
}

// ---- two games in one process ----

struct GameRun {
    uint64_t loadedFrame = 0;
    uint64_t readyFrame = 0;
    std::thread::id adsThread;     // where the load callback came from
    std::thread::id simulatorThread;
    std::vector<AdEventKind> adEvents;
    bool ownServicesInstalled = false;
};

// A small game on its own engine: one ad load and a publisher start, with
// latencies of its own, then 40 frames.
GameRun PlayOneGame(const fs::path& dir, double loadLatency, double serviceLatency, std::latch& bothRecorded) {
    ServiceSettings s;
    s.loadLatencySeconds = loadLatency;
    s.serviceLatencySeconds = serviceLatency;
    Engine engine;
    engine.Install<Services>();
    LocalServices& local = engine.Install<LocalServices>(s, dir, std::make_shared<ManualServiceClock>());
    Services& services = engine.world().services();
    const Time& time = engine.world().time;
    GameRun run;
    std::atomic<uint64_t> loadedFrame{0};
    std::thread::id adsThread;
    services.Ads()->LoadRewardedAd(s.rewardedAdUnitId, {}, [&](auto ad, auto) {
        if (ad) loadedFrame = time.frameCount;
        adsThread = std::this_thread::get_id();
    });
    services.Publisher()->SetReadyCallback([&] { run.readyFrame = time.frameCount; });
    services.Publisher()->Initialize();
    engine.Run(40);
    local.ads().WaitUntilIdle();
    run.loadedFrame = loadedFrame;
    run.adsThread = adsThread;
    run.simulatorThread = local.ads().ThreadId();
    run.adEvents = local.ads().events().Kinds();
    run.ownServicesInstalled = services.Ads() == &local.ads() && services.Publisher() == &local.publisher();
    // Both simulators alive while their threads are compared: a thread id
    // may be handed out again once its thread has ended.
    bothRecorded.arrive_and_wait();
    return run;
}

TEST_F(LocalServicesTest, TwoWorldsOnTwoThreadsKeepTheirOwnSimulators) {
    GameRun a, b;
    std::latch bothRecorded(2);
    std::thread ta([&] { a = PlayOneGame(dir / "a", 0.5, 0.25, bothRecorded); });
    std::thread tb([&] { b = PlayOneGame(dir / "b", 0.25, 0.5, bothRecorded); });
    ta.join();
    tb.join();

    // Each world's latencies, not the other's: no shared clock or queue.
    EXPECT_EQ(a.loadedFrame, 30u);
    EXPECT_EQ(a.readyFrame, 15u);
    EXPECT_EQ(b.loadedFrame, 15u);
    EXPECT_EQ(b.readyFrame, 30u);
    // Each world's load answered once, on that world's own simulator thread.
    EXPECT_EQ(a.adEvents, std::vector<AdEventKind>{AdEventKind::Loaded});
    EXPECT_EQ(b.adEvents, std::vector<AdEventKind>{AdEventKind::Loaded});
    EXPECT_EQ(a.adsThread, a.simulatorThread);
    EXPECT_EQ(b.adsThread, b.simulatorThread);
    EXPECT_NE(a.simulatorThread, b.simulatorThread);
    EXPECT_TRUE(a.ownServicesInstalled);
    EXPECT_TRUE(b.ownServicesInstalled);
    EXPECT_EQ(services().Ads(), nullptr) << "this test's own world saw neither";
}

}  // namespace
}  // namespace sf
