/*
 * Gathers the registration functions of the folders behind three entry points. Game's constructor
 * calls the ones for types and start-up, while GameZoneRules calls the one for zone rules when its
 * table is filled. A folder that gains types or rules of its own joins the game through a call
 * here.
 */
#include "shell/RegisterGameTypes.h"

#include "ads/RegisterAdsTypes.h"
#include "customers/RegisterCustomerTypes.h"
#include "drivethru/RegisterDriveThruTypes.h"
#include "flow/RegisterFlowTypes.h"
#include "platform/scene/TypeRegistry.h"
#include "player/RegisterPlayerMovementTypes.h"
#include "player/RegisterPlayerStackTypes.h"
#include "production/RegisterProductionTypes.h"
#include "progression/RegisterProgressionTypes.h"
#include "shell/GameZoneRules.h"
#include "shops/RegisterShopsTypes.h"
#include "staff/RegisterStaffTypes.h"
#include "state/RegisterStateTypes.h"
#include "truck/RegisterTruckTypes.h"
#include "skins/RegisterSkinsTypes.h"
#include "util/RegisterUtilTypes.h"

namespace sf {

void RegisterGameTypes() {
    RegisterStateTypes();
    RegisterAdsTypes();
    RegisterPlayerMovementTypes();
    RegisterPlayerStackTypes();
    RegisterProductionTypes();
    RegisterCustomerTypes();
    RegisterProgressionTypes();
    RegisterStaffTypes();
    RegisterDriveThruTypes();
    RegisterShopsTypes();
    RegisterTruckTypes();
    RegisterFlowTypes();
    RegisterUtilTypes();
    RegisterSkinsTypes();
    // Added directly because it belongs to the shell, which has no registration function of its
    // own among the calls above.
    TypeRegistry::Add<GameZoneRules>();
}

// One table is filled by several folders in turn, so a key must be unique across them; the buy
// points take 100 and 200.
void RegisterGameZoneRules(ZoneRuleTable& table) {
    RegisterPlayerZoneRules(table);
    RegisterProgressionZoneRules(table);
    RegisterStaffZoneRules(table);
    RegisterDriveThruZoneRules(table);
    RegisterShopsZoneRules(table);
}

// Registers the hooks without running them; that waits for Game::RunStartupHooks.
void RegisterGameStartup(World& world) { RegisterStateStartup(world); }

}  // namespace sf
