// PrefStore costs on the calling thread: Set (a committed transaction each)
// while the background checkpointer runs, and Get. Latency percentiles are
// reported as counters, in microseconds, next to the throughput.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/PrefStore.h"

namespace {

using Clock = std::chrono::steady_clock;

class ScratchDir {
public:
    ScratchDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "sf-store-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::vector<std::string> MakeKeys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back("settings.key." + std::to_string(i));
    return keys;
}

void ReportLatency(benchmark::State& state, std::vector<double>& micros) {
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    auto at = [&](double q) { return micros[static_cast<size_t>(q * double(micros.size() - 1))]; };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
    state.counters["p999_us"] = at(0.999);
    state.counters["max_us"] = micros.back();
}

std::unique_ptr<sf::PrefStore> OpenStore(benchmark::State& state, const ScratchDir& dir,
                                         std::uint32_t checkpointWalPages,
                                         std::uint32_t maxWalPages) {
    sf::PrefStore::Options options;
    options.checkpointWalPages = checkpointWalPages;
    options.maxWalPages = maxWalPages;
    std::string error;
    auto store = sf::PrefStore::Open(dir.path(), &error, options);
    if (!store) state.SkipWithError(error.c_str());
    return store;
}

// Sets back to back, the worst case for the checkpointer (it never gets an
// idle moment to catch up). Args: WAL pages that wake the checkpointer, WAL
// cap in pages (0: none), value kind (0 int, 1 64-byte string).
void BM_PrefStoreSet(benchmark::State& state) {
    ScratchDir dir;
    auto store = OpenStore(state, dir, static_cast<std::uint32_t>(state.range(0)),
                           static_cast<std::uint32_t>(state.range(1)));
    if (!store) return;
    const bool text = state.range(2) == 1;
    const auto keys = MakeKeys(1024);
    std::string value(64, 'v');
    std::vector<double> micros;
    micros.reserve(1 << 20);
    int i = 0;
    for (auto _ : state) {
        const std::string& key = keys[static_cast<size_t>(i) & 1023];
        const auto start = Clock::now();
        if (text) {
            // A changed value each time: SQLite skips rewriting identical rows.
            std::to_chars(value.data(), value.data() + 16, i);
            store->SetString(key, value);
        } else {
            store->SetInt(key, i);
        }
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
    ReportLatency(state, micros);
    const auto checkpoints = store->Checkpoints();
    state.counters["checkpoints"] = static_cast<double>(checkpoints.completed);
    state.counters["held_writes"] = static_cast<double>(checkpoints.heldWriters);
    std::error_code ec;
    const auto walBytes = std::filesystem::file_size(store->File().string() + "-wal", ec);
    state.counters["wal_MiB"] = ec ? 0.0 : static_cast<double>(walBytes) / (1 << 20);
}
BENCHMARK(BM_PrefStoreSet)
    ->ArgNames({"ckpt_pages", "cap_pages", "string"})
    ->Args({1000, 10000, 0})  // the defaults
    ->Args({1000, 10000, 1})
    ->Args({100, 1000, 0})
    ->Args({1000, 0, 0})  // no cap: the WAL grows while writes never pause
    ->UseRealTime();

void BM_PrefStoreGet(benchmark::State& state) {
    ScratchDir dir;
    auto store = OpenStore(state, dir, 1000, 10000);
    if (!store) return;
    const auto keys = MakeKeys(1024);
    for (size_t k = 0; k < keys.size(); ++k) store->SetInt(keys[k], static_cast<int>(k));
    std::vector<double> micros;
    micros.reserve(1 << 20);
    size_t i = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(store->GetInt(keys[i++ & 1023]));
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    state.SetItemsProcessed(state.iterations());
    ReportLatency(state, micros);
}
BENCHMARK(BM_PrefStoreGet)->UseRealTime();

}  // namespace
