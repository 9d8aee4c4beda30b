#pragma once
// The player's upgrade zone rule, run from the player's zone rule table
// (RegisterPlayerZoneRules, key 400) for every zone the player enters or
// leaves; it acts only on zones tagged "PlayerUpgrade" that carry (or sit
// under an object carrying) a PlayerUpgrade.
//   entering: OpenWindow of that PlayerUpgrade
//   leaving:  CloseWindow of it
namespace sf {

class SceneObject;

class PlayerUpgradeZoneRule {
  public:
    PlayerUpgradeZoneRule() = delete;

    static void Enter(SceneObject& zone);
    static void Leave(SceneObject& zone);
};

}  // namespace sf
