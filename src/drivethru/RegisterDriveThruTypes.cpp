#include "drivethru/RegisterDriveThruTypes.h"

#include "drivethru/AICar.h"
#include "drivethru/DeliveryGuy.h"
#include "drivethru/DeliveryTruckZoneRule.h"
#include "drivethru/ParkingManager.h"
#include "drivethru/ParkingSlot.h"
#include "drivethru/VehicleRoute.h"
#include "platform/scene/TypeRegistry.h"
#include "player/ZoneRules.h"

namespace sf {
namespace {
constexpr int kHandOverOrder = 200;
}  // namespace

void RegisterDriveThruTypes() {
    TypeRegistry::Add<VehicleRoute>();
    TypeRegistry::Add<ParkingSlot>();
    TypeRegistry::Add<ParkingManager>();
    TypeRegistry::Add<AICar>();
    TypeRegistry::Add<DeliveryGuy>();
}

void RegisterDriveThruZoneRules(ZoneRuleTable& table) {
    table.AddStaying(kHandOverOrder, [](Player& player, SceneObject& zone) {
        DeliveryTruckZoneRule::Stay(player, zone);
    });
}

}  // namespace sf
