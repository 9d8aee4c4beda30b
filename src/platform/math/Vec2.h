/*
 * A small value type with componentwise arithmetic and a few length helpers. Operators return new
 * values, except +=, which changes the vector in place.
 */
#pragma once
// Two floats: screen positions in pixels and UI offsets.
#include <cmath>

namespace sf {

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    // Compares exactly, without tolerance for rounding.
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root; compare it with a squared limit.
    constexpr float SqrLength() const { return x * x + y * y; }
    Vec2 Normalized() const {
        float l = Length();
        // Very short vectors become zero, which avoids dividing by zero or magnifying rounding
        // noise.
        return l > 1e-5f ? *this / l : Vec2{};
    }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    // Scales v down to at most maxLength, keeping its direction.
    static Vec2 ClampMagnitude(Vec2 v, float maxLength) {
        float l = v.Length();
        // The l > 0 test keeps a negative maxLength from dividing by a zero length. For (6, 8) and
        // maxLength 5, the length 10 gives a factor of 0.5 and the result (3, 4).
        return l > maxLength && l > 0 ? v * (maxLength / l) : v;
    }
};

}  // namespace sf
