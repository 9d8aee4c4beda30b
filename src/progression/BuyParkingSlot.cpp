/*
 * Adds the parking slot to the shared unlock. BuyPointBase calls BeforeCompanion after showing the
 * unlocked object and before running its BuyPointComplete, and this passes the call on to the
 * companion found by BuyPointS.
 */
#include "progression/BuyParkingSlot.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Text3D.h"
#include "progression/BuyParkingSlotSuccess.h"
#include "progression/BuyPointComplete.h"
#include "state/CoinsManager.h"

namespace sf {

void BuyParkingSlot::BeforeCompanion() {
    if (BuyParkingSlotSuccess* success = BuyPointS()) success->BuyParkingSlotComplete();
}

BuyParkingSlotSuccess* BuyParkingSlot::BuyPointS() {
    // A companion named in the scene wins over the one found on this object.
    if (!successLooked_ && !_buyPointSuccess)
        _buyPointSuccess = gameObject()->GetComponent<BuyParkingSlotSuccess>();
    // Set even when nothing was found, so later calls do not repeat the search.
    successLooked_ = true;
    return _buyPointSuccess.Get();
}

void BuyParkingSlot::Describe(TypeBuilder<BuyParkingSlot>& t) {
    t.Name("BuyParkingSlot");
    DescribeShared(t);
    t.Field("_buyPointSuccess", &BuyParkingSlot::_buyPointSuccess)
        .Op("BuyParkingSlotVideoComplete", &BuyParkingSlot::BuyParkingSlotVideoComplete);
}

}  // namespace sf
