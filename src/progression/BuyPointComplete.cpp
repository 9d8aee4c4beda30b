/*
 * Turns the flags set in the scene into the effects of an unlock, in two separate passes. The
 * first enables objects, sets a flag on CustomHelper, raises the first-purchase slot and invokes
 * the event bound in the scene; the second raises the tutorial slots. Each flag is tested on its
 * own, so one unlock can set off several effects or none.
 */
#include "progression/BuyPointComplete.h"

#include "state/CustomHelper.h"
#include "state/PrefKeys.h"
#include "state/SlotHolders.h"

namespace sf {
namespace {
// A reference that resolves to null is skipped, so a flag set without its object has no effect.
void Show(const Ref<SceneObject>& object) {
    if (SceneObject* o = object.Get()) o->SetActive(true);
}
}  // namespace

void BuyPointComplete::HandleBuyPointComplete() {
    if (showNextBuyPointOnPurchase) Show(buyPoint);  // being enabled, it sends the camera to itself
    if (showObject) Show(objectToShow);
    // Set but not cleared here: a companion whose field is false leaves an earlier true in place.
    if (isSittingAreaAvailable) CustomHelper::isSittingAreaAvailable = true;
    // The saved value is compared as the exact text "true"; the "True" that BuyPointKeys writes
    // for its own flag would not match.
    if (firstPurchaseComplete && PrefKeys::IsFirstPurchaseComplete() == "true")
        CandyShopSequenceSlots::a_OnFirstPurchaseComplete.Raise();
    if (shopComplete) e_OnComplete.Invoke();
}

void BuyPointComplete::HandleTutorialProgress() {
    if (updateTutorial) CandyShopSequenceSlots::a_OnUpdateTutorial.Raise();
    if (isTutorialComplete) CandyShopSequenceSlots::a_OnTutorialComplete.Raise();
}

void BuyPointComplete::Describe(TypeBuilder<BuyPointComplete>& t) {
    t.Name("BuyPointComplete")
        .Field("showNextBuyPointOnPurchase", &BuyPointComplete::showNextBuyPointOnPurchase)
        .Field("buyPoint", &BuyPointComplete::buyPoint)
        .Field("showObject", &BuyPointComplete::showObject)
        .Field("objectToShow", &BuyPointComplete::objectToShow)
        .Field("firstPurchaseComplete", &BuyPointComplete::firstPurchaseComplete)
        .Field("isSittingAreaAvailable", &BuyPointComplete::isSittingAreaAvailable)
        .Field("updateTutorial", &BuyPointComplete::updateTutorial)
        .Field("isTutorialComplete", &BuyPointComplete::isTutorialComplete)
        .Field("shopComplete", &BuyPointComplete::shopComplete)
        .Field("e_OnComplete", &BuyPointComplete::e_OnComplete);
    t.Op("HandleBuyPointComplete", &BuyPointComplete::HandleBuyPointComplete)
        .Op("HandleTutorialProgress", &BuyPointComplete::HandleTutorialProgress);
}

}  // namespace sf
