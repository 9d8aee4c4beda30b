// What a desktop frame of the real game costs at 540×960: the bot plays
// the first shop from a fresh save, the first S seconds ticked without
// drawing (60 frames a second on the fixed clock), then each iteration is
// one whole frame (tick, draw, present) through GL (Mesa's llvmpipe through
// the offscreen driver where there is no GPU) or the software painter.
// The targets: `cpu_ms` (the main thread's CPU time) at most 4 and the
// wall time per iteration at most 16.7 ms, in the grown shop (900 s), and
// no frame's CPU time (`cpu_worst_ms`) over 16.7 ms: what first shows in
// the grown shop was built when its scene opened.
//
//   taskset -c 10-13 build/release/bench/shopfloor_bench --benchmark_filter=DesktopFrame
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/GameSession.h"
#include "app/desktop/DesktopSession.h"
#include "app/desktop/FrameStats.h"
#include "app/headless/BotDriver.h"
#include "app/headless/Driver.h"
#include "platform/engine/World.h"
#include "platform/log/Log.h"

namespace {

enum Renderer { kGl = 0, kSoftware = 1 };

void BM_DesktopFrame(benchmark::State& state) {
    const bool software = state.range(0) == kSoftware;
    const int skipSeconds = static_cast<int>(state.range(1));
    sf::Log::SetMinLevel(sf::LogLevel::Error);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (software)
        setenv("SHOPFLOOR_RENDERER", "software", 1);
    else
        unsetenv("SHOPFLOOR_RENDERER");
    auto dir = std::filesystem::temp_directory_path() / ("sf-frame-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        sf::app::SessionOptions opt;
        opt.dataDir = dir.string();
        opt.seed = 1;
        sf::app::GameSession game(opt);
        sf::Engine& engine = game.engine();
        auto bot = sf::app::MakeBotDriver({});
        sf::app::DriverContext ctx{engine, game.store(), game.services()};
        sf::DesktopOptions desk;
        desk.skipFrames = skipSeconds * 60;
        desk.frames = 1 << 30;
        desk.beforeTick = [&] {
            ctx.elapsed = engine.world().time.unscaledTime;
            bot->Step(ctx);
            ++ctx.frames;
        };
        sf::DesktopSession session(engine, desk);
        if (const std::string error = session.Open(); !error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        if (session.usesGl() == software) {
            state.SkipWithError("not the renderer asked for");
            return;
        }
        for (int i = 0; i < desk.skipFrames; ++i) session.Step();
        const double cpu0 = sf::FrameStats::ThreadCpuSeconds();
        for (auto _ : state) session.Step();
        const double frames = static_cast<double>(state.iterations());
        state.counters["cpu_ms"] = 1e3 * (sf::FrameStats::ThreadCpuSeconds() - cpu0) / frames;
        const sf::FrameStats::Summary stats = session.stats().Summarize();
        state.counters["wall_median_ms"] = stats.wall.median;
        state.counters["cpu_worst_ms"] = stats.cpu.worst;
        bot->Stop();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DesktopFrame)
    ->ArgNames({"software", "skip_s"})
    ->Args({kGl, 20})
    ->Args({kGl, 900})
    ->Args({kSoftware, 20})
    ->Args({kSoftware, 900})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

}  // namespace
