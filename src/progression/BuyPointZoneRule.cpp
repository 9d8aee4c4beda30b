/*
 * Finds the buy point behind a zone and hands it to the shared step templates, together with the
 * reference and the slot that belong to this kind.
 */
#include "progression/BuyPointZoneRule.h"

#include "platform/scene/SceneObject.h"
#include "progression/BuyPoint.h"
#include "progression/BuyZoneSteps.h"
#include "state/CustomHelper.h"
#include "state/SharedState.h"

namespace sf {
namespace {
// The tag is tested first, so other zones skip the search. A tagged zone without a BuyPoint gives
// null, and both handlers then do nothing.
BuyPoint* BuyPointOf(SceneObject& zone) {
    return zone.CompareTag("BuyPoint") ? zone.GetComponentInParent<BuyPoint>() : nullptr;
}
}  // namespace

void BuyPointZoneRule::Enter(SceneObject& zone) {
    if (BuyPoint* buyPoint = BuyPointOf(zone))
        StepOnBuyPoint(*buyPoint, Shared(zone).CustomHelper._buyPoint,
                       Shared(zone).GameManager.a_OnShowVideoForBuyPoint);
}

void BuyPointZoneRule::Leave(SceneObject& zone) {
    if (BuyPoint* buyPoint = BuyPointOf(zone))
        StepOffBuyPoint(*buyPoint, Shared(zone).CustomHelper._buyPoint);
}

}  // namespace sf
