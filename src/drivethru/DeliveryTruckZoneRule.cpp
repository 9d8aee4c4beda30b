/*
 * Finds a car that can take products in a zone and moves one matching product from a carrier's
 * stack to it, removing the entry and restacking.
 */
#include "drivethru/DeliveryTruckZoneRule.h"

#include "drivethru/AICar.h"
#include "player/Player.h"
#include "player/PlayerManager.h"
#include "production/Item.h"

namespace sf {

void DeliveryTruckZoneRule::Stay(Player& player, SceneObject& zone) {
    AICar* car = WaitingCar(zone);
    PlayerManager* stack = player._PlayerManager.Get();
    if (car && stack) HandOver(*stack, *car);
}

AICar* DeliveryTruckZoneRule::WaitingCar(SceneObject& zone) {
    if (!zone.CompareTag("DeliveryTruck")) return nullptr;
    AICar* car = zone.GetComponent<AICar>();
    return car && car->itemAmount > 0 && car->vehicleIsParked ? car : nullptr;
}

bool DeliveryTruckZoneRule::HandOver(PlayerManager& stack, AICar& car) {
    auto& items = stack.collectedItem;
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        Item* item = it->Get();
        if (!item || item->itemName != car.itemName) continue;
        car.ReceiveCandy(item);
        // Turns the reverse iterator into the forward one erase needs: in a stack of three with
        // the match on top, next(it).base() points at index 2, the match itself, while it.base()
        // would be the end.
        items.erase(std::next(it).base());
        stack.Restack();
        return true;
    }
    return false;
}

}  // namespace sf
