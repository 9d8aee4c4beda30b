#include "app/desktop/gl/Frustum.h"

#include <cmath>

namespace sf::gl {

Frustum::Frustum(const Mat4& m) {
    // A point is kept where -w <= x, y, z <= w: each bound is row 3 plus or
    // minus row 0, 1 or 2 of the matrix, as a plane in world space.
    for (int axis = 0; axis < 3; ++axis)
        for (int side = 0; side < 2; ++side) {
            const float sign = side == 0 ? 1.0f : -1.0f;
            Plane& p = planes_[static_cast<size_t>(axis * 2 + side)];
            p.normal = {m.at(3, 0) + sign * m.at(axis, 0), m.at(3, 1) + sign * m.at(axis, 1),
                        m.at(3, 2) + sign * m.at(axis, 2)};
            p.offset = m.at(3, 3) + sign * m.at(axis, 3);
        }
}

bool Frustum::Touches(const Bounds& box) const {
    for (const Plane& p : planes_) {
        // The box's corner furthest along the plane's normal.
        const float reach = std::abs(p.normal.x) * box.half.x + std::abs(p.normal.y) * box.half.y +
                            std::abs(p.normal.z) * box.half.z;
        if (Vec3::Dot(p.normal, box.centre) + p.offset + reach < 0) return false;
    }
    return true;
}

}  // namespace sf::gl
