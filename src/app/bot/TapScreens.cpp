#include "app/bot/TapScreens.h"

#include "flow/GameManager.h"
#include "flow/IntroHandler.h"
#include "flow/tutorial/CandyShopSequenceManager.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "shops/ShopManagers.h"

namespace sf::app {
namespace {

std::string PathIfPressable(const SceneObject* o) {
    if (!o || !o->activeInHierarchy()) return "";
    const Button* button = o->GetComponent<Button>();
    return button && button->CanClick() ? o->Path() : "";
}

}  // namespace

std::string PressableIntroSkip(const Scene& scene) {
    const IntroHandler* intro = scene.FindObjectOfType<IntroHandler>();
    return PathIfPressable(intro ? intro->skipBtn.Get() : nullptr);
}

std::string PressableStartScreen(const Scene& scene) {
    const GameManager* manager = scene.FindObjectOfType<GameManager>();
    return PathIfPressable(manager ? manager->startPanel.Get() : nullptr);
}

namespace {

std::string FirstPressableIn(const SceneObject* panel) {
    if (!panel || !panel->activeInHierarchy()) return "";
    for (const Button* button : panel->GetComponentsInChildren<Button>()) {
        const std::string path = PathIfPressable(button->gameObject());
        if (!path.empty()) return path;
    }
    return "";
}

template <class Manager>
std::string PressableCompletionPanel(const Scene& scene, Ref<SceneObject> Manager::*panel) {
    const Manager* manager = scene.FindObjectOfType<Manager>();
    return FirstPressableIn(manager ? (manager->*panel).Get() : nullptr);
}

}  // namespace

// The first shop's panel, or a later shop's completion panel: while one
// shows, it keeps touches from the stick.
std::string PressableNextShopButton(const Scene& scene) {
    for (const std::string& path :
         {PressableCompletionPanel(scene, &CandyShopSequenceManager::panel_chocoShopUnlocked),
          PressableCompletionPanel(scene, &ChocoShopManager::panel_chocoShopUnlocked),
          PressableCompletionPanel(scene, &DonutShopManager::panel_chocoShopUnlocked),
          PressableCompletionPanel(scene, &IcecreamShopManager::panel_iceCreamShopUnlocked),
          PressableCompletionPanel(scene, &CakeShopManager::panel_cakeShopUnlocked)})
        if (!path.empty()) return path;
    return "";
}

}  // namespace sf::app
