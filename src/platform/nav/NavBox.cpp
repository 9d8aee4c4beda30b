/*
 * Turns a box in an object's own space into world bounds, and measures how far two boxes differ.
 */
#include "platform/nav/NavBox.h"

#include <cmath>

#include "platform/scene/SceneObject.h"

namespace sf {

NavBox NavBox::AroundLocalBox(const SceneObject& object, Vec3 center, Vec3 size) {
    const Vec3 h = size * 0.5f;
    // Seeded with the transformed centre, which lies inside the result, so Union needs no
    // empty-box case.
    NavBox box{object.TransformPoint(center), object.TransformPoint(center)};
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 pick the x, y and z sides: corner 5 is +x, -y, +z.
        const Vec3 local = center + Vec3((corner & 1) ? h.x : -h.x, (corner & 2) ? h.y : -h.y,
                                         (corner & 4) ? h.z : -h.z);
        const Vec3 p = object.TransformPoint(local);
        box = box.Union({p, p});
    }
    return box;
}

float NavBox::Distance(const NavBox& o) const {
    const float d[6] = {min.x - o.min.x, min.y - o.min.y, min.z - o.min.z,
                        max.x - o.max.x, max.y - o.max.y, max.z - o.max.z};
    float m = 0;
    for (float v : d) m = std::max(m, std::fabs(v));
    return m;
}

}  // namespace sf
