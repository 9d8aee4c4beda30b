/*
 * Matches the label to the stack's fullness on each LateUpdate, switching it only when the state
 * changes and moving it only while the stack is full.
 */
#include "player/StackMaxLabel.h"

#include "player/PlayerManager.h"

namespace sf {

void StackMaxLabel::LateUpdate() {
    SceneObject* shown = label.Get();
    const PlayerManager* carrier = stack.Get();
    if (!shown || !carrier) return;
    const bool full = carrier->IsFull();
    if (shown->activeSelf() != full) shown->SetActive(full);
    if (!full) return;
    if (const Transform* top = carrier->CarryMarker()) shown->SetPosition(top->position() + Vec3{0, lift, 0});
}

}  // namespace sf
