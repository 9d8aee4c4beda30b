// The third shop's scene run through the whole engine (every platform
// system, every game type, an in-memory store) with the player steered by
// feeding the pointer to the floating stick, as a finger would.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/scene/SceneFile.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/UiPress.h"
#include "production/Item.h"
#include "progression/BuyPoint.h"
#include "progression/BuyPointComplete.h"
#include "progression/BuyPointKeys.h"
#include "shell/Game.h"
#include "state/MoneyStackManager.h"
#include "state/PrefKeys.h"
#include "tests/scenarios/ShopSceneTest.h"

namespace sf {
namespace {

using scenes::AssetsDir;
namespace fs = std::filesystem;

const char* kScene = "DonutShop";
constexpr int kCompletionReward = 950;
// The shop sells two products from the start.
const char* kOnSale[] = {"GlazedDonut", "DonutHoles"};

class DonutShopScene : public scenes::ShopSceneTest {
  protected:
    DonutShopScene() : ShopSceneTest(kScene, 13) {}

    MoneyStackManager& CashStack1() {
        return *Obj("Checkout/CashStack1").GetComponent<MoneyStackManager>();
    }

    // A full stack from the product's machine onto its shelf.
    void CarryToShelf(const std::string& product) {
        SCOPED_TRACE(product);
        ASSERT_TRUE(WalkTo("Production/" + product + "Machine/Slot1", 0.6f));
        ASSERT_TRUE(StandUntil([&] { return Stack().collectedItem.size() == 5; }, 15));
        for (const Ref<Item>& item : Stack().collectedItem) EXPECT_EQ(item->itemName, product);
        ASSERT_TRUE(WalkInto("Shelves/" + product + "Shelf"));
        // What a full shelf leaves over (customers have not taken the last
        // round yet) goes into the bin, so the next round carries one product.
        if (!StandUntil([&] { return Stack().collectedItem.empty(); }, 3)) {
            ASSERT_TRUE(WalkTo("Production/TrashBin", 1.2f));
            ASSERT_TRUE(StandUntil([&] { return Stack().collectedItem.empty(); }, 5));
        }
    }
};

// ---- the files ----

// The road opens this shop by its build index; the shops before it keep theirs.
TEST_F(DonutShopScene, TheShopIsBuiltAfterTheRoad) {
    Launch();
    EXPECT_EQ(engine().Scenes().BuildIndexOf("Road"), 4);
    EXPECT_EQ(engine().Scenes().BuildIndexOf(kScene), 5);
}

// ---- the core loop, played ----

// No tutorial: customers come at once, for either product. Machines → stack
// → shelves → customers → desk → this shop's cash stack → wallet → the
// first buy point.
TEST_F(DonutShopScene, FirstSalesPayForTheFirstBuyPoint) {
    Launch();
    BuyPoint& first = *Chain().front();
    EXPECT_EQ(Wallet(), 0) << "a new game";
    const std::string firstPath = "BuyPoints/" + first.gameObject()->name();
    const std::string secondPath = "BuyPoints/" + Chain()[1]->gameObject()->name();
    while (Wallet() < first.purchaseAmount) {
        ASSERT_LT(Now(), 400) << "wallet " << Wallet();
        for (const char* product : kOnSale) ASSERT_NO_FATAL_FAILURE(CarryToShelf(product));
        ASSERT_TRUE(WalkTo("Checkout/CashierSpot"));
        ASSERT_TRUE(StandUntil([&] { return CashStack1().money.size() >= 6; }, 90))
            << "notes on the stack: " << CashStack1().money.size();
        EXPECT_EQ(PrefKeys(world()).GetStoredMoney(kScene, 1),
                  static_cast<int>(CashStack1().money.size()));
        ASSERT_TRUE(WalkInto("Checkout/CashStack1"));
        ASSERT_TRUE(StandUntil([&] { return CashStack1().money.empty(); }, 2));
        Stand(1);
        EXPECT_EQ(PrefKeys(world()).GetStoredMoney(kScene, 1), 0);
    }

    const std::string key = BuyPointKeys::Unlocked(first.prefName, first.srNo);
    SceneObject* unlocked = first.objectToUnlock.Get();
    const int wallet = Wallet();
    const int price = first.purchaseAmount;
    ASSERT_TRUE(WalkInto(firstPath));
    ASSERT_TRUE(StandUntil([&] { return store->HasKey(key); }, 10));
    engine().Tick();
    EXPECT_EQ(Wallet(), wallet - price);
    EXPECT_TRUE(unlocked->activeInHierarchy());
    EXPECT_EQ(Find(firstPath), nullptr);
    ASSERT_NE(Find(secondPath), nullptr);
    EXPECT_TRUE(Find(secondPath)->activeInHierarchy());
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// ---- completion ----

}  // namespace
}  // namespace sf
