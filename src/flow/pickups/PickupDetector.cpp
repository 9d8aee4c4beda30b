/*
 * Turns a player's touch into a raised a_PickupTrigger carrying this object's _type, which
 * GameManager answers with the matching offer.
 */
#include "flow/pickups/PickupDetector.h"

#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"
#include "player/Player.h"
#include "state/SharedState.h"

namespace sf {

void PickupDetector::OnTriggerEnter(Collider* other) {
    const SceneObject* o = other ? other->gameObject() : nullptr;
    // Both the tag and the Player component are required, so a tagged object without the component
    // is ignored.
    if (!o || !o->CompareTag("Player") || !o->GetComponent<Player>()) return;
    Shared(*this).GameManager.a_PickupTrigger.Raise(_type);
}

}  // namespace sf
