/*
 * Finds the intro handler in the scene and gives its skip button's path; a missing handler, a
 * hidden button or one that cannot be clicked gives "".
 */
#include "app/bot/IntroSkip.h"

#include "flow/IntroHandler.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace sf::app {

std::string PressableIntroSkip(const Scene& scene) {
    const IntroHandler* intro = scene.FindObjectOfType<IntroHandler>();
    const SceneObject* skip = intro ? intro->skipBtn.Get() : nullptr;
    if (!skip || !skip->activeInHierarchy()) return "";
    const Button* button = skip->GetComponent<Button>();
    return button && button->CanClick() ? skip->Path() : "";
}

}  // namespace sf::app
