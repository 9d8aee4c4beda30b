#pragma once
// Whether a collider reported to a trigger zone is the player's.
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

namespace sf {

inline bool IsPlayer(const Collider* other) {
    const SceneObject* o = other ? other->gameObject() : nullptr;
    return o && o->CompareTag("Player");
}

}  // namespace sf
