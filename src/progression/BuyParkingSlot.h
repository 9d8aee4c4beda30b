#pragma once
// The buy point that opens a drive-thru parking slot. It spends, saves and
// unlocks as every buy point does (BuyPointBase), under the same kind of
// keys (its prefName and srNo must not repeat those of any other buy
// point), and its zone is tagged "BuyParkingSlot". Its own ways:
//   - an unlock, live or restored, first lets its companion
//     BuyParkingSlotSuccess switch the parking slot on;
//   - it brings no customers and writes no order level;
//   - on video it is really paid by a rewarded video: the game manager's
//     reward ends in BuyParkingSlotVideoComplete.
// CheckParkingSlotUnlockStatus re-applies a saved unlock at scene start.
#include "platform/scene/Handle.h"
#include "progression/BuyPointBase.h"

namespace sf {

class BuyParkingSlotSuccess;

class BuyParkingSlot : public BuyPointBase {
  public:
    // A granted video reward: unlocks without taking cash; the saved
    // remaining amount stays as it was.
    void BuyParkingSlotVideoComplete() { VideoUnlock(); }
    // The slot companion on the same object, or null (looked up once).
    BuyParkingSlotSuccess* BuyPointS();

    static void Describe(TypeBuilder<BuyParkingSlot>& t);

  protected:
    void BeforeCompanion() override;

  private:
    Ref<BuyParkingSlotSuccess> _buyPointSuccess;
    bool successLooked_ = false;
};

}  // namespace sf
