#pragma once
// The player's helper station rule, run from the player's zone rule table
// (RegisterStaffZoneRules) for every zone the player enters or leaves; it
// acts only on zones tagged "HelperSpawner".
//   entering: opens the window of the zone's HelperBuy_UpgradePoint
//   leaving:  closes it
// Helpers carry no Player, so only the player opens the window.
namespace sf {

class SceneObject;

class HelperStationZoneRule {
  public:
    HelperStationZoneRule() = delete;

    static void Enter(SceneObject& zone);
    static void Leave(SceneObject& zone);
};

}  // namespace sf
