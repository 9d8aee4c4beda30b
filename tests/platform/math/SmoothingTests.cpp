#include "platform/math/Smoothing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sf {
namespace {

// Reference values worked out by hand (in double) from the damping formula:
// smoothTime 1 gives omega 2, and dt 0.1 a decay of 1 / 1.22108.
TEST(SmoothApproach, MatchesHandComputedSteps) {
    struct Step {
        float position, velocity;
    };
    const Step expected[] = {
        {0.17263406f, 3.2757886f}, {0.61055765f, 5.3653956f}, {1.2120490f, 6.5909633f}};
    float x = 0, v = 0;
    for (const Step& e : expected) {
        x = SmoothApproach(x, 10, v, 1, kNoSpeedLimit, 0.1f);
        EXPECT_NEAR(x, e.position, 1e-5f);
        EXPECT_NEAR(v, e.velocity, 1e-4f);
    }
}

TEST(SmoothApproach, ShortSmoothTimeAtFixedStep) {
    float v = 0;
    EXPECT_NEAR(SmoothApproach(0, 10, v, 0.3f, kNoSpeedLimit, 0.02f), 0.0795709f, 1e-5f);
    EXPECT_NEAR(v, 7.7807287f, 1e-4f);
}

TEST(SmoothApproach, MaxSpeedClampsTheChange) {
    // The 100 unit gap is treated as maxSpeed * smoothTime = 5: exactly half
    // of the unclamped step towards 10 from 0 above.
    float v = 0;
    EXPECT_NEAR(SmoothApproach(0, 100, v, 1, 5, 0.1f), 0.08631703f, 1e-5f);
    EXPECT_NEAR(v, 1.6378943f, 1e-4f);
}

TEST(SmoothApproach, SnapsToTargetInsteadOfOvershooting) {
    float v = 50;  // fast enough to pass 10 within this step
    EXPECT_EQ(SmoothApproach(9.9f, 10, v, 1, kNoSpeedLimit, 0.1f), 10);
    EXPECT_EQ(v, 0);
    // Same going downwards.
    v = -50;
    EXPECT_EQ(SmoothApproach(-9.9f, -10, v, 1, kNoSpeedLimit, 0.1f), -10);
    EXPECT_EQ(v, 0);
}

TEST(SmoothApproach, ConvergesWithoutEverPassingTheTarget) {
    float x = 0, v = 0;
    for (int i = 0; i < 500; ++i) {
        x = SmoothApproach(x, 3, v, 0.2f, kNoSpeedLimit, 0.02f);
        ASSERT_LE(x, 3);
    }
    EXPECT_NEAR(x, 3, 1e-4f);
}

TEST(SmoothApproach, ZeroFrameTimeAtRestStaysFinite) {
    // A paused game still runs Update with dt 0.
    float v = 0;
    EXPECT_EQ(SmoothApproach(5, 5, v, 1, kNoSpeedLimit, 0), 5);
    EXPECT_FALSE(std::isnan(v));
    v = 2;
    EXPECT_EQ(SmoothApproach(1, 5, v, 1, kNoSpeedLimit, 0), 1);
    EXPECT_EQ(v, 2);
}

TEST(SmoothDampVector, AlongAnAxisMatchesTheFloatForm) {
    const Vec3 axes[] = {Vec3::Right(), Vec3{0, 0.6f, 0.8f}};
    for (Vec3 axis : axes) {
        float x = 0, vx = 0;
        Vec3 p, vp;
        for (int i = 0; i < 5; ++i) {
            x = SmoothApproach(x, 10, vx, 1, kNoSpeedLimit, 0.1f);
            p = SmoothApproach(p, axis * 10, vp, 1, kNoSpeedLimit, 0.1f);
            EXPECT_TRUE(Vec3::Approx(p, axis * x));
            EXPECT_TRUE(Vec3::Approx(vp, axis * vx));
        }
    }
}

TEST(SmoothDampVector, MaxSpeedClampsTheChangeLength) {
    Vec3 v;
    Vec3 target{30, 40, 0};  // 50 away; clamped to 5, the float case above
    Vec3 p = SmoothApproach(Vec3::Zero(), target, v, 1, 5, 0.1f);
    EXPECT_TRUE(Vec3::Approx(p, target.Normalized() * 0.08631703f));
    EXPECT_TRUE(Vec3::Approx(v, target.Normalized() * 1.6378943f));
}

TEST(SmoothDampVector, OvershootDetectedByDirection) {
    Vec3 v{0, 0, 50};
    Vec3 target{1, 0, 10};
    EXPECT_EQ(SmoothApproach(Vec3{1, 0, 9.9f}, target, v, 1, kNoSpeedLimit, 0.1f), target);
    EXPECT_EQ(v, Vec3::Zero());
}

TEST(SmoothApproachAngle, WrapsAcrossZeroTheShortWay) {
    float a = 350, va = 0;
    float b = 350, vb = 0;
    for (int i = 0; i < 20; ++i) {
        a = SmoothApproachAngle(a, 10, va, 0.5f, kNoSpeedLimit, 0.05f);
        b = SmoothApproach(b, 370, vb, 0.5f, kNoSpeedLimit, 0.05f);
        EXPECT_NEAR(a, b, 1e-3f);
        EXPECT_GT(a, 350);  // heading up through 360, not down through 180
    }
    float c = 10, vc = 0;
    c = SmoothApproachAngle(c, 350, vc, 0.5f, kNoSpeedLimit, 0.05f);
    EXPECT_LT(c, 10);
    EXPECT_GT(c, -10);
}

}  // namespace
}  // namespace sf
