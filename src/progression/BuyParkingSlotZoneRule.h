#pragma once
// The player's parking-slot buy point rule, run from the player's zone rule
// table (RegisterProgressionZoneRules) for every zone the player enters or
// leaves; it acts only on zones tagged "BuyParkingSlot".
//   entering: a cash point starts spending; an on-video one becomes the
//             shared CustomHelper._buyParkingSlot and raises the game
//             manager's a_OnShowVideoForParkingSlot, which offers the video
//   leaving:  a cash point stops spending; an on-video one is cleared from
//             CustomHelper._buyParkingSlot (only if it is still the one held)
// A point that is neither on cash nor on video does nothing.
namespace sf {

class SceneObject;

class BuyParkingSlotZoneRule {
  public:
    BuyParkingSlotZoneRule() = delete;

    static void Enter(SceneObject& zone);
    static void Leave(SceneObject& zone);
};

}  // namespace sf
