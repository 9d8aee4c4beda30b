/*
 * Builds the world ball from the object's pose, scaling the centre offset before rotating it and
 * adding the position.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"

namespace sf {

WorldShape SphereCollider::ComposeVolume() const {
    const SceneObject* o = gameObject();
    const Vec3 scale = o->lossyScale();
    const Vec3 c = o->position() + o->rotation() * Vec3::Scale(scale, center);
    // Absolute values keep mirrored scales from shrinking the ball: scale (1, -3, 2) turns radius
    // 0.5 into 1.5.
    const float grow = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return WorldShape::Of(Ball{c, std::fabs(radius) * grow});
}

}  // namespace sf
