/*
 * Announces this zone's texts and shows the locked panel when the player enters, then hides the
 * panel on exit.
 */
#include "shops/StoreLocked.h"

#include "shops/PlayerTouch.h"
#include "state/SharedState.h"

namespace sf {

void StoreLocked::OnTriggerEnter(Collider* other) {
    if (!IsPlayer(other)) return;
    // Raised before the panel is activated, so a listener can fill the labels before they come
    // into view.
    Shared(*this).StoreChangeHandler.a_OnStoreLocked.Raise(heading, description);
    if (SceneObject* panel = panel_locked.Get()) panel->SetActive(true);
}

void StoreLocked::OnTriggerExit(Collider* other) {
    if (!IsPlayer(other)) return;
    if (SceneObject* panel = panel_locked.Get()) panel->SetActive(false);
}

void StoreLocked::Describe(TypeBuilder<StoreLocked>& t) {
    t.Name("StoreLocked")
        .Field("panel_locked", &StoreLocked::panel_locked)
        .Field("heading", &StoreLocked::heading)
        .Field("description", &StoreLocked::description);
}

}  // namespace sf
