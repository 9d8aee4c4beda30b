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
const char* kWayOn = "NextShop/BuyPoint11 NextShop";
constexpr int kCompletionReward = 950;
// The shop sells two products from the start.
const char* kOnSale[] = {"GlazedDonut", "DonutHoles"};

class DonutShopScene : public scenes::ShopSceneTest {
  protected:
    DonutShopScene() : ShopSceneTest(kScene, 13) {}

    MoneyStackManager& CashStack1() {
        return *Obj("Checkout/CashStack1").GetComponent<MoneyStackManager>();
    }
    SceneObject& CompletionPanel() { return *Find("Canvas/NextShopPanel"); }

    // Marks every buy point of the chain but the last `left` bought.
    void SaveChainBought(size_t left) {
        Launch();
        std::vector<std::string> keys;
        const std::vector<BuyPoint*> points = Chain();
        for (size_t i = 0; i + left < points.size(); ++i)
            keys.push_back(BuyPointKeys::Unlocked(points[i]->prefName, points[i]->srNo));
        game.reset();
        for (const std::string& key : keys) store->SetString(key, "True");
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

TEST_F(DonutShopScene, SceneAndItsProductTemplatesValidate) {
    Game files(Options());
    std::vector<fs::path> paths{AssetsDir() / "scenes" / "DonutShop.json"};
    for (const char* product : {"GlazedDonut", "DonutHoles", "Coffee"})
        paths.push_back(AssetsDir() / "templates" / "Items" / (std::string(product) + ".json"));
    for (const fs::path& path : paths) {
        const auto kind = path.parent_path().filename() == "scenes" ? SceneFile::Kind::Scene
                                                                    : SceneFile::Kind::Auto;
        EXPECT_EQ(SceneFile::Validate(files.world(), path, kind), std::vector<std::string>{})
            << path;
    }
}

// The road opens this shop by its build index; the shops before it keep theirs.
TEST_F(DonutShopScene, TheShopIsBuiltAfterTheRoad) {
    Launch();
    EXPECT_EQ(engine().Scenes().BuildIndexOf("Road"), 4);
    EXPECT_EQ(engine().Scenes().BuildIndexOf(kScene), 5);
}

// One buy point shown at a new game, each revealing the next, prices
// rising, keys of this shop's own, every unlock hidden until bought and
// restored by its own CheckUnlockStatus; the last completes the shop
// through its manager and is the decoration, and the two products on sale
// from the start need no pad.
TEST_F(DonutShopScene, BuyPointChainIsComplete) {
    Launch();
    const std::vector<BuyPoint*> points = Chain();
    ASSERT_GE(points.size(), 8u);
    ExpectChainComplete(points, 40);
    for (size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(points[i]->gameObject()->name());
        EXPECT_EQ(points[i]->prefName.rfind("Donut", 0), 0u) << points[i]->prefName;
        const bool last = i + 1 == points.size();
        EXPECT_EQ(points[i]->gameObject()->GetComponent<BuyPointComplete>()->shopComplete, last);
    }
    for (const std::string product : kOnSale) {
        EXPECT_TRUE(Obj("Production/" + product + "Machine").activeInHierarchy()) << product;
        EXPECT_TRUE(Obj("Shelves/" + product + "Shelf").activeInHierarchy()) << product;
    }
    EXPECT_EQ(points.back()->objectToUnlock->name(), "Decor") << "the decoration comes last";
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// Every unlock saved comes back at the next launch, and no pad is left.
TEST_F(DonutShopScene, EveryUnlockIsRestored) {
    SaveChainBought(1);
    Launch();
    const std::vector<BuyPoint*> points = Chain();
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        SCOPED_TRACE(points[i]->gameObject()->name());
        EXPECT_FALSE(points[i]->gameObject()->activeSelf());
        EXPECT_TRUE(points[i]->objectToUnlock->activeInHierarchy());
    }
    EXPECT_TRUE(points.back()->gameObject()->activeInHierarchy());
    EXPECT_FALSE(points.back()->objectToUnlock->activeSelf());
    EXPECT_EQ(store->GetString("DonutShopComplete", "false"), "false");
}

// The shop opens on itself: the next launch comes back here.
TEST_F(DonutShopScene, TheShopBecomesTheCurrentScene) {
    store->SetString("CurrentScene", "ChocoShop");
    Launch();
    Stand(0.5);
    EXPECT_EQ(PrefKeys(world()).CurrentScene(), kScene);
    EXPECT_EQ(PrefKeys(world()).GetCurrentSceneIndex(), 3);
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

// However the last pad comes to be bought (restored at a launch, or paid
// for on the spot), the shop pays its reward once, shows its panel and
// saves its flag; the panel's OK hides it; a later launch pays nothing.
TEST_F(DonutShopScene, CompletingTheShopPaysOnceAndShowsThePanel) {
    struct Case {
        const char* name;
        bool buyLastOnTheSpot;
    };
    for (const Case& c : {Case{"restored", false}, Case{"bought", true}}) {
        SCOPED_TRACE(c.name);
        game.reset();  // it holds the store
        store = PrefStore::OpenInMemory();
        SaveChainBought(c.buyLastOnTheSpot ? 1 : 0);
        int price = 0;
        if (c.buyLastOnTheSpot) {
            Launch();
            price = Chain().back()->purchaseAmount;
            game.reset();
            store->SetInt("MoneyAmount", price);
        }
        Launch();
        if (c.buyLastOnTheSpot) {
            EXPECT_FALSE(CompletionPanel().activeSelf());
            ASSERT_NE(Find(kWayOn), nullptr);
            EXPECT_FALSE(Find(kWayOn)->activeInHierarchy()) << "the way on before completion";
            ASSERT_TRUE(WalkInto("BuyPoints/" + Chain().back()->gameObject()->name(), 60));
            ASSERT_TRUE(StandUntil([&] { return CompletionPanel().activeSelf(); }, 30));
        }
        Stand(1);
        EXPECT_EQ(Wallet(), kCompletionReward);
        EXPECT_EQ(store->GetString("DonutShopComplete", "false"), "true");
        EXPECT_TRUE(Obj(kWayOn).activeInHierarchy()) << "the way on waits for the next start";
        EXPECT_TRUE(CompletionPanel().activeSelf());
        ASSERT_TRUE(UiPress::ByPath(scene(), "Canvas/NextShopPanel/Card/OkButton"));
        engine().Tick();
        EXPECT_FALSE(CompletionPanel().activeSelf());

        Launch();
        Stand(1);
        EXPECT_EQ(Wallet(), kCompletionReward) << "paid twice";
        EXPECT_FALSE(CompletionPanel().activeSelf());
        EXPECT_EQ(errors, std::vector<std::string>{});
    }
}

// Bought, the way on gives the pad to the road, and stays bought: the last
// buy point's restore, which shows it, does not bring it back for sale.
TEST_F(DonutShopScene, TheBoughtWayOnStaysBoughtAcrossLaunches) {
    SaveChainBought(0);
    Launch();
    BuyPoint& wayOn = *Obj(kWayOn).GetComponent<BuyPoint>();
    const int price = wayOn.purchaseAmount;
    game.reset();
    store->SetInt("MoneyAmount", price);
    Launch();
    ASSERT_TRUE(WalkInto(kWayOn, 60));
    ASSERT_TRUE(StandUntil([&] { return Find(kWayOn) == nullptr; }, 30));
    EXPECT_TRUE(Obj("NextShop/RoadPortal").activeInHierarchy());
    const int left = Wallet();

    Launch();
    Stand(1);
    EXPECT_EQ(Find(kWayOn), nullptr);
    EXPECT_TRUE(Obj("NextShop/RoadPortal").activeInHierarchy());
    ASSERT_NE(Find("NextShop/NextShopLocked"), nullptr);
    EXPECT_FALSE(Find("NextShop/NextShopLocked")->activeInHierarchy());
    EXPECT_EQ(Wallet(), left) << "paid again";
}

}  // namespace
}  // namespace sf
