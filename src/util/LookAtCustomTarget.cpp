/*
 * Turns towards the target's current position each Update; without one, rotation stays.
 */
#include "util/LookAtCustomTarget.h"

namespace sf {

void LookAtCustomTarget::Update() {
    if (const SceneObject* target = t_target.Get()) transform()->LookAt(target->position());
}

}  // namespace sf
