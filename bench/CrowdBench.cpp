// Navigation costs on a 60 x 60 m floor with a few shelf-like obstacles:
// one crowd update (the per-frame navigation step, agents re-targeted to a
// random point whenever they arrive), a full mesh build, and switching a
// dynamic obstacle (tile rebuild plus re-planning of walking agents).
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/math/Random.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/NavSurface.h"
#include "platform/nav/NavWorld.h"
#include "platform/nav/RegisterNavTypes.h"
#include "platform/scene/Scene.h"

namespace sf {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A small scene with its own engine and navigation world. The benchmarks drive navigation directly
// and never tick the engine, so the rest of a frame stays out of the timings.
class ShopFloor {
public:
    explicit ShopFloor(int agentCount) : rng_(42) {
        RegisterNavTypes();
        // Centred at y = -0.5 and 1 m thick, which puts the walking surface at y = 0, the height
        // RandomPoint samples at.
        Box("Floor", {0, -0.5f, 0})->AddComponent<NavSurface>()->size = {60, 1, 60};
        for (int i = 0; i < 6; ++i) {  // two rows of shelves
            // For example, i = 4 gives x = -20 + 1 * 20 = 0 and z = 10.
            const Vec3 at{-20.0f + static_cast<float>(i % 3) * 20.0f, 1, i < 3 ? -10.0f : 10.0f};
            Box("Shelf", at)->AddComponent<NavObstacle>()->size = {1.5f, 2, 10};
        }
        gate_ = Box("Gate", {0, 1, 0});
        auto* g = gate_->AddComponent<NavObstacle>();
        g->size = {8, 2, 2};
        g->dynamic = true;
        // Agents come after the floor and obstacles because RandomPoint needs a mesh to find
        // points on.
        for (int i = 0; i < agentCount; ++i) {
            SceneObject* o = engine_.ActiveScene().CreateObject("Agent");
            o->SetPosition(RandomPoint());
            agents_.push_back(o->AddComponent<NavAgent>());
            agents_.back()->SetDestination(RandomPoint());
        }
    }
    void Step() {
        nav_.LateSystems(engine_.ActiveScene(), kFrame, kFrame);
        // Runs after the update, so a new destination is first acted on in the next step.
        for (NavAgent* a : agents_)
            if (a->ReachedDestinationOrGaveUp()) a->SetDestination(RandomPoint());
    }
    SceneObject* gate() { return gate_; }
    NavWorld& nav() { return nav_; }

private:
    SceneObject* Box(const char* name, Vec3 at) {
        SceneObject* o = engine_.ActiveScene().CreateObject(name);
        o->SetPosition(at);
        return o;
    }
    Vec3 RandomPoint() {
        Vec3 p;
        // Draws again when no mesh lies near the point, as inside a shelf. The range stays 1 m
        // short of the floor's edges. It returns only once a sample succeeds, so a walkable floor
        // must exist.
        while (!nav_.SamplePosition({rng_.Range(-29.0f, 29.0f), 0, rng_.Range(-29.0f, 29.0f)}, 0.5f, &p)) {
        }
        return p;
    }

    Engine engine_;
    // Initialised from engine_, which therefore has to be declared first.
    NavWorld& nav_ = engine_.Install<NavWorld>();
    RandomStream rng_;
    std::vector<NavAgent*> agents_;
    SceneObject* gate_ = nullptr;
};

void BM_CrowdUpdate(benchmark::State& state) {
    ShopFloor floor(static_cast<int>(state.range(0)));
    for (int i = 0; i < 120; ++i) floor.Step();  // past the first burst of path requests
    for (auto _ : state) floor.Step();
    state.counters["agents"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_CrowdUpdate)->Arg(10)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_NavMeshFullBuild(benchmark::State& state) {
    // No agents, so no paths are planned and the build is timed alone.
    ShopFloor floor(0);
    for (auto _ : state) {
        // Repeated each iteration so that Prepare has a whole mesh to build again.
        floor.nav().MarkForRebuild();
        benchmark::DoNotOptimize(floor.nav().Prepare());
    }
}
BENCHMARK(BM_NavMeshFullBuild)->Unit(benchmark::kMillisecond);

void BM_NavObstacleToggle(benchmark::State& state) {
    ShopFloor floor(static_cast<int>(state.range(0)));
    for (int i = 0; i < 60; ++i) floor.Step();
    // Matches the gate's state at the start, so the first iteration already makes a real change.
    // Iterations alternate between removing and restoring the gate, and the reported time averages
    // the two.
    bool on = true;
    for (auto _ : state) {
        on = !on;
        floor.gate()->SetActive(on);
        benchmark::DoNotOptimize(floor.nav().Prepare());
    }
}
// Comparing 0 with 50 agents separates the tile rebuild from the re-planning.
BENCHMARK(BM_NavObstacleToggle)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sf
