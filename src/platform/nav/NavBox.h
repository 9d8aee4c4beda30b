#pragma once
// An axis-aligned box in world space: the footprint of a piece of
// navigation markup as the mesh builder sees it.
#include <algorithm>

#include "platform/math/Vec3.h"

namespace sf {

class SceneObject;

struct NavBox {
    Vec3 min;
    Vec3 max;

    // The world bounds of a box given in the object's own space.
    static NavBox AroundLocalBox(const SceneObject& object, Vec3 center, Vec3 size);

    NavBox Expanded(float margin) const {
        return {min - Vec3(margin, margin, margin), max + Vec3(margin, margin, margin)};
    }
    NavBox Union(const NavBox& o) const {
        return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y), std::min(min.z, o.min.z)},
                {std::max(max.x, o.max.x), std::max(max.y, o.max.y), std::max(max.z, o.max.z)}};
    }
    // Overlap in the ground plane, touching edges included.
    bool OverlapsXZ(const NavBox& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.z <= o.max.z && o.min.z <= max.z;
    }
    bool ContainsXZ(const NavBox& o) const {
        return min.x <= o.min.x && o.max.x <= max.x && min.z <= o.min.z && o.max.z <= max.z;
    }
    // Largest coordinate difference between the two boxes' corners.
    float Distance(const NavBox& o) const;
    bool operator==(const NavBox&) const = default;
};

}  // namespace sf
