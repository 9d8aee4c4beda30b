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

// The first shop's completion panel belongs to its tutorial sequence, the
// later shops' to their shop managers.
const SceneObject* CompletionPanel(const Scene& scene) {
    if (const auto* sequence = scene.FindObjectOfType<CandyShopSequenceManager>())
        return sequence->panel_chocoShopUnlocked.Get();
    ShopManager* manager = scene.FindObjectOfType<ShopManager>();
    return manager ? manager->completionPanel() : nullptr;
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
    const SceneObject* panel = CompletionPanel(scene);
    if (!panel || !panel->activeInHierarchy()) return "";
    for (const Button* button : panel->GetComponentsInChildren<Button>()) {
        const std::string path = PathIfPressable(button->gameObject());
        if (!path.empty()) return path;
    }
    return "";
}

}  // namespace sf::app
