/*
 * Opens or closes a helper station's window as a zone is entered or left. Both ways go through
 * StationOf, which searches up the zone's parents, and nothing happens when it finds no station.
 */
#include "staff/HelperStationZoneRule.h"

#include "platform/scene/SceneObject.h"
#include "staff/HelperBuy_UpgradePoint.h"

namespace sf {
namespace {
HelperBuy_UpgradePoint* StationOf(SceneObject& zone) {
    return zone.CompareTag("HelperSpawner") ? zone.GetComponentInParent<HelperBuy_UpgradePoint>()
                                            : nullptr;
}
}  // namespace

void HelperStationZoneRule::Enter(SceneObject& zone) {
    if (HelperBuy_UpgradePoint* station = StationOf(zone)) station->OpenWindow();
}

void HelperStationZoneRule::Leave(SceneObject& zone) {
    if (HelperBuy_UpgradePoint* station = StationOf(zone)) station->CloseWindow();
}

}  // namespace sf
