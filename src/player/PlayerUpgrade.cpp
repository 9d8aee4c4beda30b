/*
 * Switches the window's scene object on and off, keeping no state itself.
 */
#include "player/PlayerUpgrade.h"

namespace sf {

void PlayerUpgrade::OpenWindow() {
    if (SceneObject* w = window.Get()) w->SetActive(true);
}

void PlayerUpgrade::CloseWindow() {
    if (SceneObject* w = window.Get()) w->SetActive(false);
}

}  // namespace sf
