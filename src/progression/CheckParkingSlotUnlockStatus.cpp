/*
 * Checks the store once at start and, if the unlock flag is there, has the referenced point apply
 * its quiet unlock.
 */
#include "progression/CheckParkingSlotUnlockStatus.h"

#include "progression/BuyParkingSlot.h"
#include "progression/BuyPointKeys.h"

namespace sf {

void CheckParkingSlotUnlockStatus::Start() {
    BuyParkingSlot* point = _buyPoint.Get();
    // The key is built from the point's own fields, so changing either in the scene loses touch
    // with an unlock saved earlier.
    if (point && BuyPointKeys::IsUnlocked(world().store(), point->prefName, point->srNo))
        point->UnlockObjectOnStart();
}

void CheckParkingSlotUnlockStatus::Describe(TypeBuilder<CheckParkingSlotUnlockStatus>& t) {
    t.Name("CheckParkingSlotUnlockStatus")
        .Field("_buyPoint", &CheckParkingSlotUnlockStatus::_buyPoint);
}

}  // namespace sf
