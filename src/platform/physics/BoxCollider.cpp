/*
 * Composes the box's world volume from its object's current transform.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/scene/SceneObject.h"

namespace sf {

WorldShape BoxCollider::ComposeVolume() const {
    const SceneObject* o = gameObject();
    const Vec3 scale = o->lossyScale();
    const Quat rot = o->rotation();
    const Vec3 c = o->position() + rot * Vec3::Scale(scale, center);
    // A mirrored axis, say scale -2 with size 1, gives -1 here, hence the absolute values below.
    const Vec3 s = Vec3::Scale(scale, size) * 0.5f;
    return WorldShape::Of(
        OrientedBox::Make(c, {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}, rot));
}

}  // namespace sf
