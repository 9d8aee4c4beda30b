/*
 * Looks the station up afresh from the zone on entering and on leaving, keeping no state between
 * the two; a zone without the tag, or tagged but without the component, is passed over.
 */
#include "drivethru/DriveThruStaffZoneRule.h"

#include "drivethru/DeliveryBoyUpgrade.h"
#include "platform/scene/SceneObject.h"

namespace sf {
namespace {
DeliveryBoyUpgrade* StationOf(SceneObject& zone) {
    return zone.CompareTag("DeliveryBoyUpgrade") ? zone.GetComponent<DeliveryBoyUpgrade>()
                                                 : nullptr;
}
}  // namespace

void DriveThruStaffZoneRule::Enter(SceneObject& zone) {
    if (DeliveryBoyUpgrade* station = StationOf(zone)) station->OpenWindow();
}

void DriveThruStaffZoneRule::Leave(SceneObject& zone) {
    if (DeliveryBoyUpgrade* station = StationOf(zone)) station->CloseWindow();
}

}  // namespace sf
