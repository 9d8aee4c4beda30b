// Frame loop overhead: cost per component per frame for components that
// override only Update (the loop itself, not game work). `per_component`
// is seconds per component per frame.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"

namespace {

class Ticker : public sf::Component {
public:
    int n = 0;
    void Update() override { ++n; }
};

void BM_FrameLoopUpdateOnly(benchmark::State& state) {
    sf::Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        engine.ActiveScene().CreateObject("t")->AddComponent<Ticker>();
    engine.Tick();  // Starts
    for (auto _ : state) engine.Tick();
    state.counters["per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameLoopUpdateOnly)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
