/*
 * Polls the buy point each frame and poses the fill from its paid share, so the spending code need
 * not know that a fill exists.
 */
#include "progression/BuyPointFill.h"

#include <algorithm>

#include "progression/BuyPointBase.h"

namespace sf {

float BuyPointFill::PaidShare() const {
    const BuyPointBase* b = buyPoint.Get();
    if (!b) return 0;
    if (b->IsUnlocked()) return 1;
    if (b->price() <= 0) return 0;
    const float paid = static_cast<float>(b->price() - b->purchaseAmount);
    // A price of 100 with 25 still to pay gives 0.75; the clamp holds the share in range if the
    // remaining amount is below 0 or above the price.
    return std::clamp(paid / static_cast<float>(b->price()), 0.0f, 1.0f);
}

void BuyPointFill::Update() {
    Transform* f = fill.Get();
    if (!f) return;
    const float share = PaidShare();
    const bool shown = share > 0;
    if (f->activeSelf() != shown) f->SetActive(shown);
    if (!shown) return;
    const Vec3 at = f->localPosition();
    // Scaling shrinks the fill about its centre, so the centre moves back to hold the near edge
    // still: with depth 1.6 and share 0.25 it sits at -0.6, and the 0.4 long fill spans -0.8 to
    // -0.4.
    f->SetLocalPosition({at.x, at.y, -0.5f * depth * (1 - share)});
    const Vec3 s = f->localScale();
    f->SetLocalScale({s.x, s.y, share});
}

}  // namespace sf
