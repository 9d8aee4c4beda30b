/*
 * Raises the panel toggle with false when a collider whose object is tagged "Player" enters;
 * CandyShopSequenceManager ignores it once the tutorial is complete.
 */
#include "flow/tutorial/DisableInstruction.h"

#include "platform/physics/Collider.h"
#include "state/SharedState.h"

namespace sf {

void DisableInstruction::OnTriggerEnter(Collider* other) {
    const SceneObject* entering = other ? other->gameObject() : nullptr;
    if (!entering || !entering->CompareTag("Player")) return;
    Shared(*this).CandyShopSequenceManager.a_OnToggleInstructionPanel.Raise(false);
}

}  // namespace sf
