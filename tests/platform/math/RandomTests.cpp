/*
 * Pins down the exact output of the random stream, so that a seed or saved state yields the same
 * sequence everywhere, and the bounds of the ranges drawn from it. Some tests set the state by
 * hand to force the extreme words, which random draws would hardly ever hit. The others draw many
 * values from fixed seeds, so their results repeat from run to run. Integer ranges exclude the
 * second bound, while float ranges include both.
 */
#include "platform/math/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

namespace sf {
namespace {

// Takes the stream by reference, so the draws advance the caller's stream.
std::vector<uint32_t> Draw(RandomStream& r, int n) {
    std::vector<uint32_t> out;
    for (int i = 0; i < n; ++i) out.push_back(r.NextBits());
    return out;
}

TEST(RandomStream, MatchesTheReferenceGeneratorOutput) {
    // The reference generator seeded with 42 on stream 54 is in this state
    // and then emits these words; any platform must reproduce them.
    RandomStream r;
    r.SetState({0x185706b82c2e03f8ULL, 109});
    EXPECT_EQ(Draw(r, 6), (std::vector<uint32_t>{0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293,
                                                  0xbfa4784b, 0xcbed606e}));
}

TEST(RandomStream, SameSeedSameSequenceOtherSeedOther) {
    RandomStream a(1234), b(1234), c(1235);
    auto sa = Draw(a, 50);
    EXPECT_EQ(sa, Draw(b, 50));
    EXPECT_NE(sa, Draw(c, 50));
    a.Seed(1234);  // reseeding restarts
    EXPECT_EQ(Draw(a, 50), sa);
}

TEST(RandomStream, SavedStateResumesTheSequence) {
    RandomStream r(9);
    // Moves off the seed first, so the saved state lies in the middle of the sequence.
    Draw(r, 3);
    RandomStream::State saved = r.GetState();
    auto next = Draw(r, 10);
    r.SetState(saved);
    EXPECT_EQ(Draw(r, 10), next);
}

TEST(RandomRangeInt, IsHalfOpenAndReachesBothInnerEnds) {
    struct Case {
        int min, max;
    };
    const Case cases[] = {{0, 2}, {-3, 3}, {10, 11}, {5, 2}, {-1, -4}};
    RandomStream r(5);
    for (const Case& c : cases) {
        // For {5, 2} this gives lo = 3 and hi = 5: the second bound stays excluded when the bounds
        // are reversed.
        int lo = c.min < c.max ? c.min : c.max + 1;  // mirrored: (max, min]
        int hi = c.min < c.max ? c.max - 1 : c.min;
        bool sawLo = false, sawHi = false;
        for (int i = 0; i < 2000; ++i) {
            int v = r.Range(c.min, c.max);
            ASSERT_GE(v, lo) << c.min << ".." << c.max;
            ASSERT_LE(v, hi) << c.min << ".." << c.max;
            ASSERT_NE(v, c.max);
            sawLo |= v == lo;
            sawHi |= v == hi;
        }
        EXPECT_TRUE(sawLo && sawHi) << c.min << ".." << c.max;
    }
}

TEST(RandomRangeInt, EqualBoundsGiveMinAndExtremesDoNotOverflow) {
    RandomStream r(3);
    EXPECT_EQ(r.Range(7, 7), 7);
    EXPECT_EQ(r.Range(INT_MIN, INT_MIN), INT_MIN);
    for (int i = 0; i < 100; ++i) {
        // The distance between these bounds does not fit in an int, so a plain signed subtraction
        // would overflow.
        EXPECT_NE(r.Range(INT_MIN, INT_MAX), INT_MAX);
        EXPECT_NE(r.Range(INT_MAX, INT_MIN), INT_MIN);
    }
}

TEST(RandomRangeFloat, IncludesBothEnds) {
    // States whose next word is all zero bits and all one bits, the
    // generator's two extremes (rotation 0 and a matching xorshift).
    const RandomStream::State lowest{0, 1};
    const RandomStream::State highest{0x07fffe0000000000ULL, 1};
    RandomStream r;
    r.SetState(lowest);
    EXPECT_EQ(r.Value(), 0.0f);
    r.SetState(highest);
    EXPECT_EQ(r.Value(), 1.0f);
    // Each draw advances the stream, so the state is set again before every check.
    r.SetState(lowest);
    EXPECT_EQ(r.Range(0.1f, 0.7f), 0.1f);
    r.SetState(highest);
    EXPECT_EQ(r.Range(0.1f, 0.7f), 0.7f);
    r.SetState(highest);
    EXPECT_EQ(r.Range(3.0f, -2.0f), -2.0f);  // either order
    r.SetState(highest);
    // The difference would be 6e38, beyond the float maximum of about 3.4e38.
    EXPECT_EQ(r.Range(-3e38f, 3e38f), 3e38f);  // no overflow in max - min
}

TEST(RandomRangeFloat, StaysWithinBounds) {
    RandomStream r(11);
    for (int i = 0; i < 10000; ++i) {
        float v = r.Range(0.1f, 0.7f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.7f);
    }
}

TEST(RandomDistribution, IsEvenForAFixedSeed) {
    RandomStream r(2024);
    std::array<int, 10> buckets{};
    double sum = 0;
    constexpr int kDraws = 100000;
    for (int i = 0; i < kDraws; ++i) {
        ++buckets[static_cast<size_t>(r.Range(0, 10))];
        sum += r.Value();
    }
    // Each bucket expects 10000 draws with a standard deviation of about 95, so 500 is a wide
    // margin.
    for (int count : buckets) EXPECT_NEAR(count, kDraws / 10, 500);
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
}

}  // namespace
}  // namespace sf
