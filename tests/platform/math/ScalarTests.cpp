/*
 * Checks the scalar helpers for angles, wrapping and interpolation, mainly at their edges: half
 * turns, the 0/360 seam, factors outside 0 to 1 and ranges without width. Degenerate ranges must
 * give 0, since a NaN would spread through later arithmetic.
 */
#include "platform/math/Scalar.h"

#include <gtest/gtest.h>

namespace sf {
namespace {

TEST(DeltaAngle, IsTheShortestSignedTurn) {
    struct Case {
        float a, b, expected;
    };
    // An exact half turn counts as positive in both directions, so results lie above -180 and up
    // to 180.
    const Case cases[] = {
        {0, 90, 90},     {0, 270, -90},  {350, 10, 20},    {10, 350, -20},
        {0, 180, 180},   {180, 0, 180},  {0, 181, -179},   {0, 540, 180},
        {0, -190, 170},  {720, 45, 45},  {-30, 30, 60},    {90, 90, 0},
        {359.5f, 0.5f, 1}, {0.5f, 359.5f, -1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(DeltaAngle(c.a, c.b), c.expected, 1e-4f) << c.a << " -> " << c.b;
}

TEST(Repeat, WrapsIntoZeroToLength) {
    EXPECT_FLOAT_EQ(Repeat(370, 360), 10);
    EXPECT_FLOAT_EQ(Repeat(-10, 360), 350);
    EXPECT_FLOAT_EQ(Repeat(5, 5), 0);
    EXPECT_FLOAT_EQ(Repeat(-7.5f, 5), 2.5f);
    // A tiny negative value must not come back as `length` or beyond.
    float r = Repeat(-1e-9f, 360);
    EXPECT_GE(r, 0);
    EXPECT_LE(r, 360);
}

TEST(Repeat, NonPositiveLengthGivesZeroInsteadOfNaN) {
    EXPECT_EQ(Repeat(3, 0), 0);
    EXPECT_EQ(Repeat(3, -2), 0);
}

TEST(Lerp, ClampsAndInverseLerpUndoesIt) {
    EXPECT_FLOAT_EQ(Lerp(2, 4, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(Lerp(2, 4, -1), 2);
    EXPECT_FLOAT_EQ(Lerp(2, 4, 3), 4);
    EXPECT_FLOAT_EQ(LerpUnclamped(2, 4, 2), 6);
    EXPECT_FLOAT_EQ(InverseLerp(2, 4, 2.5f), 0.25f);
    // Reversed bounds work too: (2.5 - 4) / (2 - 4) = 0.75.
    EXPECT_FLOAT_EQ(InverseLerp(4, 2, 2.5f), 0.75f);
    EXPECT_FLOAT_EQ(InverseLerp(2, 4, 10), 1);
    EXPECT_EQ(InverseLerp(3, 3, 3), 0);  // degenerate range, not NaN
    EXPECT_EQ(Clamp01(-0.5f), 0);
    EXPECT_EQ(Clamp01(1.5f), 1);
}

TEST(LerpAngle, GoesTheShortWayAcrossZero) {
    // The result is not wrapped: 350 plus half of the 20 degree turn is 360, not 0.
    EXPECT_NEAR(LerpAngle(350, 10, 0.5f), 360, 1e-4f);
    EXPECT_NEAR(LerpAngle(10, 350, 0.5f), 0, 1e-4f);
    EXPECT_NEAR(LerpAngle(0, 90, 2), 90, 1e-4f);
}

}  // namespace
}  // namespace sf
