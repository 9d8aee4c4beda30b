#pragma once
// Critically damped smoothing: a spring that eases a value towards a moving
// target without oscillating. The caller keeps the velocity between calls.
// Brings in the scalar and stepping helpers, the rest of the approach toolkit.
#include <limits>

#include "platform/math/Scalar.h"
#include "platform/math/Stepping.h"
#include "platform/math/Vec3.h"

namespace sf {

// The usual maxSpeed: no limit. (The frame time must follow it, so it cannot
// be a default argument.)
inline constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();

// smoothTime is roughly the time to reach the target; maxSpeed caps the
// speed. Never overshoots a target it was heading for.
float SmoothApproach(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
Vec3 SmoothApproach(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed,
                float deltaTime);
// Degrees, the short way round; the result is not wrapped into 0..360.
float SmoothApproachAngle(float current, float target, float& velocity, float smoothTime,
                      float maxSpeed, float deltaTime);

}  // namespace sf
