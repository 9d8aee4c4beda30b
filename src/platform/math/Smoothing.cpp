/*
 * Advances a damped spring by one frame, updating the caller's velocity in place. Both
 * SmoothApproach overloads limit the distance to the target, step the spring, then stop at the
 * real target if the step passed it. The angle version only chooses an equivalent target and
 * leaves the rest to the scalar one.
 */
#include "platform/math/Smoothing.h"

#include <algorithm>
#include <cmath>

namespace sf {
namespace {
// The spring's constants for one step: its stiffness and the decay factor,
// a cheap, accurate stand-in for exp(-omega * dt).
struct Spring {
    float omega;
    float decay;
};

// Also raises the caller's smoothTime to at least 0.0001, so call it before computing maxChange.
// With smoothTime 0.5 and deltaTime 0.25, omega is 4, x is 1 and decay is 1 / 2.715, about 0.368.
Spring SpringFor(float& smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    return {omega, 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x)};
}
}  // namespace

float SmoothApproach(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    Spring s = SpringFor(smoothTime, deltaTime);
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    // Capping the distance caps the spring's pull and so the speed. From 0 to 100 with maxSpeed 10
    // and smoothTime 0.5, change becomes -5 and the spring aims at 5 for this step.
    float change = std::clamp(current - target, -maxChange, maxChange);
    target = current - change;

    // The closed-form solution of a critically damped spring, with decay in place of the
    // exponential. The velocity update needs temp from the old velocity, so keep this order.
    float temp = (velocity + s.omega * change) * deltaTime;
    velocity = (velocity - s.omega * temp) * s.decay;
    float output = target + (change + temp) * s.decay;

    if ((originalTarget - current > 0) == (output > originalTarget)) {
        // Passed (or sits on) the target: stop there. Setting the velocity
        // directly keeps a zero frame time from dividing 0 by 0.
        output = originalTarget;
        velocity = 0;
    }
    return output;
}

Vec3 SmoothApproach(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed,
                float deltaTime) {
    Spring s = SpringFor(smoothTime, deltaTime);
    Vec3 originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    Vec3 change = current - target;
    float sqLength = change.SqrLength();
    if (sqLength > maxChange * maxChange) change *= maxChange / std::sqrt(sqLength);
    target = current - change;

    Vec3 temp = (velocity + change * s.omega) * deltaTime;
    velocity = (velocity - temp * s.omega) * s.decay;
    Vec3 output = target + (change + temp) * s.decay;

    // A positive dot product means the output lies beyond the target as seen from current.
    if (Vec3::Dot(originalTarget - current, output - originalTarget) > 0) {
        output = originalTarget;
        velocity = Vec3::Zero();
    }
    return output;
}

float SmoothApproachAngle(float current, float target, float& velocity, float smoothTime,
                      float maxSpeed, float deltaTime) {
    // From 350 to 10 the spring aims at 370, so it never travels back through 180.
    return SmoothApproach(current, current + DeltaAngle(current, target), velocity, smoothTime,
                      maxSpeed, deltaTime);
}

}  // namespace sf
