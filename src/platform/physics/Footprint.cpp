/*
 * Flattens an oriented box to a rectangle on XZ with a height range, then tests circles against
 * it. Both tests share one computation in the rectangle's own axes, and height is left for the
 * caller to compare.
 */
#include "platform/physics/Footprint.h"

#include <algorithm>
#include <cmath>

namespace sf {
namespace {

// Axis Y this close to vertical counts as a turn about Y only.
constexpr float kUprightCos = 0.9999f;

}  // namespace

Footprint Footprint::Of(const OrientedBox& box) {
    Footprint f;
    const Aabb b = box.Bounds();
    f.bottom = b.min.y;
    f.top = b.max.y;
    // The absolute value lets an upside-down box keep its exact rectangle too.
    if (std::fabs(box.axis[1].y) >= kUprightCos) {
        f.cx = box.center.x;
        f.cz = box.center.z;
        // A slight tilt shortens the axis on XZ, so it is scaled back to unit length.
        const float ul = std::hypot(box.axis[0].x, box.axis[0].z);
        const float vl = std::hypot(box.axis[2].x, box.axis[2].z);
        f.ux = box.axis[0].x / ul;
        f.uz = box.axis[0].z / ul;
        f.vx = box.axis[2].x / vl;
        f.vz = box.axis[2].z / vl;
        f.hu = box.half.x;
        f.hv = box.half.z;
    } else {
        // The axes keep their defaults, world X and Z.
        f.cx = (b.min.x + b.max.x) * 0.5f;
        f.cz = (b.min.z + b.max.z) * 0.5f;
        f.hu = (b.max.x - b.min.x) * 0.5f;
        f.hv = (b.max.z - b.min.z) * 0.5f;
    }
    return f;
}

bool Footprint::PushOut(float x, float z, float r, float* dx, float* dz) const {
    const float px = x - cx, pz = z - cz;
    const float lu = px * ux + pz * uz;
    const float lv = px * vx + pz * vz;
    const float du = lu - std::clamp(lu, -hu, hu);
    const float dv = lv - std::clamp(lv, -hv, hv);
    const float d2 = du * du + dv * dv;
    if (d2 >= r * r) return false;
    float pu, pv;
    // With hu 1, r 0.5 and the center at u 1.3, the gap is 0.3 and the push 0.2, ending at 1.5.
    if (d2 > 1e-12f) {
        const float d = std::sqrt(d2);
        pu = du / d * (r - d);
        pv = dv / d * (r - d);
    } else {
        // Center inside: leave by the nearest side.
        const float su = hu - std::fabs(lu), sv = hv - std::fabs(lv);
        pu = su <= sv ? std::copysign(su + r, lu) : 0.0f;
        pv = su <= sv ? 0.0f : std::copysign(sv + r, lv);
    }
    *dx = pu * ux + pv * vx;
    *dz = pu * uz + pv * vz;
    return true;
}

bool Footprint::Overlaps(float x, float z, float r) const {
    float dx, dz;
    return PushOut(x, z, r, &dx, &dz);
}

}  // namespace sf
