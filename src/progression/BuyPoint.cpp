/*
 * Supplies the two steps this buy point adds to the unlock in BuyPointBase: saving the order level
 * after the companion has run, then adding customers on a live unlock.
 */
#include "progression/BuyPoint.h"

#include <vector>

#include "customers/CustomerSpawner.h"
#include "platform/math/Random.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text3D.h"
#include "progression/BuyPointComplete.h"
#include "state/CoinsManager.h"
#include "state/PrefKeys.h"

namespace sf {

void BuyPoint::ApplyStoreLevel() const {
    if (upgradeStoreLevel) Prefs(*this).SetShopOrderLevel(Prefs(*this).CurrentScene(), storeLevel);
}

// Unlocks add customers to the shop for good, all from one spawner.
void BuyPoint::BringCustomers() const {
    // The base has already asked for this object's removal, but that happens at the end of the
    // frame, so its scene can still be searched here.
    const std::vector<CustomerSpawner*> spawners =
        gameObject()->scene()->FindObjectsOfType<CustomerSpawner>();
    if (spawners.empty()) return;
    // Drawn once, outside the loop, so all the customers share a spawner; the draw needs the list
    // to be non-empty.
    CustomerSpawner* spawner =
        spawners[static_cast<size_t>(world().random.Range(0, static_cast<int>(spawners.size())))];
    for (int i = 0; i < noOfCustomers; ++i) spawner->SpawnCustomer();
}

void BuyPoint::Describe(TypeBuilder<BuyPoint>& t) {
    t.Name("BuyPoint");
    DescribeShared(t);
    t.Field("noOfCustomers", &BuyPoint::noOfCustomers)
        .Field("upgradeStoreLevel", &BuyPoint::upgradeStoreLevel)
        .Field("storeLevel", &BuyPoint::storeLevel)
        .Op("BuyPointVideoComplete", &BuyPoint::BuyPointVideoComplete);
}

}  // namespace sf
