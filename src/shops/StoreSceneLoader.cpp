/*
 * Holds a portal's target index, checks it against the build list and requests the scene.
 */
#include "shops/StoreSceneLoader.h"

#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"

namespace sf {

bool StoreSceneLoader::CanLoad() const {
    // Valid indices run from 0 to size minus 1: with five scenes, 4 passes and 5 does not.
    return sceneIndex >= 0 && sceneIndex < static_cast<int>(world().scenes().BuildList().size());
}

void StoreSceneLoader::LoadScene() {
    world().scenes().LoadScene(sceneIndex);
}

void StoreSceneLoader::Describe(TypeBuilder<StoreSceneLoader>& t) {
    t.Name("StoreSceneLoader")
        .Field("sceneIndex", &StoreSceneLoader::sceneIndex)
        .Op("LoadScene", &StoreSceneLoader::LoadScene);
}

}  // namespace sf
