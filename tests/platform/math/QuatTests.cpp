#include "platform/math/Quat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace sf {
namespace {

std::string Str(Vec3 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

// Two quaternions are the same rotation when they move the basis alike
// (q and -q included); 1e-4 is about 0.006 degrees.
bool SameRotation(Quat a, Quat b, float eps = 1e-4f) {
    return Vec3::Approx(a * Vec3::Right(), b * Vec3::Right(), eps) &&
           Vec3::Approx(a * Vec3::Up(), b * Vec3::Up(), eps) &&
           Vec3::Approx(a * Vec3::Forward(), b * Vec3::Forward(), eps);
}

// Difference of two read-back angles, ignoring the 0/360 seam.
float AngleDiff(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return d > 180 ? 360 - d : d;
}

TEST(QuatEuler, FollowsTheWorldsAxisConventions) {
    // +Y turns forward to the right, +X tips it down, +Z rolls right to up.
    EXPECT_TRUE(Vec3::Approx(Quat::Euler(0, 90, 0) * Vec3::Forward(), Vec3::Right()));
    EXPECT_TRUE(Vec3::Approx(Quat::Euler(90, 0, 0) * Vec3::Forward(), Vec3::Down()));
    EXPECT_TRUE(Vec3::Approx(Quat::Euler(0, 0, 90) * Vec3::Right(), Vec3::Up()));
    EXPECT_TRUE(Vec3::Approx(Quat::AngleAxis(90, Vec3::Up()) * Vec3::Forward(), Vec3::Right()));
}

TEST(QuatEuler, AppliesRollThenPitchThenYaw) {
    // Roll takes up to left, then yaw takes left to forward.
    EXPECT_TRUE(Vec3::Approx(Quat::Euler(0, 90, 90) * Vec3::Up(), Vec3::Forward()));
    // Pitch takes forward to down, which yaw leaves alone.
    EXPECT_TRUE(Vec3::Approx(Quat::Euler(90, 90, 0) * Vec3::Forward(), Vec3::Down()));
    EXPECT_TRUE(SameRotation(Quat::Euler(10, 20, 30), Quat::Euler(0, 20, 0) *
                                                          Quat::Euler(10, 0, 0) *
                                                          Quat::Euler(0, 0, 30)));
}

TEST(QuatEuler, ReadsBackTheSameAnglesInZeroTo360) {
    struct Case {
        Vec3 in, out;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-30, 0, 0}, {330, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{0, 0, 180}, {0, 0, 180}},
        {{300, 200, 100}, {300, 200, 100}},
        {{45, 135, 225}, {45, 135, 225}},
        {{89, 10, 20}, {89, 10, 20}},
        // Next to straight up/down, where a loose gimbal test dropped roll.
        {{89.5f, 10, 20}, {89.5f, 10, 20}},
        {{89.9f, 10, 20}, {89.9f, 10, 20}},
        {{-89.7f, 40, 10}, {270.3f, 40, 10}},
        // Past 90 the same rotation reads with pitch folded back.
        {{100, 0, 0}, {80, 180, 180}},
        // Exactly at +-90 roll folds into yaw.
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 0, 30}, {90, 330, 0}},
        {{-90, 0, 30}, {270, 30, 0}},
    };
    for (const Case& c : cases) {
        Quat q = Quat::Euler(c.in);
        Vec3 e = q.EulerAngles();
        SCOPED_TRACE(::testing::Message() << "Euler" << Str(c.in) << " read " << Str(e));
        EXPECT_LT(AngleDiff(e.x, c.out.x), 0.01f);
        EXPECT_LT(AngleDiff(e.y, c.out.y), 0.01f);
        EXPECT_LT(AngleDiff(e.z, c.out.z), 0.01f);
        for (float a : {e.x, e.y, e.z}) {
            EXPECT_GE(a, 0);
            EXPECT_LT(a, 360);
        }
        EXPECT_TRUE(SameRotation(Quat::Euler(e), q));
    }
}

TEST(QuatEuler, ReadBackRebuildsAnyRotation) {
    // A sweep through pitch, plus the last hundredths before the poles.
    std::vector<float> pitches{89.99f, -89.99f, 89.999f, -89.999f};
    for (float p = -90; p <= 90; p += 0.37f) pitches.push_back(p);
    for (float p : pitches) {
        Quat q = Quat::Euler(p, 123, -47);
        ASSERT_TRUE(SameRotation(Quat::Euler(q.EulerAngles()), q)) << p;
    }
}

TEST(QuatLookRotation, ZeroIsIdentity) {
    EXPECT_EQ(Quat::LookRotation(Vec3::Zero()), Quat::Identity());
}

TEST(QuatLookRotation, ForwardEndsUpAlongTheGivenDirection) {
    const Vec3 dirs[] = {{0, 0, 1}, {1, 0, 0},   {-1, 0, 0},    {0, 0, -1},        {0, 1, 0},
                         {0, -1, 0}, {1, 2, 3}, {-3, 0.5f, -2}, {0.001f, 0, -1}, {0, 5, 0.01f}};
    for (Vec3 v : dirs) {
        Quat q = Quat::LookRotation(v);
        EXPECT_TRUE(Vec3::Approx(q * Vec3::Forward(), v.Normalized())) << Str(v);
        EXPECT_NEAR(Quat::Dot(q, q), 1, 1e-5f) << Str(v);
    }
}

TEST(QuatLookRotation, KeepsUpwardsAndDoesNotRoll) {
    const Vec3 dirs[] = {{1, 0, 1}, {-2, 1, 0.5f}, {0, -1, -1}};
    for (Vec3 v : dirs) {
        Quat q = Quat::LookRotation(v);
        EXPECT_NEAR((q * Vec3::Right()).y, 0, 1e-5f) << Str(v);  // horizon stays level
        EXPECT_GT((q * Vec3::Up()).y, 0) << Str(v);
    }
    Quat sideways = Quat::LookRotation(Vec3::Forward(), Vec3::Right());
    EXPECT_TRUE(Vec3::Approx(sideways * Vec3::Up(), Vec3::Right()));
}

TEST(QuatSlerp, InterpolatesAndClampsItsFactor) {
    Quat a = Quat::Euler(0, 0, 0), b = Quat::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quat::Slerp(a, b, 0.5f), Quat::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quat::Slerp(a, b, 2), b));
    EXPECT_TRUE(SameRotation(Quat::Slerp(a, b, -1), a));
    EXPECT_TRUE(SameRotation(Quat::SlerpUnclamped(a, b, 2), Quat::Euler(0, 180, 0)));
    // Takes the shorter arc: 270 is reached as -90.
    EXPECT_TRUE(SameRotation(Quat::Slerp(a, Quat::Euler(0, 270, 0), 0.5f), Quat::Euler(0, -45, 0)));
}

TEST(QuatRotateTowards, StepsByAtMostMaxDegrees) {
    Quat from = Quat::Identity(), to = Quat::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quat::RotateTowards(from, to, 30), Quat::Euler(0, 30, 0)));
    EXPECT_NEAR(Quat::Angle(Quat::RotateTowards(from, to, 30), to), 60, 0.05f);
    EXPECT_EQ(Quat::RotateTowards(from, to, 200), to);  // no overshoot
    EXPECT_EQ(Quat::RotateTowards(to, to, 5), to);
    EXPECT_NEAR(Quat::Angle(from, to), 90, 1e-3f);
}

}  // namespace
}  // namespace sf
