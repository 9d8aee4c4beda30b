#include "progression/BuyPointZoneRule.h"

#include "platform/scene/SceneObject.h"
#include "progression/BuyPoint.h"
#include "state/CustomHelper.h"
#include "state/SlotHolders.h"

namespace sf {
namespace {
BuyPoint* BuyPointOf(SceneObject& zone) {
    return zone.CompareTag("BuyPoint") ? zone.GetComponentInParent<BuyPoint>() : nullptr;
}
}  // namespace

void BuyPointZoneRule::Enter(SceneObject& zone) {
    BuyPoint* buyPoint = BuyPointOf(zone);
    if (!buyPoint) return;
    if (buyPoint->onCash) {
        buyPoint->StartSpend();
    } else if (buyPoint->onVideo) {
        CustomHelper::_buyPoint = buyPoint;
        GameManagerSlots::a_OnShowVideoForBuyPoint.Raise();
    }
}

void BuyPointZoneRule::Leave(SceneObject& zone) {
    BuyPoint* buyPoint = BuyPointOf(zone);
    if (!buyPoint) return;
    if (buyPoint->onCash) {
        buyPoint->StopSpend();
    } else if (buyPoint->onVideo && CustomHelper::_buyPoint == buyPoint) {
        // Leaving one on-video zone must not forget another the player stands in.
        CustomHelper::_buyPoint = nullptr;
    }
}

}  // namespace sf
