#pragma once
// The player's drive-thru staff rule, run from the player's zone rule table
// (RegisterDriveThruZoneRules); it acts only on zones tagged
// "DeliveryBoyUpgrade".
//   entering: opens the window of the zone's DeliveryBoyUpgrade
//   leaving:  closes it
namespace sf {

class SceneObject;

class DriveThruStaffZoneRule {
  public:
    DriveThruStaffZoneRule() = delete;

    static void Enter(SceneObject& zone);
    static void Leave(SceneObject& zone);
};

}  // namespace sf
