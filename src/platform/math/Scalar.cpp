/*
 * Builds angle blending in layers: LerpAngle scales the turn from DeltaAngle, which wraps its
 * difference with Repeat.
 */
#include "platform/math/Scalar.h"

#include <algorithm>
#include <cmath>

namespace sf {

float Repeat(float t, float length) {
    if (!(length > 0)) return 0;
    return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float DeltaAngle(float a, float b) {
    float d = Repeat(b - a, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20.
    return d > 180.0f ? d - 360.0f : d;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

}  // namespace sf
