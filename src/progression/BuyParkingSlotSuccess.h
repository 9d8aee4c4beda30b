#pragma once
// The companion of a parking-slot buy point (on the same object): the
// drive-thru parking slot it opens. The slot stays inactive until the buy
// point is unlocked, live or restored at scene start.
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class BuyParkingSlotSuccess : public Component {
  public:
    bool unlockParkingSlot = false;  // switch the slot on
    Ref<SceneObject> slot;           // the parking slot

    void BuyParkingSlotComplete() {
        if (!unlockParkingSlot) return;
        if (SceneObject* s = slot.Get()) s->SetActive(true);
    }

    static void Describe(TypeBuilder<BuyParkingSlotSuccess>& t) {
        t.Name("BuyParkingSlotSuccess")
            .Field("unlockParkingSlot", &BuyParkingSlotSuccess::unlockParkingSlot)
            .Field("slot", &BuyParkingSlotSuccess::slot)
            .Op("BuyParkingSlotComplete", &BuyParkingSlotSuccess::BuyParkingSlotComplete);
    }
};

}  // namespace sf
