#pragma once
// The gate on the way to the next shop. Every time it is enabled (also at
// scene start), for each shop it waits for (normally one; several are
// applied in the order Candy, Choco, Donut, Icecream):
//   shop not complete          the buy point is hidden;
//   complete, buy point bought lockedObj and the buy point hidden,
//                              objToUnlock shown;
//   complete, not bought       lockedObj hidden, the buy point left as it is
//                              (active as the scene was built: it can be
//                              bought).
// The gate never shows the buy point itself, so a shop completed during
// play opens the way at the next enable or scene start. Unset references
// are skipped.
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class BuyPoint;

class CheckShopUnlockStatus : public Component {
  public:
    // ---- set in the scene ----
    bool unlockAfterCandyShop = false;
    bool unlockAfterChocoShop = false;
    bool unlockAfterDonutShop = false;
    bool unlockAfterIcecreamShop = false;
    Ref<BuyPoint> _buyPoint;
    Ref<SceneObject> objToUnlock;
    Ref<SceneObject> lockedObj;

    void OnEnable() override;

    static void Describe(TypeBuilder<CheckShopUnlockStatus>& t);

  private:
    void Apply(bool shopComplete);
    bool BuyPointBought();
};

}  // namespace sf
