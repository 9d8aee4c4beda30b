#pragma once
// The companion of a buy point (on the same object): what its unlock sets
// off beyond the unlocked object. HandleBuyPointComplete runs on every
// unlock, also when a saved unlock is restored at scene start, so a
// restored chain shows its next buy points again and a completed shop's
// e_OnComplete is invoked on every visit (the shop ignores a second one).
// HandleTutorialProgress runs on live unlocks only.
#include "platform/scene/Handle.h"
#include "platform/scene/SceneEvent.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class BuyPointComplete : public Component {
public:
    bool showNextBuyPointOnPurchase = false;
    Ref<SceneObject> buyPoint;  // the next buy point of the chain
    bool showObject = false;
    Ref<SceneObject> objectToShow;
    // Re-raise the tutorial's first-purchase event once the first sale is done.
    bool firstPurchaseComplete = false;
    bool isSittingAreaAvailable = false;  // sets CustomHelper's shared flag
    bool updateTutorial = false;
    bool isTutorialComplete = false;
    bool shopComplete = false;
    SceneEvent e_OnComplete;  // the shop's completion, bound in the scene

    // Next buy point, extra object, sitting-area flag, first purchase, shop
    // completion, in this order.
    void HandleBuyPointComplete();
    // The tutorial's update and completion events.
    void HandleTutorialProgress();

    static void Describe(TypeBuilder<BuyPointComplete>& t);
};

}  // namespace sf
