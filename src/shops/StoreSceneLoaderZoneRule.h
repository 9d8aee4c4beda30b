#pragma once
// The player's shop portal rule (entering only), run from the player's zone
// rule table for every zone the player enters; it acts on zones whose
// object has a StoreSceneLoader. It hides the on-screen stick's object
// first, so no stick shows while the next shop loads, then has the loader
// load its scene. A portal whose index names no scene is logged and left
// alone, with the stick still there: the player would otherwise be stuck
// without one in a scene that stays.
namespace sf {

class SceneObject;

class StoreSceneLoaderZoneRule {
  public:
    StoreSceneLoaderZoneRule() = delete;

    static void Enter(SceneObject& zone);
};

}  // namespace sf
