/*
 * Adds the folder's components to the type registry and puts two rules in the player's zone table,
 * one for each kind of buy point. The rules hold no state of their own; they pass the zone on to
 * the static handlers.
 */
#include "progression/RegisterProgressionTypes.h"

#include "platform/scene/TypeRegistry.h"
#include "player/ZoneRules.h"
#include "progression/BuyParkingSlot.h"
#include "progression/BuyParkingSlotSuccess.h"
#include "progression/BuyParkingSlotZoneRule.h"
#include "progression/BuyPoint.h"
#include "progression/BuyPointComplete.h"
#include "progression/BuyPointFill.h"
#include "progression/BuyPointZoneRule.h"
#include "progression/CheckParkingSlotUnlockStatus.h"
#include "progression/CheckUnlockStatus.h"
#include "progression/SetSceneName.h"

namespace sf {
namespace {
// Keys of the two rules in a table that other folders fill too, so a changed value must not clash
// with one of theirs.
constexpr int kBuyPointOrder = 100;
constexpr int kBuyParkingSlotOrder = 200;
}  // namespace

void RegisterProgressionTypes() {
    // A new component of this folder needs its own line here before a scene file can name it.
    TypeRegistry::Add<BuyPoint>();
    TypeRegistry::Add<BuyPointComplete>();
    TypeRegistry::Add<BuyPointFill>();
    TypeRegistry::Add<CheckUnlockStatus>();
    TypeRegistry::Add<BuyParkingSlot>();
    TypeRegistry::Add<BuyParkingSlotSuccess>();
    TypeRegistry::Add<CheckParkingSlotUnlockStatus>();
    TypeRegistry::Add<SetSceneName>();
}

void RegisterProgressionZoneRules(ZoneRuleTable& table) {
    // Entering and leaving are registered as a pair, because the spending that one starts is
    // stopped by the other. The player argument goes unused: the zone alone leads to the buy
    // point.
    table.AddEntering(
        kBuyPointOrder, [](Player&, SceneObject& zone) { BuyPointZoneRule::Enter(zone); },
        [](Player&, SceneObject& zone) { BuyPointZoneRule::Leave(zone); });
    table.AddEntering(
        kBuyParkingSlotOrder, [](Player&, SceneObject& zone) { BuyParkingSlotZoneRule::Enter(zone); },
        [](Player&, SceneObject& zone) { BuyParkingSlotZoneRule::Leave(zone); });
}

}  // namespace sf
