#pragma once
// Scalar helpers for blending values and working with angles in degrees.
// Angles are free to leave 0..360; the helpers wrap where it matters.

namespace sf {

constexpr float Clamp01(float t) { return t < 0 ? 0 : (t > 1 ? 1 : t); }

constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

// Where `value` lies between a and b as 0..1 (clamped); 0 when a == b.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}

// Wraps t into 0..length, also for negative t; 0 for a non-positive length.
float Repeat(float t, float length);

// Shortest signed turn from angle a to angle b, in -180..180 degrees.
float DeltaAngle(float a, float b);

// Lerp that takes the short way round; the result is not wrapped.
float LerpAngle(float a, float b, float t);

}  // namespace sf
