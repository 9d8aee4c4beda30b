#pragma once
// The player's buy point rule, run from the player's zone rule table
// (RegisterProgressionZoneRules) for every zone the player enters or
// leaves; it acts only on zones tagged "BuyPoint".
//   entering: a cash buy point starts spending; an on-video one becomes
//             the shared CustomHelper._buyPoint and raises the game
//             manager's a_OnShowVideoForBuyPoint
//   leaving:  a cash buy point stops spending; an on-video one is cleared
//             from CustomHelper._buyPoint (only if it is still the one held)
// A buy point that is neither on cash nor on video does nothing.
namespace sf {

class SceneObject;

class BuyPointZoneRule {
public:
    BuyPointZoneRule() = delete;

    static void Enter(SceneObject& zone);
    static void Leave(SceneObject& zone);
};

}  // namespace sf
