/*
 * Finds where a ray enters a box or a ball, and the surface normal there, with RayShape choosing
 * by kind. The box test intersects the ray's spans inside three slabs; the ball test solves a
 * quadratic and takes the nearer root. `out` may be null and is written only on a hit.
 */
#include "platform/physics/RayIntersect.h"

#include <cmath>
#include <limits>
#include <utility>

namespace sf {

// Slab test in the box's own frame.
bool RayBox(Vec3 origin, Vec3 dir, float maxDistance, const OrientedBox& box,
            RayIntersection* out) {
    const Vec3 o = box.ToLocal(origin);
    const float lo[3] = {o.x, o.y, o.z};
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0;
    for (int i = 0; i < 3; ++i) {
        const float h = box.Half(i);
        const float d = Vec3::Dot(dir, box.axis[i]);
        // Avoids dividing by almost zero; a ray running inside this slab puts no limit on the
        // span.
        if (std::fabs(d) < 1e-9f) {
            if (lo[i] < -h || lo[i] > h) return false;  // parallel and outside this slab
            continue;
        }
        float t1 = (-h - lo[i]) / d;
        float t2 = (h - lo[i]) / d;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tEnter) {
            tEnter = t1;
            enterAxis = i;
            // A ray moving up an axis enters by the lower face. From x = -5 along +x into half
            // extent 1, t1 is 4, t2 is 6 and the normal is -x.
            enterSign = d > 0 ? -1.0f : 1.0f;
        }
        if (t2 < tExit) tExit = t2;
        if (tEnter > tExit) return false;
    }
    // enterAxis stays -1 if every slab was skipped, as with a zero direction, and must not index
    // box.axis. A negative tEnter means the box is behind or around the origin.
    if (enterAxis < 0 || tEnter < 0 || tEnter > maxDistance) return false;
    if (out) *out = {tEnter, box.axis[enterAxis] * enterSign};
    return true;
}

bool RaySphere(Vec3 origin, Vec3 dir, float maxDistance, const Ball& ball, RayIntersection* out) {
    const Vec3 m = origin - ball.center;
    const float b = Vec3::Dot(m, dir);
    const float c = m.SqrLength() - ball.radius * ball.radius;
    if (c > 0 && b > 0) return false;  // outside and pointing away
    const float disc = b * b - c;
    if (disc < 0) return false;
    // The unit direction makes the quadratic's leading factor 1. For a ball of radius 1 centred 5
    // ahead, b is -5, c is 24, disc is 1 and t is 4.
    const float t = -b - std::sqrt(disc);
    if (t < 0 || t > maxDistance) return false;  // t < 0: the ray starts inside
    if (out) *out = {t, (origin + dir * t - ball.center).Normalized()};
    return true;
}

bool RayShape(Vec3 origin, Vec3 dir, float maxDistance, const WorldShape& shape,
              RayIntersection* out) {
    return shape.kind == WorldShape::Kind::Box
               ? RayBox(origin, dir, maxDistance, shape.box, out)
               : RaySphere(origin, dir, maxDistance, shape.ball, out);
}

}  // namespace sf
