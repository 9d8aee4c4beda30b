// Broadphase cost per fixed step: N volumes on a shop-like floor (boxes of
// 0.3-3 m at one per 16 m², plus a few 20-50 m floor zones), 10% of them
// moving each step. Ours (the grid) and, when available, a dynamic-tree
// broadphase from Bullet run the very same moves, recorded once up front.
// Each iteration is one step: the moves, then the pair update.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/math/Random.h"
#include "platform/physics/GridBroadphase.h"

#ifdef SHOPFLOOR_HAVE_BULLET
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-variable"
#pragma GCC diagnostic ignored "-Wdeprecated-copy"
#pragma GCC diagnostic ignored "-Wclass-memaccess"
#include <btBulletCollisionCommon.h>
#pragma GCC diagnostic pop
#endif

namespace {

using sf::Aabb;
using sf::Vec3;

// Holds the box on both sides of the move, so a step can be undone by applying `before` without
// any arithmetic. `index` is a position in Workload::start, not an id of either broadphase.
struct Move {
    uint32_t index;
    Aabb before, after;
};

// Within one step a volume moves at most once, so its moves can be undone in the order they were
// recorded.
struct Workload {
    std::vector<Aabb> start;
    std::vector<std::vector<Move>> steps;  // replayed forwards, then backwards
};

constexpr int kRecordedSteps = 200;
// At the 1 to 5 m/s drawn below, a picked volume shifts 0.02 to 0.1 m per step, far less than its
// own size.
constexpr float kStep = 0.02f;

Workload MakeWorkload(int count) {
    // The seed depends only on the count, so each run of a given size gets the same floor and
    // moves.
    sf::RandomStream rng(0x5eed + static_cast<uint64_t>(count));
    // Keeps the density equal at both sizes: 1000 volumes give a side of about 126 m, 10000 give
    // 400 m.
    const float side = std::sqrt(16.0f * static_cast<float>(count));
    Workload w;
    std::vector<Vec3> velocity;
    for (int i = 0; i < count; ++i) {
        // About 5 zones are expected among 1000 volumes and 50 among 10000.
        const bool zone = rng.Value() < 0.005f;
        Vec3 half =
            zone ? Vec3{rng.Range(10.0f, 25.0f), 0.5f, rng.Range(10.0f, 25.0f)}
                 : Vec3{rng.Range(0.15f, 1.5f), rng.Range(0.15f, 1.5f), rng.Range(0.15f, 1.5f)};
        // Using half.y as the centre height rests each box on y = 0, so volumes differ in place
        // mainly along x and z. Only the centre is kept inside the floor, so a box may hang over
        // an edge.
        Vec3 c{rng.Range(0.0f, side), half.y, rng.Range(0.0f, side)};
        w.start.push_back(Aabb::FromCenterHalf(c, half));
        float angle = rng.Range(0.0f, 6.2831853f);
        float speed = rng.Range(1.0f, 5.0f);
        velocity.push_back({std::cos(angle) * speed, 0, std::sin(angle) * speed});
    }
    std::vector<Aabb> now = w.start;
    const int moving = count / 10;
    for (int s = 0; s < kRecordedSteps; ++s) {
        std::vector<Move> moves;
        for (int k = 0; k < moving; ++k) {
            // An index drawn twice in a step is skipped, not redrawn, so a step can hold slightly
            // fewer than count / 10 moves. A second move would break the undo, which relies on one
            // `before` per volume.
            const auto i = static_cast<uint32_t>(rng.Range(0, count));
            if (std::any_of(moves.begin(), moves.end(),
                            [i](const Move& m) { return m.index == i; }))
                continue;
            // A reference, so a bounce also turns the volume for later steps, while `b` is a copy
            // that stays the box before the move.
            Vec3& v = velocity[i];
            Aabb b = now[i];
            Vec3 d = v * kStep;
            // Bounce off the floor's edges.
            if (b.min.x + d.x < 0 || b.max.x + d.x > side) v.x = -v.x, d.x = -d.x;
            if (b.min.z + d.z < 0 || b.max.z + d.z > side) v.z = -v.z, d.z = -d.z;
            Aabb a{b.min + d, b.max + d};
            moves.push_back({i, b, a});
            now[i] = a;
        }
        w.steps.push_back(std::move(moves));
    }
    return w;
}

// Both workloads are built on the first call, whichever size is asked for, and shared from then
// on; callers fetch theirs before the timed loop. Any count other than 1000 gets the 10000
// workload.
const Workload& WorkloadFor(int count) {
    static const Workload w1k = MakeWorkload(1000);
    static const Workload w10k = MakeWorkload(10000);
    return count == 1000 ? w1k : w10k;
}

// Calls apply(index, bounds) for one step of the ping-pong replay.
template <class Apply>
void ReplayStep(const Workload& w, int64_t iteration, Apply&& apply) {
    const int64_t n = kRecordedSteps;
    // One cycle is 400 iterations: phases 0 to 199 play steps 0 to 199, then phase 200 undoes step
    // 399 - 200 = 199 and phase 399 undoes step 0. Iteration 400 thus begins with every volume
    // back on its exact starting box, however long the benchmark runs.
    const int64_t phase = iteration % (2 * n);
    if (phase < n) {
        for (const Move& m : w.steps[static_cast<size_t>(phase)]) apply(m.index, m.after);
    } else {
        for (const Move& m : w.steps[static_cast<size_t>(2 * n - 1 - phase)])
            apply(m.index, m.before);
    }
}

void BM_Broadphase_Grid(benchmark::State& state) {
    const Workload& w = WorkloadFor(static_cast<int>(state.range(0)));
    sf::GridBroadphase bp;
    std::vector<uint32_t> ids;
    for (const Aabb& b : w.start) ids.push_back(bp.Add(b, 0, true));
    // Finds the starting pairs before timing, so the first iteration pays only for its own moves.
    bp.UpdatePairs();
    int64_t it = 0;
    for (auto _ : state) {
        ReplayStep(w, it++, [&](uint32_t i, const Aabb& b) { bp.Move(ids[i], b); });
        bp.UpdatePairs();
        benchmark::DoNotOptimize(bp.Pairs().data());
    }
    // Taken wherever in the replay the last iteration stopped, so it varies with the iteration
    // count.
    state.counters["pairs"] = static_cast<double>(bp.Pairs().size());
}
BENCHMARK(BM_Broadphase_Grid)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

#ifdef SHOPFLOOR_HAVE_BULLET
btVector3 Bt(Vec3 v) {
    return {v.x, v.y, v.z};
}

void BM_Broadphase_BulletDbvt(benchmark::State& state) {
    const Workload& w = WorkloadFor(static_cast<int>(state.range(0)));
    // The dispatcher is declared before the broadphase and so outlives it; it is still needed by
    // the destroyProxy calls at the end.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase bp;
    std::vector<btBroadphaseProxy*> proxies;
    // Proxies are made in the order of `start`, so Move::index finds the right one. The filters
    // let every pair through, leaving only the boxes to decide.
    for (const Aabb& b : w.start)
        proxies.push_back(bp.createProxy(Bt(b.min), Bt(b.max), BOX_SHAPE_PROXYTYPE, nullptr,
                                         btBroadphaseProxy::DefaultFilter,
                                         btBroadphaseProxy::AllFilter, &dispatcher));
    bp.calculateOverlappingPairs(&dispatcher);
    int64_t it = 0;
    for (auto _ : state) {
        ReplayStep(w, it++, [&](uint32_t i, const Aabb& b) {
            bp.setAabb(proxies[i], Bt(b.min), Bt(b.max), &dispatcher);
        });
        bp.calculateOverlappingPairs(&dispatcher);
        benchmark::DoNotOptimize(bp.getOverlappingPairCache());
    }
    // The tree pads its volumes and drops parted pairs lazily, so this count
    // may exceed the exact one.
    state.counters["pairs"] =
        static_cast<double>(bp.getOverlappingPairCache()->getNumOverlappingPairs());
    // Bullet leaves proxies for the caller to hand back. This comes after the count is read, since
    // destroying a proxy also removes its pairs.
    for (btBroadphaseProxy* p : proxies) bp.destroyProxy(p, &dispatcher);
}
BENCHMARK(BM_Broadphase_BulletDbvt)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
