#pragma once
// A marked spot on the floor that sells one unlock (a machine, a shelf, a
// desk, a decoration, the way to the next shop). While the player stands on
// it, 5 cash leave the wallet every countAnimSpeed seconds; when the price
// is paid in full it unlocks objectToUnlock, saves that, lets its companion
// BuyPointComplete show the next buy point of the chain, brings
// noOfCustomers more customers and removes itself. An on-video buy point is
// unlocked by a granted video reward instead (BuyPointVideoComplete).
//
// Spending, saving and the unlock are BuyPointBase's; what this kind adds
// is the shop's order level (upgradeStoreLevel) on every unlock and the
// customers on a live one. CheckUnlockStatus re-applies a saved unlock
// quietly at the next scene start (UnlockObjectOnStart).
#include "progression/BuyPointBase.h"

namespace sf {

class BuyPoint : public BuyPointBase {
  public:
    // ---- set in the scene ----
    int noOfCustomers = 2;           // customers added when it unlocks
    bool upgradeStoreLevel = false;  // unlocking saves storeLevel as the shop's order level
    int storeLevel = 0;

    // A granted video reward: unlocks without taking cash; the saved
    // remaining amount stays as it was.
    void BuyPointVideoComplete() { VideoUnlock(); }

    static void Describe(TypeBuilder<BuyPoint>& t);

  protected:
    void AfterCompanion() override { ApplyStoreLevel(); }
    void AfterLiveUnlock() override { BringCustomers(); }

  private:
    void ApplyStoreLevel() const;
    void BringCustomers() const;
};

}  // namespace sf
