/*
 * Reads the saved flag once at start and lets the buy point itself carry out the restore.
 */
#include "progression/CheckUnlockStatus.h"

#include "progression/BuyPoint.h"
#include "progression/BuyPointKeys.h"

namespace sf {

void CheckUnlockStatus::Start() {
    BuyPoint* buyPoint = _buyPoint.Get();
    // The null test must come first, since the key is made from the buy point's own fields.
    if (buyPoint && BuyPointKeys::IsUnlocked(world().store(), buyPoint->prefName, buyPoint->srNo)) buyPoint->UnlockObjectOnStart();
}

void CheckUnlockStatus::Describe(TypeBuilder<CheckUnlockStatus>& t) {
    t.Name("CheckUnlockStatus").Field("_buyPoint", &CheckUnlockStatus::_buyPoint);
}

}  // namespace sf
