/*
 * Checks functions that move a number, a vector or an angle towards a target by a bounded amount
 * per call. The loops feed each result back in as the next start, testing that a step keeps within
 * its limit and that the target is finally reached. MoveTowardsAngle works in degrees, while
 * RotateTowards takes radians plus a separate limit for the change in length.
 */
#include "platform/math/Stepping.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Scalar.h"

namespace sf {
namespace {

float AngleBetween(Vec3 a, Vec3 b) {
    float c = Vec3::Dot(a.Normalized(), b.Normalized());
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN and
    // every comparison on the angle would fail.
    return std::acos(c > 1 ? 1 : (c < -1 ? -1 : c));
}

TEST(MoveTowards, FloatStepsAtMostMaxDeltaAndLands) {
    EXPECT_EQ(MoveTowards(0, 10, 3), 3);
    EXPECT_EQ(MoveTowards(10, 0, 4), 6);
    EXPECT_EQ(MoveTowards(9, 10, 3), 10);
    EXPECT_EQ(MoveTowards(0.1f, 0.3f, 0.5f), 0.3f);
}

TEST(MoveTowards, VectorLandsExactlyOnTarget) {
    const Vec3 targets[] = {{1, 2, 3}, {0.1f, -0.2f, 0.3f}, {-7, 0, 0.001f}};
    for (Vec3 target : targets) {
        Vec3 p{0.3f, 0.7f, -0.1f};
        int steps = 0;
        // The cap turns a stepper that hovers around the target into a failure instead of an
        // endless loop.
        while (!(p == target) && steps < 1000) {
            Vec3 next = MoveTowards(p, target, 0.07f);
            EXPECT_LE(Vec3::Distance(p, next), 0.07f + 1e-6f);
            p = next;
            ++steps;
        }
        EXPECT_EQ(p, target) << "never arrived after " << steps << " steps";
        EXPECT_EQ(MoveTowards(p, target, 0.07f), target);  // and stays
    }
}

TEST(MoveTowardsAngle, CrossesZeroTheShortWayAndLandsOnTarget) {
    float a = 350;
    int steps = 0;
    while (a != 10 && steps < 100) {
        float next = MoveTowardsAngle(a, 10, 5);
        EXPECT_LE(std::fabs(DeltaAngle(a, next)), 5 + 1e-4f);
        EXPECT_GE(DeltaAngle(a, next), 0);  // always turning up through 360
        a = next;
        ++steps;
    }
    EXPECT_EQ(a, 10);
    // The short way is 20 degrees, so four steps of 5; the fifth allows for rounding.
    EXPECT_LE(steps, 5);
}

TEST(RotateTowardsVector, TurnsByAtMostTheStepAndNeverOvershoots) {
    Vec3 target = Vec3::Right() * 2;
    Vec3 v = Vec3::Forward();
    float previousAngle = AngleBetween(v, target);
    // The quarter turn needs 16 steps of 0.1 and the length 20 steps of 0.05, so 30 finish both.
    for (int i = 0; i < 30; ++i) {
        Vec3 next = RotateTowards(v, target, 0.1f, 0.05f);
        EXPECT_LE(AngleBetween(v, next), 0.1f + 1e-4f);
        float angle = AngleBetween(next, target);
        EXPECT_LE(angle, previousAngle);
        // Stays in the forward-right quadrant: never swings past +X.
        EXPECT_GE(next.z, -1e-6f);
        EXPECT_NEAR(next.y, 0, 1e-6f);
        previousAngle = angle;
        v = next;
    }
    EXPECT_TRUE(Vec3::Approx(v, target)) << v.x << "," << v.y << "," << v.z;
}

TEST(RotateTowardsVector, MovesMagnitudeSeparately) {
    Vec3 r = RotateTowards(Vec3::Forward(), Vec3::Right() * 3, 0.25f, 0.5f);
    EXPECT_NEAR(r.Length(), 1.5f, 1e-5f);
    EXPECT_NEAR(AngleBetween(r, Vec3::Forward()), 0.25f, 1e-5f);
    // A big enough step lands on the target's direction.
    Vec3 landed = RotateTowards(Vec3::Forward(), Vec3{1, 0, 1}, 1.0f, 0.0f);
    // The 0.785 radians between them fit in one step of 1, but a length limit of 0 keeps the
    // length at 1 instead of 1.414.
    EXPECT_TRUE(Vec3::Approx(landed, Vec3{1, 0, 1}.Normalized()));
}

TEST(RotateTowardsVector, OppositeDirectionsStillTurn) {
    // Opposite vectors have a zero cross product and so no single turning axis; only the angle and
    // length are checked, not the side taken.
    Vec3 r = RotateTowards(Vec3::Forward(), Vec3::Back(), 0.5f, 0);
    EXPECT_NEAR(r.Length(), 1, 1e-5f);
    EXPECT_NEAR(AngleBetween(r, Vec3::Forward()), 0.5f, 1e-4f);
}

TEST(RotateTowardsVector, ZeroVectorMovesInsteadOfTurning) {
    EXPECT_TRUE(Vec3::Approx(RotateTowards(Vec3::Zero(), Vec3{0, 0, 4}, 0.1f, 1),
                             Vec3{0, 0, 1}));
    EXPECT_TRUE(Vec3::Approx(RotateTowards(Vec3{0, 0, 4}, Vec3::Zero(), 0.1f, 1),
                             Vec3{0, 0, 3}));
}

}  // namespace
}  // namespace sf
