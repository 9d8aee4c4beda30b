/*
 * Connects tagged zones to their parking-slot buy point. Enter and Leave both find the point
 * through PointOf and pass it, with the shared _buyParkingSlot, to the common step-on and step-off
 * functions.
 */
#include "progression/BuyParkingSlotZoneRule.h"

#include "platform/scene/SceneObject.h"
#include "progression/BuyParkingSlot.h"
#include "progression/BuyZoneSteps.h"
#include "state/CustomHelper.h"
#include "state/SharedState.h"

namespace sf {
namespace {
// The tag is tested first, so other zones give null without a search up the hierarchy.
BuyParkingSlot* PointOf(SceneObject& zone) {
    return zone.CompareTag("BuyParkingSlot") ? zone.GetComponentInParent<BuyParkingSlot>()
                                             : nullptr;
}
}  // namespace

void BuyParkingSlotZoneRule::Enter(SceneObject& zone) {
    if (BuyParkingSlot* point = PointOf(zone))
        StepOnBuyPoint(*point, Shared(zone).CustomHelper._buyParkingSlot,
                       Shared(zone).GameManager.a_OnShowVideoForParkingSlot);
}

void BuyParkingSlotZoneRule::Leave(SceneObject& zone) {
    if (BuyParkingSlot* point = PointOf(zone))
        StepOffBuyPoint(*point, Shared(zone).CustomHelper._buyParkingSlot);
}

}  // namespace sf
