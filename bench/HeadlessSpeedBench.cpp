// Headless speed of the real game: the bot playing the first shop once the
// shop is busy, with the navigation crowd update timed on its own in the
// same frames, so the whole frame can be read as a multiple of it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <unistd.h>

#include "app/GameSession.h"
#include "bench/TimedCrowd.h"
#include "app/headless/BotDriver.h"
#include "app/headless/Driver.h"
#include "platform/engine/World.h"
#include "platform/log/Log.h"
#include "platform/nav/NavWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"

namespace {

using Clock = std::chrono::steady_clock;

// The physics step timed the same way, to see where the rest of the frame goes.
class TimedPhysics : public sf::EngineSystem {
public:
    explicit TimedPhysics(sf::PhysicsWorld& physics) : physics_(physics) {}
    double seconds = 0;
    void SceneLoaded(sf::Scene& s) override { physics_.SceneLoaded(s); }
    void FixedStep(sf::Scene& s, float dt) override {
        auto t0 = Clock::now();
        physics_.FixedStep(s, dt);
        seconds += std::chrono::duration<double>(Clock::now() - t0).count();
    }

private:
    sf::PhysicsWorld& physics_;
};

void BM_HeadlessBotCandyShop(benchmark::State& state) {
    sf::Log::SetMinLevel(sf::LogLevel::Error);
    auto dir = std::filesystem::temp_directory_path() / ("sf-speed-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    sf::app::SessionOptions opt;
    opt.scene = "CandyShop-Gameplay";
    opt.dataDir = dir.string();
    opt.seed = 1;
    sf::app::GameSession session(opt);
    sf::Engine& engine = session.engine();
    sf::World& world = engine.world();
    sf::bench::TimedCrowd timed(world.nav());
    engine.RemoveSystem(&world.nav());
    engine.AddSystem(&timed);
    TimedPhysics timedPhysics(world.physics());
    engine.RemoveSystem(&world.physics());
    engine.AddSystem(&timedPhysics);
    auto bot = sf::app::MakeBotDriver({});
    sf::app::DriverContext ctx{engine, session.store(), session.services()};
    double botSeconds = 0;
    auto frame = [&] {
        const auto t0 = Clock::now();
        bot->Step(ctx);
        botSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
        engine.Tick();
        ctx.elapsed = world.time.unscaledTime;
        ++ctx.frames;
    };
    // Ten simulated minutes in: several unlocks, a full shop of customers.
    for (int i = 0; i < 60 * 600; ++i) frame();
    timed.seconds = 0;
    timedPhysics.seconds = 0;
    botSeconds = 0;
    long frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    bot->Stop();
    state.counters["sim_per_wall"] = benchmark::Counter(frames / 60.0, benchmark::Counter::kIsRate);
    state.counters["crowd_us"] = 1e6 * timed.seconds / static_cast<double>(frames);
    state.counters["physics_us"] = 1e6 * timedPhysics.seconds / static_cast<double>(frames);
    state.counters["bot_us"] = 1e6 * botSeconds / static_cast<double>(frames);
    state.counters["agents"] = static_cast<double>(
        engine.ActiveScene().FindAllWithTag("Customer").size());
    state.counters["colliders"] = static_cast<double>(world.physics().ColliderCount());
    state.counters["pairs"] = static_cast<double>(world.physics().PairCount());
    engine.RemoveSystem(&timed);
    engine.AddSystem(&world.nav());
    engine.RemoveSystem(&timedPhysics);
    engine.AddSystem(&world.physics());
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HeadlessBotCandyShop)->Unit(benchmark::kMicrosecond)->Iterations(6000);

}  // namespace
