#include "platform/tween/Punch.h"

#include <algorithm>
#include <cmath>

namespace sf {
namespace {

// Where segment i swings to, as an offset from rest.
Vec3 SegmentTarget(Vec3 punch, int segments, float elasticity, int i) {
    if (i < 0 || i >= segments - 1) return Vec3::Zero();
    if (i == 0) return punch;
    const float strength = punch.Length() * (1 - static_cast<float>(i) / segments);
    const Vec3 dir = punch.Normalized();
    return i % 2 == 1 ? dir * (-strength * elasticity) : dir * strength;
}

// Time units before segment i ends, where segment k lasts k + 1 units.
float UnitsThrough(int i) {
    return (i + 1) * (i + 2) * 0.5f;
}

// The segment that time `units` falls in: the first whose end is not before it.
int SegmentAt(float units, int segments) {
    // Solves (i + 1)(i + 2) / 2 = units, then mends float rounding.
    int i = static_cast<int>(std::ceil(std::sqrt(2 * units + 0.25f) - 1.5f));
    i = std::clamp(i, 0, segments - 1);
    while (i > 0 && units <= UnitsThrough(i - 1)) --i;
    while (i < segments - 1 && units > UnitsThrough(i)) ++i;
    return i;
}

}  // namespace

int PunchSegments(float vibrato, float duration) {
    const float n = std::floor(vibrato * duration);
    return n > 2 ? static_cast<int>(std::min(n, 100000.0f)) : 2;
}

Vec3 PunchOffset(Vec3 punch, int segments, float elasticity, Ease segmentEase, float t) {
    segments = std::max(segments, 2);
    const float units = std::clamp(t, 0.0f, 1.0f) * UnitsThrough(segments - 1);
    const int i = SegmentAt(units, segments);
    const float begin = i == 0 ? 0 : UnitsThrough(i - 1);
    const float local = (units - begin) / static_cast<float>(i + 1);
    const Vec3 from = SegmentTarget(punch, segments, elasticity, i - 1);
    const Vec3 to = SegmentTarget(punch, segments, elasticity, i);
    return Vec3::LerpUnclamped(from, to, EaseValue(segmentEase, local));
}

}  // namespace sf
