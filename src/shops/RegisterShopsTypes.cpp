/*
 * Makes the shop components known to the type registry and puts the portal rule into the player's
 * zone table. The shared base LaterShopManager is abstract, so just its concrete managers are
 * added.
 */
#include "shops/RegisterShopsTypes.h"

#include "platform/scene/TypeRegistry.h"
#include "player/ZoneRules.h"
#include "shops/CheckShopUnlockStatus.h"
#include "shops/ShopManagers.h"
#include "shops/StoreChangeHandler.h"
#include "shops/StoreLoader.h"
#include "shops/StoreLocked.h"
#include "shops/StoreSceneLoader.h"
#include "shops/StoreSceneLoaderZoneRule.h"

namespace sf {
namespace {
constexpr int kShopPortalOrder = 600;
}  // namespace

void RegisterShopsTypes() {
    TypeRegistry::Add<ChocoShopManager>();
    TypeRegistry::Add<DonutShopManager>();
    TypeRegistry::Add<IcecreamShopManager>();
    TypeRegistry::Add<CakeShopManager>();
    TypeRegistry::Add<CheckShopUnlockStatus>();
    TypeRegistry::Add<StoreSceneLoader>();
    TypeRegistry::Add<StoreLoader>();
    TypeRegistry::Add<StoreLocked>();
    TypeRegistry::Add<StoreChangeHandler>();
}

void RegisterShopsZoneRules(ZoneRuleTable& table) {
    // The rule needs the zone alone, so the lambda drops the player and forwards to the static
    // Enter.
    table.AddEntering(kShopPortalOrder,
                      [](Player&, SceneObject& zone) { StoreSceneLoaderZoneRule::Enter(zone); });
}

}  // namespace sf
