#pragma once
// Constant-rate approach: each call moves a value towards its target by at
// most a given step and lands exactly on it, so per-frame loops terminate.
#include "platform/math/Vec3.h"

namespace sf {

float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);

// Angles in degrees, going the short way; returns `target` itself on arrival.
float MoveTowardsAngle(float current, float target, float maxDelta);

// Turns the direction of `current` towards that of `target` by at most
// maxRadians without passing it, while its length moves towards the
// target's by at most maxMagnitudeDelta. A zero vector has no direction,
// so then the vector simply moves towards the target.
Vec3 RotateTowards(Vec3 current, Vec3 target, float maxRadians, float maxMagnitudeDelta);

}  // namespace sf
