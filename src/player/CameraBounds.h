#pragma once
// Keeps the following camera over the shop: after the follow has moved it
// (LateUpdate, listed after CameraFollow on the camera's object), its x and
// z are clamped to [min, max], so near a wall the view slides along the
// shop instead of showing the street or the void. The height is left
// alone, and so is a point-of-interest show (showTargetPoint).
#include "platform/math/Vec3.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class CameraBounds : public Component {
public:
    Vec3 min;  // only x and z are used
    Vec3 max;

    void LateUpdate() override;

    // `p` with x and z clamped to the bounds.
    Vec3 Clamp(Vec3 p) const;

    static void Describe(TypeBuilder<CameraBounds>& t) {
        t.Name("CameraBounds").Field("min", &CameraBounds::min).Field("max", &CameraBounds::max);
    }
};

}  // namespace sf
