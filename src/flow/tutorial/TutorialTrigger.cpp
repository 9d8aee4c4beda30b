/*
 * Raises the shared tutorial event when an object tagged "Player" enters the trigger; a null
 * collider or another tag does nothing.
 */
#include "flow/tutorial/TutorialTrigger.h"

#include "platform/physics/Collider.h"
#include "state/SharedState.h"

namespace sf {

void TutorialTrigger::OnTriggerEnter(Collider* other) {
    const SceneObject* entering = other ? other->gameObject() : nullptr;
    if (!entering || !entering->CompareTag("Player")) return;
    Shared(*this).CandyShopSequenceManager.a_OnUpdateTutorial.Raise();
}

}  // namespace sf
