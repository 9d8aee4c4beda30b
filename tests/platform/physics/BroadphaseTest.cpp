// The grid broadphase against an all-pairs check on random layouts that
// mix tiny, ordinary and floor-sized volumes, through many rounds of moves,
// additions and removals.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "platform/math/Random.h"
#include "platform/physics/GridBroadphase.h"

namespace sf {
namespace {

using PairSet = std::set<std::pair<uint32_t, uint32_t>>;

// The test's own copy of one broadphase entry. It sits in a vector at the index Add returned as
// its id. A slot that is not alive stays in place, so index and id keep matching.
struct Volume {
    Aabb bounds;
    uint32_t group = 0;
    bool sensor = false;
    bool alive = false;
};

struct LayoutCase {
    uint64_t seed;
    int volumes;
    float span;      // centers lie within ±span on X and Z
    float bigShare;  // share of floor-sized volumes
    float cellSize;
};
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << "seed " << c.seed;
}

// One roll picks the kind: with a bigShare of 0.02, a roll below 0.02 gives a floor-sized volume,
// one below 0.07 a point, anything else an ordinary box. The order of the draws is part of the
// layout, so adding or moving one changes what each seed produces.
Aabb RandomBounds(RandomStream& rng, const LayoutCase& c) {
    Vec3 center{rng.Range(-c.span, c.span), rng.Range(-2.0f, 4.0f), rng.Range(-c.span, c.span)};
    float roll = rng.Value();
    Vec3 half;
    if (roll < c.bigShare) {
        half = {rng.Range(10.0f, 60.0f), rng.Range(0.1f, 3.0f), rng.Range(10.0f, 60.0f)};
    } else if (roll < c.bigShare + 0.05f) {
        // Zero half extents make min equal max, the smallest volume that can still touch another.
        half = {};  // a point
    } else {
        half = {rng.Range(0.05f, 2.0f), rng.Range(0.05f, 2.0f), rng.Range(0.05f, 2.0f)};
    }
    return Aabb::FromCenterHalf(center, half);
}

// The reference answer. A pair counts when both sides are alive, at least one is a sensor, their
// bounds overlap and they do not share a group; group 0 means no group, so two volumes in it may
// still pair. As j starts past i, the lower id comes first.
PairSet BruteForce(const std::vector<Volume>& v) {
    PairSet out;
    for (uint32_t i = 0; i < v.size(); ++i)
        for (uint32_t j = i + 1; j < v.size(); ++j) {
            const Volume& a = v[i];
            const Volume& b = v[j];
            if (!a.alive || !b.alive || !(a.sensor || b.sensor)) continue;
            if (a.group != 0 && a.group == b.group) continue;
            if (a.bounds.Overlaps(b.bounds)) out.insert({i, j});
        }
    return out;
}

class BroadphaseLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(BroadphaseLayoutTest, SamePairsAsAllPairsCheckThroughChanges) {
    const LayoutCase& c = GetParam();
    RandomStream rng(c.seed);
    GridBroadphase bp(c.cellSize);
    std::vector<Volume> mirror;
    // Gives the same volume to the broadphase and to the mirror. Braced initializers are evaluated
    // left to right, so the bounds, group and sensor draws come in a fixed order for a seed.
    auto add = [&] {
        Volume v{RandomBounds(rng, c), static_cast<uint32_t>(rng.Range(0, 5)), rng.Value() < 0.6f,
                 true};
        uint32_t id = bp.Add(v.bounds, v.group, v.sensor);
        // Grows the mirror only for an id past its end; slots skipped on the way are default
        // volumes and not alive. An id handed out again simply overwrites its old slot.
        if (mirror.size() <= id) mirror.resize(id + 1);
        mirror[id] = v;
    };
    for (int i = 0; i < c.volumes; ++i) add();

