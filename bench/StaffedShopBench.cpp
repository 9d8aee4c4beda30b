// The first shop at its busiest: every buy point bought, ten helpers at
// work and forty customers, the bot playing. The whole headless frame is
// timed next to the navigation crowd update in the same frames, so the
// frame reads as a multiple of the crowd (frame_per_crowd): the game's own
// work for that many agents should stay small beside their steering.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/GameSession.h"
#include "bench/TimedCrowd.h"
#include "app/headless/BotDriver.h"
#include "app/headless/Driver.h"
#include "customers/CustomerSpawner.h"
#include "platform/engine/World.h"
#include "platform/log/Log.h"
#include "platform/nav/NavWorld.h"
#include "platform/scene/Scene.h"
#include "platform/store/PrefStore.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kScene = "CandyShop-Gameplay";
constexpr int kHelpers = 10;
constexpr int kCustomers = 40;

// A saved game with the whole first shop bought and kHelpers hired.
void SaveGrownShop(sf::PrefStore& store) {
    for (const char* key :
         {"CandyLollipopMachine1", "CandyLollipopShelf2", "CandySecondCandyShelf3",
          "CandySecondDesk4", "CandyChocolateMachine5", "CandyChocolateShelf6",
          "CandySecondLollipopShelf7", "CandyJellyMachine8", "CandyJellyShelf9", "CandyDecor10",
          "CandyUpgrades11", "CandyStaffRoom12"})
        store.SetString(std::string(key) + "Unlocked", "True");
    for (const char* flag :
         {"IsTutorialComplete", "IsPickedFirstItemFromIsle", "isPlacedFirstItemOnIsle",
          "IsFirstItemSold", "IsMoneyBundleStartingPhase", "IsCustomerStartingPhase",
          "IsFirstPurchaseComplete"})
        store.SetString(flag, "true");
    store.SetString("CandyShopComplete", "True");
    store.SetString("CandyStaff1Helper", "");
    store.SetInt(std::string("noOfHelpers") + kScene, kHelpers);
}

int Count(const sf::Scene& scene, const char* tag) {
    return static_cast<int>(scene.FindAllWithTag(tag).size());
}

void BM_StaffedShopFrame(benchmark::State& state) {
    sf::Log::SetMinLevel(sf::LogLevel::Error);
    auto dir =
        std::filesystem::temp_directory_path() / ("sf-staffed-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    sf::app::SessionOptions opt;
    opt.scene = kScene;
    opt.dataDir = dir.string();
    opt.seed = 1;
    {
        sf::app::GameSession first(opt);
        SaveGrownShop(first.store());
    }
    sf::app::GameSession session(opt);
    sf::Engine& engine = session.engine();
    sf::World& world = engine.world();
    sf::bench::TimedCrowd timed(world.nav());
    engine.RemoveSystem(&world.nav());
    engine.AddSystem(&timed);
    auto bot = sf::app::MakeBotDriver({});
    sf::app::DriverContext ctx{engine, session.store(), session.services()};
    auto frame = [&] {
        bot->Step(ctx);
        engine.Tick();
        ctx.elapsed = world.time.unscaledTime;
        ++ctx.frames;
    };
    for (int i = 0; i < 60 * 35; ++i) frame();  // the helpers are back, the start wave is in
    if (auto* spawner = engine.ActiveScene().FindObjectOfType<sf::CustomerSpawner>())
        spawner->SpawnNumberOfCustomers(kCustomers - Count(engine.ActiveScene(), "Customer"));
    for (int i = 0; i < 60 * 40; ++i) frame();  // everyone walking, shelves emptying
    timed.seconds = 0;
    double frameSeconds = 0;
    long frames = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        frame();
        frameSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
        ++frames;
    }
    bot->Stop();
    state.counters["frame_us"] = 1e6 * frameSeconds / static_cast<double>(frames);
    state.counters["crowd_us"] = 1e6 * timed.seconds / static_cast<double>(frames);
    state.counters["frame_per_crowd"] = timed.seconds > 0 ? frameSeconds / timed.seconds : 0;
    state.counters["helpers"] = Count(engine.ActiveScene(), "Helper");
    state.counters["customers"] = Count(engine.ActiveScene(), "Customer");
    engine.RemoveSystem(&timed);
    engine.AddSystem(&world.nav());
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StaffedShopFrame)->Unit(benchmark::kMicrosecond)->Iterations(3600);

}  // namespace
