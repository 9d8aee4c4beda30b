/*
 * Limits the camera to a ground rectangle, moving it only when it lies outside.
 */
#include "player/CameraBounds.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "state/SharedState.h"

namespace sf {

Vec3 CameraBounds::Clamp(Vec3 p) const {
    // Sorting each pair keeps std::clamp's low <= high precondition even if min and max are
    // swapped.
    return {std::clamp(p.x, std::min(min.x, max.x), std::max(min.x, max.x)), p.y,
            std::clamp(p.z, std::min(min.z, max.z), std::max(min.z, max.z))};
}

void CameraBounds::LateUpdate() {
    if (Shared(*this).CameraFollow.showTargetPoint) return;
    const Vec3 p = transform()->position();
    const Vec3 kept = Clamp(p);
    if (!(kept == p)) transform()->SetPosition(kept);
}

}  // namespace sf