    PairSet before;
    for (int round = 0; round < 12; ++round) {
        std::set<uint32_t> removed;
        // Round 0 checks the layout as first built; changes start with round 1.
        if (round > 0) {
            for (uint32_t id = 0; id < mirror.size(); ++id) {
                if (!mirror[id].alive) continue;
                float roll = rng.Value();
                // One roll decides each live volume's fate: below 0.03 it jumps, up to 0.2 it
                // moves a little, up to 0.23 it is removed, and otherwise it stays put.
                if (roll < 0.2f) {
                    // Mostly short moves, sometimes a jump across the layout.
                    Vec3 d = roll < 0.03f
                                 ? Vec3{rng.Range(-c.span, c.span), 0, rng.Range(-c.span, c.span)}
                                 : Vec3{rng.Range(-1.0f, 1.0f), rng.Range(-0.5f, 0.5f),
                                        rng.Range(-1.0f, 1.0f)};
                    // Both corners shift by the same offset. The broadphase then gets the mirror's
                    // already rounded result, so both sides compare identical floats even at a
                    // span of 2e7.
                    mirror[id].bounds = {mirror[id].bounds.min + d, mirror[id].bounds.max + d};
                    bp.Move(id, mirror[id].bounds);
                } else if (roll < 0.23f) {
                    bp.Remove(id);
                    mirror[id].alive = false;
                    removed.insert(id);
                }
            }
            // Integer division: 300 volumes gain 10 each round, 200 gain 6. The loop above has
            // ended, so newcomers are not moved or removed in the round they arrive.
            for (int i = 0; i < c.volumes / 30; ++i) add();
        }
        // A single update follows the whole batch of moves, removals and additions, so the pairs
        // must come out right for the combined change.
        bp.UpdatePairs();

        PairSet found;
        for (const auto& p : bp.Pairs()) {
            ASSERT_LT(p.a, p.b);
            EXPECT_TRUE(found.insert({p.a, p.b}).second) << "duplicate pair " << p.a << "," << p.b;
        }
        const PairSet expected = BruteForce(mirror);
        // Fatal on purpose: the next round works out its ended pairs from this one, so a wrong set
        // here would only cause follow-on failures.
        ASSERT_EQ(found, expected) << "seed " << c.seed << " round " << round;

        // Reported separations: the earlier pairs that ended with both sides still there.
        PairSet separated;
        for (const auto& p : bp.Separated()) separated.insert({p.a, p.b});
        PairSet ended;
        // Say 3 and 9 were paired. If 9 moved away, the pair must be reported as separated; if 9
        // was removed, it must not be, as one side is gone.
        for (const auto& p : before)
            if (!found.count(p) && !removed.count(p.first) && !removed.count(p.second))
                ended.insert(p);
        EXPECT_EQ(separated, ended) << "seed " << c.seed << " round " << round;
        before = found;
    }
}

// Test names are built from the seed alone, so each case needs a seed of its own; GoogleTest
// rejects duplicate names.
INSTANTIATE_TEST_SUITE_P(
    Seeds, BroadphaseLayoutTest,
    ::testing::Values(LayoutCase{1, 300, 40, 0.01f, 4}, LayoutCase{2, 300, 40, 0.05f, 4},
                      LayoutCase{3, 500, 15, 0.0f, 4},      // crowded
                      LayoutCase{4, 300, 40, 0.02f, 0.5f},  // many cells per volume
                      LayoutCase{5, 200, 40, 0.02f, 64},    // few, large cells
                      LayoutCase{6, 200, 2e7f, 0.02f, 4},   // beyond the cell index range
                      LayoutCase{7, 800, 60, 0.01f, 4}),
    [](const auto& info) { return "seed" + std::to_string(info.param.seed); });

// Callers may keep a value on a pair and walk just the new ones, so surviving pairs must hold
// their place and value while new ones go behind them.
TEST(GridBroadphase, PairsKeepCreationOrderAndTheirValues) {
    GridBroadphase bp;
    uint32_t zone = bp.Add({{-1, -1, -1}, {1, 1, 1}}, 0, true);
    uint32_t a = bp.Add({{0, 0, 0}, {0.5f, 0.5f, 0.5f}}, 0, false);
    bp.UpdatePairs();
    ASSERT_EQ(bp.Pairs().size(), 1u);
    bp.Pairs()[0].user = 42;
    // Neither a nor b is a sensor, so they cannot pair with each other; each can only pair with
    // the zone.
    uint32_t b = bp.Add({{-0.5f, 0, 0}, {0, 0.5f, 0.5f}}, 0, false);
    // The move leaves a inside the zone, so its pair must live on rather than be dropped and made
    // again.
    bp.Move(a, {{0.1f, 0, 0}, {0.6f, 0.5f, 0.5f}});
    bp.UpdatePairs();
    ASSERT_EQ(bp.Pairs().size(), 2u);
    // The old pair keeps index 0, so the pairs made by the latest update start at 1.
    EXPECT_EQ(bp.FirstNewPair(), 1u);
    EXPECT_EQ(bp.Pairs()[0].b, a);
    EXPECT_EQ(bp.Pairs()[0].user, 42u);
    EXPECT_EQ(bp.Pairs()[1].a, zone);
    EXPECT_EQ(bp.Pairs()[1].b, b);
}

}  // namespace
}  // namespace sf
