/*
 * Carries the player through a portal: it finds the loader, checks its index, hides the stick and
 * loads the scene. The check comes before anything is changed.
 */
#include "shops/StoreSceneLoaderZoneRule.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "player/Joystick.h"
#include "shops/StoreSceneLoader.h"

namespace sf {

void StoreSceneLoaderZoneRule::Enter(SceneObject& zone) {
    StoreSceneLoader* loader = zone.GetComponent<StoreSceneLoader>();
    if (!loader) return;
    if (!loader->CanLoad()) {
        Log::Error("StoreSceneLoader on " + zone.name() + ": no scene at build index " +
                   std::to_string(loader->sceneIndex));
        return;
    }
    // A scene without a Joystick is fine; the load goes ahead.
    if (Joystick* stick = zone.scene()->FindObjectOfType<Joystick>())
        stick->gameObject()->SetActive(false);
    loader->LoadScene();
}

}  // namespace sf
