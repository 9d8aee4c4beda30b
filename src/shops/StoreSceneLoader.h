#pragma once
// A shop portal: a trigger zone that leads to the shop scene at build index
// sceneIndex. The player's portal rule (StoreSceneLoaderZoneRule) calls
// LoadScene when the player walks in.
#include "platform/scene/TypeRegistry.h"

namespace sf {

class StoreSceneLoader : public Component {
  public:
    int sceneIndex = 0;  // set in the scene

    // Whether sceneIndex names a scene of the build list.
    bool CanLoad() const;
    // Replaces the scene at the end of this frame; an index outside the
    // build list is logged and leaves the scene as it is.
    void LoadScene();

    static void Describe(TypeBuilder<StoreSceneLoader>& t);
};

}  // namespace sf
