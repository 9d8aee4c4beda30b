/*
 * Adds a yaw step to the local rotation each frame, scaled by frame time.
 */
#include "util/moveObstacle.h"

#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/math/Quat.h"
#include "platform/scene/SceneObject.h"

namespace sf {

void moveObstacle::Update() {
    const float degrees = speed * world().time.deltaTime;
    // Multiplying on the right turns about the object's own axis.
    transform()->SetLocalRotation(transform()->localRotation() *
                                  Quat::AngleAxis(degrees, Vec3::Up()));
}

}  // namespace sf
