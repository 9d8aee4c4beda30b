/*
 * Makes the carrying and upgrade components known to the type registry and, in a separate step,
 * hooks the player's own stations into a rule table through small forwarding lambdas.
 */
#include "player/RegisterPlayerStackTypes.h"

#include "platform/scene/TypeRegistry.h"
#include "player/CashGainPopup.h"
#include "player/Player.h"
#include "player/PlayerManager.h"
#include "player/PlayerUpgrade.h"
#include "player/PlayerUpgradeHandler.h"
#include "player/PlayerUpgradeZoneRule.h"
#include "player/StackMaxLabel.h"
#include "player/ZoneRules.h"

namespace sf {
namespace {
constexpr int kStockShelfOrder = 100;
constexpr int kCollectCashOrder = 300;
constexpr int kPlayerUpgradeOrder = 400;
}  // namespace

void RegisterPlayerStackTypes() {
    TypeRegistry::Add<PlayerManager>();
    TypeRegistry::Add<Player>();
    TypeRegistry::Add<StackMaxLabel>();
    TypeRegistry::Add<CashGainPopup>();
    TypeRegistry::Add<PlayerUpgrade>();
    TypeRegistry::Add<PlayerUpgradeHandler>();
}

// Meant to run once per table: a second call on the same one throws at key 100, which is then
// taken.
void RegisterPlayerZoneRules(ZoneRuleTable& table) {
    table.AddStaying(kStockShelfOrder, [](Player& player, SceneObject& zone) { player.StockShelf(zone); });
    table.AddStaying(kCollectCashOrder, [](Player& player, SceneObject& zone) { player.CollectCash(zone); });
    // Enter and Leave go in together, so opening and closing the window share one key.
    table.AddEntering(
        kPlayerUpgradeOrder, [](Player&, SceneObject& zone) { PlayerUpgradeZoneRule::Enter(zone); },
        [](Player&, SceneObject& zone) { PlayerUpgradeZoneRule::Leave(zone); });
}

}  // namespace sf
