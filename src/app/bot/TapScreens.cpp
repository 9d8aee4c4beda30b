#include "app/bot/TapScreens.h"

#include "flow/GameManager.h"
#include "flow/IntroHandler.h"
#include "flow/tutorial/CandyShopSequenceManager.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "shops/ShopManager.h"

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

std::string PressableNextShopButton(const Scene& scene) {
    // The first shop's sequence shows its own panel; every later shop's
    // manager shows its completion panel.
    const CandyShopSequenceManager* sequence = scene.FindObjectOfType<CandyShopSequenceManager>();
    const ShopManager* shop = scene.FindObjectOfType<ShopManager>();
    const SceneObject* panel = sequence ? sequence->panel_chocoShopUnlocked.Get()
                               : shop   ? shop->Panel()
                                        : nullptr;
    if (!panel || !panel->activeInHierarchy()) return "";
    for (const Button* button : panel->GetComponentsInChildren<Button>()) {
        const std::string path = PathIfPressable(button->gameObject());
        if (!path.empty()) return path;
    }
    return "";
}

}  // namespace sf::app
