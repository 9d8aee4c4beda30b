#include "player/RegisterPlayerStackTypes.h"

#include "platform/scene/TypeRegistry.h"
#include "player/CashGainPopup.h"
#include "player/Player.h"
#include "player/PlayerManager.h"
#include "player/StackMaxLabel.h"
#include "player/ZoneRules.h"

namespace sf {
namespace {
constexpr int kStockShelfOrder = 100;
constexpr int kCollectCashOrder = 300;
}  // namespace

void RegisterPlayerStackTypes() {
    TypeRegistry::Add<PlayerManager>();
    TypeRegistry::Add<Player>();
    TypeRegistry::Add<StackMaxLabel>();
    TypeRegistry::Add<CashGainPopup>();
}

void RegisterPlayerZoneRules(ZoneRuleTable& table) {
    table.AddStaying(kStockShelfOrder, [](Player& player, SceneObject& zone) { player.StockShelf(zone); });
    table.AddStaying(kCollectCashOrder, [](Player& player, SceneObject& zone) { player.CollectCash(zone); });
}

}  // namespace sf
