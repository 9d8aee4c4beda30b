#include "drivethru/DeliveryTruckZoneRule.h"

#include "drivethru/AICar.h"
#include "player/Player.h"
#include "player/PlayerManager.h"
#include "production/Item.h"

namespace sf {

void DeliveryTruckZoneRule::Stay(Player& player, SceneObject& zone) {
    if (!zone.CompareTag("DeliveryTruck")) return;
    AICar* car = zone.GetComponent<AICar>();
    PlayerManager* stack = player._PlayerManager.Get();
    if (!car || !stack || car->itemAmount <= 0 || !car->vehicleIsParked) return;
    auto& items = stack->collectedItem;
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        Item* item = it->Get();
        if (!item || item->itemName != car->itemName) continue;
        car->ReceiveCandy(item);
        items.erase(std::next(it).base());
        stack->Restack();
        return;
    }
}

}  // namespace sf
