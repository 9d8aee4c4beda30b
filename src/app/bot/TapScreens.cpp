/*
 * Finds what to tap on the screens that come before or after play and hands back its scene path,
 * or an empty string when no tap would register. The lookups only read the scene and keep no
 * state, so each answer holds for the moment it was asked.
 */
#include "app/bot/TapScreens.h"

#include "flow/GameManager.h"
#include "flow/IntroHandler.h"
#include "flow/tutorial/CandyShopSequenceManager.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "shops/LaterShopManager.h"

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
    // The first shop's sequence shows it; every later shop's manager shows its own.
    const SceneObject* panel = nullptr;
    // A sequence found in the scene settles the choice even while its panel is hidden; a later
    // shop's manager is asked only when there is no sequence.
    if (const auto* sequence = scene.FindObjectOfType<CandyShopSequenceManager>())
        panel = sequence->panel_chocoShopUnlocked.Get();
    else if (const LaterShopManager* manager = scene.FindObjectOfType<LaterShopManager>())
        panel = manager->CompletionPanel().Get();
    if (!panel || !panel->activeInHierarchy()) return "";
    // Buttons that are inactive or not clickable are passed over, so the first one a tap would
    // press wins.
    for (const Button* button : panel->GetComponentsInChildren<Button>()) {
        const std::string path = PathIfPressable(button->gameObject());
        if (!path.empty()) return path;
    }
    return "";
}

}  // namespace sf::app
