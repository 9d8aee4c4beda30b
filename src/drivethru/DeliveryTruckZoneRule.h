#pragma once
// The player's hand-over to a parked drive-thru car, a staying rule: every
// physics step the player stands in a car's "DeliveryTruck" zone while the
// car waits and misses products, the topmost carried product of the order
// goes to the car (at most one per step) and the stack closes up. The
// drive-thru helper hands over through the same HandOver.
namespace sf {

class AICar;
class Player;
class PlayerManager;
class SceneObject;

struct DeliveryTruckZoneRule {
    static void Stay(Player& player, SceneObject& zone);
    // The waiting car of a "DeliveryTruck" zone, or null.
    static AICar* WaitingCar(SceneObject& zone);
    // One product of the car's order from `stack` to `car`, topmost first;
    // true when one went.
    static bool HandOver(PlayerManager& stack, AICar& car);
};

}  // namespace sf
