// The last shop's scene run through the whole engine (every platform
// system, every game type, an in-memory store) with the player steered by
// feeding the pointer to the floating stick, as a finger would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneFile.h"
#include "platform/services/LocalServices.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/UiPress.h"
#include "player/PlayerManager.h"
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

const char* kScene = "CakeShop";
constexpr int kCompletionReward = 1000;
const std::vector<std::string> kProducts{"CakeSlice", "Cupcake", "LayerCake", "MacaronBox"};

class CakeShopScene : public scenes::ShopSceneTest {
  protected:
    CakeShopScene() : ShopSceneTest(kScene, 13) {
        dataDir_ = fs::temp_directory_path() /
                   ("sf-cake-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dataDir_);
    }
    ~CakeShopScene() override {
        game.reset();
        fs::remove_all(dataDir_);
    }

    // A launch like Launch(), with the local services' analytics collecting
    // from before the scene loads, as the online services' start leaves them.
    void LaunchWithAnalytics() {
        game.reset();
        game = std::make_unique<Game>(Options());
        LocalServices& local = engine().Install<LocalServices>(
            ServiceSettings{}, dataDir_, std::make_shared<ManualServiceClock>());
        local.analytics().StartDataCollection();
        ASSERT_EQ(engine().Scenes().LoadBuildList(AssetsDir() / "scenes" / "build.json"), "");
        ASSERT_EQ(engine().Scenes().LoadNow(kScene), "");
        Frame();
        ASSERT_TRUE(UiPress::ByPath(scene(), "Canvas/StartPanel"));
        Frame();
    }
    std::vector<nlohmann::json> Events() const {
        std::vector<nlohmann::json> out;
        std::ifstream in(dataDir_ / JsonlAnalytics::kFileName);
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }

    MoneyStackManager& CashStack1() {
        return *Obj("Checkout/CashStack1").GetComponent<MoneyStackManager>();
    }

    // Fills the stack at a machine and stocks that product's shelf (which
    // must take some when `mustStock`); what a full shelf has no room for
    // goes in the bin, so the next product is carried alone.
    void Restock(const std::string& product, bool mustStock) {
        ASSERT_TRUE(WalkTo("Production/" + product + "Machine/Slot1", 0.6f));
        ASSERT_TRUE(StandUntil([&] { return Stack().collectedItem.size() == 5; }, 15));
        for (const Ref<Item>& item : Stack().collectedItem) EXPECT_EQ(item->itemName, product);
        ASSERT_TRUE(WalkInto("Shelves/" + product + "Shelf"));
        const bool stocked = StandUntil([&] { return Stack().collectedItem.size() < 5; }, 3);
        if (mustStock) {
            ASSERT_TRUE(stocked) << "the empty shelf took nothing";
        }
        if (!StandUntil([&] { return Stack().collectedItem.empty(); }, 3)) {
            ASSERT_TRUE(WalkTo("Production/TrashBin", 1.2f));
            ASSERT_TRUE(StandUntil([&] { return Stack().collectedItem.empty(); }, 5));
        }
    }

  private:
    fs::path dataDir_;
};

// ---- the files ----

// ---- the core loop, played ----

// No tutorial: customers come at once, for either of the two products the
// shop opens with. Machine → stack → shelf → customer → desk → this shop's
// cash stack → wallet → the first buy point.
TEST_F(CakeShopScene, FirstSalesPayForTheFirstBuyPoint) {
    Launch();
    BuyPoint& first = *Chain().front();
    EXPECT_EQ(Wallet(), 0) << "a new game";
    const std::string firstPath = "BuyPoints/" + first.gameObject()->name();
    const std::string secondPath = "BuyPoints/" + Chain()[1]->gameObject()->name();
    while (Wallet() < first.purchaseAmount) {
        ASSERT_LT(Now(), 400) << "wallet " << Wallet();
        const bool firstRound = Now() < 5;
        ASSERT_NO_FATAL_FAILURE(Restock("CakeSlice", firstRound));
        ASSERT_NO_FATAL_FAILURE(Restock("Cupcake", firstRound));
        ASSERT_TRUE(WalkTo("Checkout/Desk1/CashierMat"));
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
// for on the spot), the shop pays its reward once, shows its panel, saves
// its flag and reports nothing to analytics; the panel's OK hides it; a
// later launch pays nothing.
TEST_F(CakeShopScene, CompletingTheShopPaysOnceShowsThePanelAndRecordsNoEvent) {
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
        LaunchWithAnalytics();
        if (c.buyLastOnTheSpot) {
            EXPECT_FALSE(CompletionPanel().activeSelf());
            ASSERT_TRUE(WalkInto("BuyPoints/" + Chain().back()->gameObject()->name(), 60));
            ASSERT_TRUE(StandUntil([&] { return CompletionPanel().activeSelf(); }, 30));
        }
        Stand(1);
        EXPECT_EQ(Wallet(), kCompletionReward);
        EXPECT_EQ(store->GetString("CakeShopComplete", "false"), "true");
        EXPECT_TRUE(Obj("Decor").activeInHierarchy());
        EXPECT_TRUE(CompletionPanel().activeSelf());
        for (const nlohmann::json& e : Events()) ADD_FAILURE() << "recorded " << e.dump();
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

// Complete, the last shop shows its shop map, and the shop panel it opens
// leads back to the first shop.
TEST_F(CakeShopScene, TheCompletedShopsMapLeadsBackToTheOthers) {
    SaveChainBought(0);
    Launch();
    Stand(1);
    ASSERT_TRUE(Obj("WayBack/ShopMap").activeInHierarchy());
    // The completion panel, shown by the restored completion, goes first.
    ASSERT_TRUE(UiPress::ByPath(scene(), "Canvas/NextShopPanel/Card/OkButton"));
    engine().Tick();
    ASSERT_TRUE(WalkInto("WayBack/ShopMap", 60));
    ASSERT_TRUE(StandUntil([&] { return Find("Canvas/ShopPanel")->activeInHierarchy(); }, 5));
    EXPECT_TRUE(Find("Canvas/ShopPanel/CandyShop-GameplayRow/Go")->activeInHierarchy());
    EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace sf
