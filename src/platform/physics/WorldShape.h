#pragma once
// A collider's volume in world space, as the narrowphase, ray casts and the
// character mover see it: an oriented box or a sphere.
#include <cmath>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/physics/Aabb.h"

namespace sf {

struct OrientedBox {
    Vec3 center;
    Vec3 half;     // half extents along the axes, never negative
    Vec3 axis[3];  // unit local X, Y, Z in world space

    static OrientedBox Make(Vec3 center, Vec3 half, Quat rotation) {
        return {center,
                half,
                {rotation * Vec3::Right(), rotation * Vec3::Up(), rotation * Vec3::Forward()}};
    }
    float Half(int i) const { return i == 0 ? half.x : (i == 1 ? half.y : half.z); }
    // World point in the box's frame (origin at the center, unscaled).
    Vec3 ToLocal(Vec3 p) const {
        Vec3 d = p - center;
        return {Vec3::Dot(d, axis[0]), Vec3::Dot(d, axis[1]), Vec3::Dot(d, axis[2])};
    }
    Vec3 ToWorld(Vec3 local) const {
        return center + axis[0] * local.x + axis[1] * local.y + axis[2] * local.z;
    }
    Aabb Bounds() const {
        Vec3 e;
        for (int i = 0; i < 3; ++i) {
            Vec3 a = axis[i] * Half(i);
            e += Vec3{std::fabs(a.x), std::fabs(a.y), std::fabs(a.z)};
        }
        return Aabb::FromCenterHalf(center, e);
    }
    constexpr bool operator==(const OrientedBox& o) const {
        return center == o.center && half == o.half && axis[0] == o.axis[0] &&
               axis[1] == o.axis[1] && axis[2] == o.axis[2];
    }
};

struct Ball {
    Vec3 center;
    float radius = 0;

    Aabb Bounds() const { return Aabb::FromCenterHalf(center, {radius, radius, radius}); }
    constexpr bool operator==(const Ball&) const = default;
};

struct WorldShape {
    enum class Kind { Box, Sphere };
    Kind kind = Kind::Box;
    OrientedBox box{};
    Ball ball{};

    static WorldShape Of(const OrientedBox& b) { return {Kind::Box, b, {}}; }
    static WorldShape Of(const Ball& s) { return {Kind::Sphere, {}, s}; }
    Aabb Bounds() const { return kind == Kind::Box ? box.Bounds() : ball.Bounds(); }
    constexpr bool operator==(const WorldShape&) const = default;
};

}  // namespace sf
