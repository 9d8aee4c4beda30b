// The fourth shop's scene run through the whole engine (every platform
// system, every game type, an in-memory store) with the player steered by
// feeding the pointer to the floating stick, as a finger would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "customers/Customer.h"
#include "customers/DressingRoom.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/nav/NavWorld.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneFile.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/UiPress.h"
#include "player/Joystick.h"
#include "player/PlayerController.h"
#include "player/PlayerManager.h"
#include "production/FoodPlaceManager.h"
#include "production/Item.h"
#include "progression/BuyPoint.h"
#include "progression/BuyPointComplete.h"
#include "progression/BuyPointKeys.h"
#include "progression/CheckUnlockStatus.h"
#include "shell/Game.h"
#include "state/CoinsManager.h"
#include "state/MoneyStackManager.h"
#include "state/PrefKeys.h"
#include "tests/scenarios/ShopSceneTest.h"

namespace sf {
namespace {

using scenes::AssetsDir;
namespace fs = std::filesystem;

const char* kScene = "IcecreamShop";
constexpr int kCompletionReward = 1000;

class IcecreamShopScene : public scenes::ShopSceneTest {
  protected:
    IcecreamShopScene() : ShopSceneTest(kScene, 17) {}

    MoneyStackManager& CashStack1() {
        return *Obj("Checkout/CashStack1").GetComponent<MoneyStackManager>();
    }
};

// ---- the files ----

// ---- the core loop, played ----

// No tutorial: customers come at once, and two products sell from the
// start. Freezer → stack → shelf → customer → desk → this shop's cash stack
// → wallet → the first buy point, a second sundae shelf that takes sundaes.
TEST_F(IcecreamShopScene, FirstSalesOfBothProductsPayForTheFirstBuyPoint) {
    Launch();
    BuyPoint& first = *Chain().front();
    EXPECT_EQ(Wallet(), 0) << "a new game";
    const std::string firstPath = "BuyPoints/" + first.gameObject()->name();
    const std::string secondPath = "BuyPoints/" + Chain()[1]->gameObject()->name();
    // Five of one product from its freezer onto its shelf.
    auto restock = [&](const std::string& product, const std::string& shelf) {
        ASSERT_TRUE(WalkTo("Production/" + product + "Machine/Slot1", 0.6f)) << product;
        ASSERT_TRUE(StandUntil([&] { return Stack().collectedItem.size() == 5; }, 15)) << product;
        for (const Ref<Item>& item : Stack().collectedItem) EXPECT_EQ(item->itemName, product);
        ASSERT_TRUE(WalkInto("Shelves/" + shelf)) << shelf;
        ASSERT_TRUE(StandUntil([&] { return Stack().collectedItem.empty(); }, 3)) << shelf;
    };
    auto room = [&](const std::string& shelf) {
        const FoodPlaceManager& f = *Obj("Shelves/" + shelf).GetComponent<FoodPlaceManager>();
        return f.collectFoodCapacity - static_cast<int>(f.collectedItems.size());
    };
    while (Wallet() < first.purchaseAmount) {
        ASSERT_LT(Now(), 600) << "wallet " << Wallet();
        for (const std::string product : {"Sundae", "IceLolly"})
            if (room(product + "Shelf") >= 5) restock(product, product + "Shelf");
        ASSERT_TRUE(WalkTo("Checkout/CashierSpot"));
        ASSERT_TRUE(StandUntil([&] { return CashStack1().money.size() >= 4; }, 90))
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
    restock("Sundae", unlocked->name());  // the stack empties onto it
    const FoodPlaceManager& second = *unlocked->GetComponent<FoodPlaceManager>();
    EXPECT_EQ(second.shelfFoodName, "Sundae");
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// The whole shop, every pad but the last bought: the player, steered by the
// stick, gets from the start to every freezer, shelf, desk, cash stack and
// station and to the last pad. A way narrower than the player would hold
// it up here (and the bot with it).
TEST_F(IcecreamShopScene, ThePlayerReachesEveryPlaceOfTheGrownShop) {
    SaveChainBought(1);
    Launch();
    const std::vector<std::string> spots{"Production/SundaeMachine/Slot0",
                                         "Production/IceLollyMachine/Slot2",
                                         "Production/MilkshakeMachine/Slot2",
                                         "Production/SundaeMachine2/Slot0",
                                         "Checkout/CashierSpot",
                                         "Checkout/Desk1/CashierMat",
                                         "Checkout/Desk2Group/Desk2/CashierMat"};
    const std::vector<std::string> zones{"Shelves/SundaeShelf",
                                         "Shelves/IceLollyShelf2",
                                         "Shelves/MilkshakeShelf",
                                         "Shelves/MilkshakeShelf2",
                                         "Shelves/SundaeShelf2",
                                         "Shelves/IceLollyShelf",
                                         "Checkout/CashStack1",
                                         "Checkout/Desk2Group/CashStack2",
                                         "StaffRoom/Zone",
                                         "UpgradeZone/Zone",
                                         "BuyPoints/" + Chain().back()->gameObject()->name()};
    for (const std::string& spot : spots) EXPECT_TRUE(WalkTo(spot, 0.6f)) << spot;
    // The bin's can fills the middle of its zone: near enough to throw.
    EXPECT_TRUE(WalkTo("Production/TrashBin", 1.3f));
    for (const std::string& zone : zones) EXPECT_TRUE(WalkInto(zone)) << zone;
}

// ---- the tasting booths ----

// Tasters from the first minute: a customer with its product tastes in a
// booth and leaves an empty cup; the player walks in, takes the cup to the
// bin, and stepping out gives the booth to the next taster.
TEST_F(IcecreamShopScene, TastersUseTheBoothsAndThePlayerClearsTheirCupsToTheBin) {
    Launch();
    auto booths = [&] { return scene().FindObjectsOfType<DressingRoom>(); };
    ASSERT_EQ(booths().size(), 3u);
    ASSERT_TRUE(WalkTo("Production/SundaeMachine/Slot1", 0.6f));
    ASSERT_TRUE(StandUntil([&] { return Stack().collectedItem.size() == 5; }, 15));
    ASSERT_TRUE(WalkInto("Shelves/SundaeShelf"));
    DressingRoom* dirty = nullptr;
    ASSERT_TRUE(StandUntil([&] {
        for (DressingRoom* b : booths())
            if (!b->isCleaned && !b->isUsingRoom) dirty = b;
        return dirty != nullptr;
    }, 120)) << "no taster finished in a booth";
    EXPECT_TRUE(dirty->isFill);
    EXPECT_TRUE(dirty->cleaningSign->activeSelf());
    EXPECT_GE(PrefKeys(world()).GetStoredMoney(kScene, 3), 2) << "tasters pay at the booth";

    ASSERT_TRUE(StandUntil([&] { return Stack().collectedItem.empty(); }, 30));
    const Vec3 inside = dirty->customerPoint->position();
    ASSERT_TRUE(WalkUntil(inside, [&] { return dirty->isCleaned; }, 30)) << "the cup was not taken";
    ASSERT_EQ(Stack().collectedItem.size(), 1u);
    EXPECT_TRUE(Stack().collectedItem[0]->isGarbageItem);
    EXPECT_TRUE(dirty->isFill) << "until the player steps out";
    ASSERT_TRUE(WalkTo("Production/TrashBin", 1.3f, 60));
    ASSERT_TRUE(StandUntil([&] { return Stack().collectedItem.empty(); }, 5));
    EXPECT_FALSE(dirty->isFill && !dirty->isUsingRoom) << "free again, or already given to the next taster";
    EXPECT_TRUE(dirty->playerBoundry->activeSelf() || dirty->isUsingRoom);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// ---- completion ----

}  // namespace
}  // namespace sf
