#pragma once
// The player's hand-over to a parked drive-thru car, a staying rule: every
// physics step the player stands in a car's "DeliveryTruck" zone while the
// car waits and misses products, the topmost carried product of the order
// goes to the car (at most one per step) and the stack closes up.
namespace sf {

class Player;
class SceneObject;

struct DeliveryTruckZoneRule {
    static void Stay(Player& player, SceneObject& zone);
};

}  // namespace sf
