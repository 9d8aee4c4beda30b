// Tween update cost per running tween per frame (goal: at most 10 ns at 10k
// tweens), reported as the counter ns_per_tween. The frame is driven
// through TweenSystem::Update directly so only tween work is timed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

namespace {

using namespace sf;

constexpr float kFrame = 1 / 60.0f;

// Wall time of the timed loop per unit of work, in nanoseconds.
class PerUnitTimer {
public:
    PerUnitTimer() : start_(std::chrono::steady_clock::now()) {}
    double NanosPer(double units) const {
        const auto spent = std::chrono::steady_clock::now() - start_;
        return std::chrono::duration<double, std::nano>(spent).count() / units;
    }

private:
    std::chrono::steady_clock::time_point start_;
};

std::vector<SceneObject*> MakeObjects(Engine& engine, int count, bool parented) {
    Scene& scene = engine.ActiveScene();
    SceneObject* parent = parented ? scene.CreateObject("parent") : nullptr;
    std::vector<SceneObject*> out;
    out.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) out.push_back(scene.CreateObject("o", parent));
    return out;
}

void RunFrames(benchmark::State& state, TweenSystem& system, int tweens) {
    for (int i = 0; i < 10; ++i) system.Update(kFrame, kFrame);  // every tween begun
    PerUnitTimer timer;
    for (auto _ : state) system.Update(kFrame, kFrame);
    state.counters["ns_per_tween"] =
        timer.NanosPer(static_cast<double>(state.iterations()) * tweens);
    state.counters["tweens"] = tweens;
}

// The common case: world moves of root objects, endless back and forth.
void BM_TweenUpdateMove(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Engine engine;
    TweenSystem& system = engine.Install<TweenSystem>();
    for (SceneObject* o : MakeObjects(engine, n, false))
        Tweens::Move(o, {4, 1, 2}, 1.0f)->SetLoops(-1, LoopType::Yoyo);
    RunFrames(state, system, n);
}
BENCHMARK(BM_TweenUpdateMove)->Arg(1000)->Arg(10000);

// What the game runs: local jumps onto stacks, scales, punches, rotations,
// float counters, all under a parent.
void BM_TweenUpdateMixed(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Engine engine;
    TweenSystem& system = engine.Install<TweenSystem>();
    float sink = 0;
    std::vector<SceneObject*> objects = MakeObjects(engine, n, true);
    for (int i = 0; i < n; ++i) {
        SceneObject* o = objects[static_cast<size_t>(i)];
        TweenHandle h;
        switch (i % 6) {
            case 0:
                h = Tweens::Jump(o, {0, 2, 1}, 3, 1, 1.0f, true);
                break;
            case 1:
                h = Tweens::Scale(o, 0.7f, 1.0f);
                break;
            case 2:
                h = Tweens::PunchScale(o, {0.1f, 1, 0.1f}, 1.0f, 7, 1);
                break;
            case 3:
                h = Tweens::LocalRotate(o, {0, 360, 0}, 1.0f, RotateMode::Beyond360);
                break;
            case 4:
                h = Tweens::Move(o, {4, 1, 2}, 1.0f);
                break;
            default:
                h = Tweens::Float(o, 0, 100, 1.0f, [&sink](float v) { sink += v; });
                break;
        }
        h->SetLoops(-1, LoopType::Yoyo);
    }
    RunFrames(state, system, n);
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_TweenUpdateMixed)->Arg(10000);

// Starting a tween from the warm pool and recycling it when it ends.
void BM_TweenStartAndFinish(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Engine engine;
    TweenSystem& system = engine.Install<TweenSystem>();
    std::vector<SceneObject*> objects = MakeObjects(engine, n, false);
    int landed = 0;
    PerUnitTimer timer;
    for (auto _ : state) {
        for (SceneObject* o : objects)
            Tweens::Jump(o, {1, 0, 1}, 3, 1, 0.0f)->OnComplete([&landed] { ++landed; });
        system.Update(kFrame, kFrame);  // zero duration: all end and are recycled
    }
    state.counters["ns_per_tween"] = timer.NanosPer(static_cast<double>(state.iterations()) * n);
    benchmark::DoNotOptimize(landed);
}
BENCHMARK(BM_TweenStartAndFinish)->Arg(10000);

}  // namespace
