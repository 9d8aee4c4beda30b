// The balance simulator's way of running seeds side by side, measured both
// ways on the same work: each seed a child process of the built `shopfloor`
// (what `sim --jobs` does), or each seed a game on a thread of this process
// (possible since games share nothing). Arguments: seeds, at a time,
// simulated seconds per seed.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/headless/HeadlessRunner.h"
#include "platform/log/Log.h"

namespace {

namespace fs = std::filesystem;

fs::path ScratchRoot(const char* what) {
    fs::path root = fs::temp_directory_path() / ("sf-spread-" + std::string(what) + "-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    return root;
}

std::vector<std::string> RunArgs(const fs::path& dir, int seed, double seconds) {
    return {"run",      "--headless", "--bot", "--seconds", std::to_string(seconds), "--seed", std::to_string(seed),
            "--data-dir", (dir / "data").string(), "--report", (dir / "report.json").string()};
}

// `jobs` workers take seeds from a shared counter until none is left.
template <class RunOne>
void Spread(int seeds, int jobs, RunOne runOne) {
    std::atomic<int> next{1};
    std::vector<std::thread> workers;
    for (int j = 0; j < jobs; ++j)
        workers.emplace_back([&] {
            for (int seed = next++; seed <= seeds; seed = next++) runOne(seed);
        });
    for (std::thread& w : workers) w.join();
}

void RunChild(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string exe = SHOPFLOOR_EXE;
    argv.push_back(exe.data());
    std::vector<std::string> copy = args;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 2);
        ::execv(exe.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
}

// Times the bench's seeds run `jobs` at a time by `runSeed(seed, folder, seconds)`,
// each in a fresh folder of its own.
template <class RunSeed>
void TimeSeeds(benchmark::State& state, const char* what, RunSeed runSeed) {
    const int seeds = static_cast<int>(state.range(0));
    const int jobs = static_cast<int>(state.range(1));
    const double seconds = static_cast<double>(state.range(2));
    for (auto _ : state) {
        const fs::path root = ScratchRoot(what);
        Spread(seeds, jobs, [&](int seed) {
            const fs::path dir = root / std::to_string(seed);
            fs::create_directories(dir);
            runSeed(seed, dir, seconds);
        });
        fs::remove_all(root);
    }
}

void BM_SimSeedsAsProcesses(benchmark::State& state) {
    TimeSeeds(state, "proc", [](int seed, const fs::path& dir, double seconds) {
        RunChild(RunArgs(dir, seed, seconds));
    });
}

void BM_SimSeedsAsThreads(benchmark::State& state) {
    sf::Log::SetMinLevel(sf::LogLevel::Error);
    TimeSeeds(state, "thread", [](int seed, const fs::path& dir, double seconds) {
        sf::app::HeadlessOptions o;
        o.session.dataDir = (dir / "data").string();
        o.session.seed = static_cast<uint64_t>(seed);
        o.seconds = seconds;
        o.bot = true;
        o.reportFile = (dir / "report.json").string();
        sf::app::RunHeadless(o);
    });
}

BENCHMARK(BM_SimSeedsAsProcesses)->Args({16, 8, 300})->Args({16, 2, 300})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_SimSeedsAsThreads)->Args({16, 8, 300})->Args({16, 2, 300})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
