/*
 * Gives the path of the start panel when a tap would work: the panel must be set, active and carry
 * a clickable Button; otherwise the path is empty.
 */
#include "app/bot/StartScreen.h"

#include "flow/GameManager.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace sf::app {

std::string PressableStartScreen(const Scene& scene) {
    const GameManager* manager = scene.FindObjectOfType<GameManager>();
    const SceneObject* screen = manager ? manager->startPanel.Get() : nullptr;
    if (!screen || !screen->activeInHierarchy()) return "";
    const Button* button = screen->GetComponent<Button>();
    return button && button->CanClick() ? screen->Path() : "";
}

}  // namespace sf::app
