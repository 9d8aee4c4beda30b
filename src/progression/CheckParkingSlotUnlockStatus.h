#pragma once
// Re-applies a parking-slot buy point's saved unlock when the scene starts,
// so an opened slot is there at once and its buy point gone on every later
// visit. Sits on an object that is active at scene start.
#include "platform/scene/Handle.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class BuyParkingSlot;

class CheckParkingSlotUnlockStatus : public Component {
  public:
    Ref<BuyParkingSlot> _buyPoint;

    void Start() override;

    static void Describe(TypeBuilder<CheckParkingSlotUnlockStatus>& t);
};

}  // namespace sf
