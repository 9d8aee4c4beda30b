#pragma once
// An axis-aligned box in world space. Overlap counts touching faces, so a
// volume resting exactly on another one still meets it.
#include <algorithm>

#include "platform/math/Vec3.h"

namespace sf {

struct Aabb {
    Vec3 min;
    Vec3 max;

    static Aabb FromCenterHalf(Vec3 center, Vec3 half) { return {center - half, center + half}; }

    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
               min.z <= o.max.z && o.min.z <= max.z;
    }
    Aabb Expanded(float margin) const {
        Vec3 m{margin, margin, margin};
        return {min - m, max + m};
    }
    Aabb Union(const Aabb& o) const {
        return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y), std::min(min.z, o.min.z)},
                {std::max(max.x, o.max.x), std::max(max.y, o.max.y), std::max(max.z, o.max.z)}};
    }
    constexpr bool operator==(const Aabb&) const = default;
};

}  // namespace sf
