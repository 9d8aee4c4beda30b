/*
 * Adds the staff component types to the TypeRegistry and puts the helper station's enter and leave
 * handlers into the caller's zone rule table.
 */
#include "staff/RegisterStaffTypes.h"

#include "platform/scene/TypeRegistry.h"
#include "player/ZoneRules.h"
#include "staff/Helper.h"
#include "staff/HelperBuy_UpgradePoint.h"
#include "staff/HelperSpawner.h"
#include "staff/HelperStationZoneRule.h"
#include "staff/Cleaner.h"
#include "staff/ShowCleanerButton.h"
#include "staff/Trash.h"
#include "staff/TrashCleaner.h"

namespace sf {
namespace {
constexpr int kHelperStationOrder = 300;
}  // namespace

void RegisterStaffTypes() {
    TypeRegistry::Add<Helper>();
    TypeRegistry::Add<HelperSpawner>();
    TypeRegistry::Add<HelperBuy_UpgradePoint>();

    // Trash and the cleaner hired for a video.
    TypeRegistry::Add<Trash>();
    TypeRegistry::Add<TrashCleaner>();
    TypeRegistry::Add<Cleaner>();
    TypeRegistry::Add<ShowCleanerButton>();
}

void RegisterStaffZoneRules(ZoneRuleTable& table) {
    // The table's handlers receive a Player that the station rule has no use for, so the lambdas
    // pass on only the zone. They capture nothing, so they depend on no object's lifetime.
    table.AddEntering(
        kHelperStationOrder, [](Player&, SceneObject& zone) { HelperStationZoneRule::Enter(zone); },
        [](Player&, SceneObject& zone) { HelperStationZoneRule::Leave(zone); });
}

}  // namespace sf
