/*
 * Shows the store panel when the player's collider enters and hides it on exit; other colliders
 * and an unset panel are passed over.
 */
#include "shops/StoreLoader.h"

#include "shops/PlayerTouch.h"

namespace sf {

void StoreLoader::OnTriggerEnter(Collider* other) {
    if (!IsPlayer(other)) return;
    if (SceneObject* panel = panel_store.Get()) panel->SetActive(true);
}

void StoreLoader::OnTriggerExit(Collider* other) {
    if (!IsPlayer(other)) return;
    if (SceneObject* panel = panel_store.Get()) panel->SetActive(false);
}

}  // namespace sf
