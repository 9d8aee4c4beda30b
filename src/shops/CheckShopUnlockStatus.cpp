/*
 * Sets a shop gate's objects from the saved completion flags each time the component is enabled.
 * OnEnable reads the flag of each shop the gate waits for and passes the result to Apply, which
 * hides or shows the scene objects. Whether the buy point was bought comes from the store, so the
 * gate keeps no state of its own.
 */
#include "shops/CheckShopUnlockStatus.h"

#include <iterator>
#include <string>

#include "progression/BuyPoint.h"
#include "progression/BuyPointKeys.h"
#include "state/PrefKeys.h"

namespace sf {
namespace {
void SetActiveIfSet(const Ref<SceneObject>& object, bool active) {
    if (SceneObject* o = object.Get()) o->SetActive(active);
}
}  // namespace

void CheckShopUnlockStatus::OnEnable() {
    PrefKeys prefs = Prefs(*this);
    const bool waitsFor[] = {unlockAfterCandyShop, unlockAfterChocoShop, unlockAfterDonutShop,
                             unlockAfterIcecreamShop};
    // Runs parallel to waitsFor: index i must mean the same shop in both arrays, so a new shop
    // goes into both at the same place.
    std::string (PrefKeys::*const flags[])() = {
        &PrefKeys::CandyShopComplete, &PrefKeys::ChocoShopComplete, &PrefKeys::DonutShopComplete,
        &PrefKeys::IceCreamShopComplete};
    for (size_t i = 0; i < std::size(flags); ++i) {
        if (!waitsFor[i]) continue;
        // Flags are text. Anything other than "true" or "false" changes nothing in the scene.
        const std::string flag = (prefs.*flags[i])();
        if (flag == "true")
            Apply(true);
        else if (flag == "false")
            Apply(false);
    }
}

void CheckShopUnlockStatus::Apply(bool shopComplete) {
    BuyPoint* point = _buyPoint.Get();
    if (!shopComplete) {
        if (point) point->gameObject()->SetActive(false);
        return;
    }
    SetActiveIfSet(lockedObj, false);
    if (point && BuyPointBought()) {
        point->gameObject()->SetActive(false);
        SetActiveIfSet(objToUnlock, true);
    }
}

bool CheckShopUnlockStatus::BuyPointBought() {
    const BuyPoint* point = _buyPoint.Get();
    // Without a buy point this answers false, so objToUnlock stays as it is.
    return point && BuyPointKeys::IsUnlocked(world().store(), point->prefName, point->srNo);
}

void CheckShopUnlockStatus::Describe(TypeBuilder<CheckShopUnlockStatus>& t) {
    using M = CheckShopUnlockStatus;
    t.Name("CheckShopUnlockStatus")
        .Field("unlockAfterCandyShop", &M::unlockAfterCandyShop)
        .Field("unlockAfterChocoShop", &M::unlockAfterChocoShop)
        .Field("unlockAfterDonutShop", &M::unlockAfterDonutShop)
        .Field("unlockAfterIcecreamShop", &M::unlockAfterIcecreamShop)
        .Field("_buyPoint", &M::_buyPoint)
        .Field("objToUnlock", &M::objToUnlock)
        .Field("lockedObj", &M::lockedObj);
}

}  // namespace sf
