/*
 * Steps numbers, vectors, angles and directions towards a target by a bounded amount. The scalar
 * MoveTowards also serves the angle version, once DeltaAngle has found the short way, and the
 * length part of RotateTowards. RotateTowards handles direction and length separately and joins
 * them at the end.
 */
#include "platform/math/Stepping.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Scalar.h"

namespace sf {
namespace {
constexpr float kMinLength = 1e-6f;

// Some unit vector perpendicular to the unit vector `n`.
Vec3 AnyPerpendicular(Vec3 n) {
    Vec3 p = Vec3::Cross(n, Vec3::Up());
    // A nearly vertical n makes the cross product with Up vanish, but is then far from parallel to
    // Right.
    if (p.SqrLength() < 1e-6f) p = Vec3::Cross(n, Vec3::Right());
    return p.Normalized();
}
}  // namespace

float MoveTowards(float current, float target, float maxDelta) {
    float diff = target - current;
    if (std::fabs(diff) <= maxDelta) return target;
    return current + std::copysign(maxDelta, diff);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    Vec3 diff = target - current;
    float sqDist = diff.SqrLength();
    // The zero test prevents a division by zero below. A negative maxDistance moves away from the
    // target, so its sign is checked before squaring hides it.
    if (sqDist == 0 || (maxDistance >= 0 && sqDist <= maxDistance * maxDistance)) return target;
    return current + diff * (maxDistance / std::sqrt(sqDist));
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    // Returns target, not current + delta, as they can differ by full turns. From 350 to 10 delta
    // is 20: a maxDelta of 30 returns 10, while 5 returns 355.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

Vec3 RotateTowards(Vec3 current, Vec3 target, float maxRadians, float maxMagnitudeDelta) {
    float currentLength = current.Length();
    float targetLength = target.Length();
    if (currentLength < kMinLength || targetLength < kMinLength)
        return MoveTowards(current, target, maxMagnitudeDelta);

    Vec3 from = current / currentLength;
    Vec3 to = target / targetLength;
    float length = MoveTowards(currentLength, targetLength, maxMagnitudeDelta);
    // Rounding can push the dot product of unit vectors just past 1, where acos gives NaN.
    float cosAngle = std::clamp(Vec3::Dot(from, to), -1.0f, 1.0f);
    if (std::acos(cosAngle) <= maxRadians) return to * length;

    // Turn within the plane of both directions; opposite ones span no plane,
    // so any perpendicular will do.
    Vec3 side = to - from * cosAngle;
    float sideLength = side.Length();
    side = sideLength < kMinLength ? AnyPerpendicular(from) : side / sideLength;
    // from and side are perpendicular unit vectors, so this lies exactly maxRadians away from
    // from, on the target's side.
    Vec3 turned = from * std::cos(maxRadians) + side * std::sin(maxRadians);
    return turned.Normalized() * length;
}

}  // namespace sf
