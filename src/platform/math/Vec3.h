/*
 * The vector type that the rotation, smoothing, stepping and navigation code passes by value.
 * Arithmetic is componentwise, and the geometric helpers are static functions built on it. Much of
 * it is constexpr; the functions that call std::sqrt or std::fabs are not.
 */
#pragma once
// Three floats in world units. The world is left-handed with +Y up and +Z
// forward, so a positive turn about Y swings +Z towards +X.
#include <cmath>

namespace sf {

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    // The named directions fix the axis convention that Quat relies on: Euler turns about Up,
    // Right and Forward.
    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Down() { return {0, -1, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }
    static constexpr Vec3 Back() { return {0, 0, -1}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
    static constexpr Vec3 Left() { return {-1, 0, 0}; }

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    // Exact comparison; use Approx for tolerance.
    constexpr bool operator==(const Vec3&) const = default;

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    // Cheaper than Length for comparisons, but the limit must be squared too: within 3 units means
    // at most 9.
    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    // Unit vector, or zero for a (near) zero vector.
    Vec3 Normalized() const {
        float l = Length();
        // The fallback is exactly Zero(), so callers can detect a missing direction with ==, as
        // Quat::AngleAxis and Quat::LookRotation do.
        return l > 1e-5f ? *this / l : Zero();
    }

    // For unit vectors this is the cosine of the angle between them: 1 when aligned, 0 when
    // perpendicular, -1 when opposite.
    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, since swapping the arguments flips the sign. Cross(Up(), Forward()) is
    // Right(), and parallel vectors give zero.
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Multiplies axis by axis and returns a vector, unlike Dot, which sums the products.
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    // Unclamped linear interpolation.
    static constexpr Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
        // Outside 0..1 the result stays at an end: t = 1.5 is treated as 1.
        return LerpUnclamped(a, b, t < 0 ? 0 : (t > 1 ? 1 : t));
    }
    static bool Approx(Vec3 a, Vec3 b, float eps = 1e-4f) {
        // Tests each axis on its own, not the distance. Vectors that differ by 0.00009 on all
        // three axes match, although they are about 0.00016 apart.
        return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps &&
               std::fabs(a.z - b.z) <= eps;
    }
};

// Lets the factor stand on the left as well, as in 2.0f * v.
constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

}  // namespace sf
