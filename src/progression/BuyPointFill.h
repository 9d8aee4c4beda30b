#pragma once
// How much of a buy point is paid, on its pad: `fill` (a flat child of the
// pad) covers the share paid ÷ price of the pad's depth, growing from the
// edge nearest the camera (-z) towards the far one; it is hidden while
// nothing is paid and covers the pad once unlocked.
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "progression/BuyPointBase.h"

namespace sf {

class BuyPointFill : public Component {
  public:
    Ref<BuyPointBase> buyPoint;
    Ref<Transform> fill;
    float depth = 1.6f;  // the fill's full extent along z, local units

    void Update() override;

    // Paid ÷ price, 0..1 (1 once unlocked, 0 for a free or missing buy point).
    float PaidShare() const;

    static void Describe(TypeBuilder<BuyPointFill>& t) {
        t.Name("BuyPointFill")
            .Field("buyPoint", &BuyPointFill::buyPoint)
            .Field("fill", &BuyPointFill::fill)
            .Field("depth", &BuyPointFill::depth);
    }
};

}  // namespace sf
