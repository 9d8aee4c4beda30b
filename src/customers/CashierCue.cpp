/*
 * Polls the desk each frame and switches the cue only when its wanted state differs from the
 * current one.
 */
#include "customers/CashierCue.h"

#include "customers/BillingDesk.h"

namespace sf {

void CashierCue::Update() {
    const BillingDesk* d = desk.Get();
    SceneObject* shown = cue.Get();
    if (!d || !shown) return;
    const bool waiting = d->CustomerWaiting() && !d->player;
    if (shown->activeSelf() != waiting) shown->SetActive(waiting);
}

}  // namespace sf
