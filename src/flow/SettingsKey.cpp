/*
 * Polls for Escape on each update and turns a press into a settings toggle on the GameManager
 * beside it.
 */
#include "flow/SettingsKey.h"

#include "flow/GameManager.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"

namespace sf {

void SettingsKey::Update() {
    if (!world().input().GetKeyDown(Key::Escape)) return;
    GameManager* manager = gameObject()->GetComponent<GameManager>();
    if (!manager) return;
    const SceneObject* panel = manager->panel_settings.Get();
    // An unset panel counts as closed, so true is passed.
    manager->ToggeSettingsPanel(!(panel && panel->activeSelf()));
}

}  // namespace sf
