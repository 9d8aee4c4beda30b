/*
 * Makes the drive-thru known to the engine in two steps: its component types go into the type
 * registry, and its player rules into the zone rule table. The rule types are not components, so
 * they appear only in the second step.
 */
#include "drivethru/RegisterDriveThruTypes.h"

#include "drivethru/AICar.h"
#include "drivethru/DeliveryBoySpawner.h"
#include "drivethru/DeliveryBoyUpgrade.h"
#include "drivethru/DeliveryGuy.h"
#include "drivethru/DeliveryTruckZoneRule.h"
#include "drivethru/DriveThruStaffZoneRule.h"
#include "drivethru/Helper_DriveThru.h"
#include "drivethru/ParkingManager.h"
#include "drivethru/ParkingSlot.h"
#include "drivethru/VehicleRoute.h"
#include "platform/scene/TypeRegistry.h"
#include "player/ZoneRules.h"

namespace sf {
namespace {
// Keys under which the rules enter the table: the first for the staying rule, the second shared by
// the entering and leaving pair.
constexpr int kHandOverOrder = 200;
constexpr int kDriveThruStaffOrder = 500;
}  // namespace

void RegisterDriveThruTypes() {
    TypeRegistry::Add<VehicleRoute>();
    TypeRegistry::Add<ParkingSlot>();
    TypeRegistry::Add<ParkingManager>();
    TypeRegistry::Add<AICar>();
    TypeRegistry::Add<DeliveryGuy>();
    TypeRegistry::Add<DeliveryBoyUpgrade>();
    TypeRegistry::Add<DeliveryBoySpawner>();
    TypeRegistry::Add<Helper_DriveThru>();
}

void RegisterDriveThruZoneRules(ZoneRuleTable& table) {
    table.AddStaying(kHandOverOrder, [](Player& player, SceneObject& zone) {
        DeliveryTruckZoneRule::Stay(player, zone);
    });
    // Both halves go in with one call, so the window's opening is registered together with its
    // closing. The player is dropped, as the rule needs only the zone.
    table.AddEntering(
        kDriveThruStaffOrder,
        [](Player&, SceneObject& zone) { DriveThruStaffZoneRule::Enter(zone); },
        [](Player&, SceneObject& zone) { DriveThruStaffZoneRule::Leave(zone); });
}

}  // namespace sf
