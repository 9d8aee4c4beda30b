// The shop managers after the first shop: play time over visits, the
// completion once per save (flag, panel, reward, the "Ended" event), the
// "Start" event at every visit, and the events as the analytics file holds
// them. choco_shop.json puts the manager first and the scene-name setter
// last, with a real last buy point whose completion is bound to
// ShopComplete by name and restored by its CheckUnlockStatus.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/scene/TypeRegistry.h"
#include "progression/BuyPointComplete.h"
#include "progression/BuyPointKeys.h"
#include "shops/ShopManagers.h"
#include "state/CoinsManager.h"
#include "tests/game/shops/ShopsTestSupport.h"

namespace sf {
namespace {

constexpr float kTimeTolerance = 0.05f;  // 60 fps steps summed in float

class ShopCompletionTest : public ShopsTest {
  protected:
    ShopCompletionTest() { InstallAnalytics(); }

    ChocoShopManager& choco() { return *scene().FindObjectOfType<ChocoShopManager>(true); }
    // The last buy point's completion event, as its unlock raises it.
    void UnlockLastBuyPoint() {
        Obj("LastBuyPoint")->GetComponent<BuyPointComplete>()->HandleBuyPointComplete();
    }
};

TEST_F(ShopCompletionTest, TheSecondShopCompletedAfterTwoVisitsPaysOnceAndReportsTheEnd) {
    prefs().SetCurrentScene("CandyShop-Gameplay");  // the shop the player comes from
    store().SetInt("MoneyAmount", 120);
    Visit("choco_shop.json");
    RunSeconds(200);
    Leave();
    EXPECT_NEAR(prefs().GetShopDuration("ChocoShop"), 200, kTimeTolerance);

    Visit("choco_shop.json");
    RunSeconds(100);
    EXPECT_FALSE(Active("Canvas/ShopUnlockedPanel"));
    UnlockLastBuyPoint();

    EXPECT_EQ(store().GetString("ChocoShopComplete", ""), "true");
    EXPECT_TRUE(Active("Canvas/ShopUnlockedPanel"));
    EXPECT_EQ(choco()._coinsManager->collectedMoney, 970);
    EXPECT_EQ(Wallet(), 970) << "saved at once";

    const auto events = Events();
    ASSERT_EQ(events.size(), 3u) << "a start per visit, then the end";
    for (const auto& e : events) EXPECT_EQ(e["event"], "level_progression");
    // The manager read its own shop and the loaded wallet though it stands
    // before both the scene-name setter and the wallet in the file.
    EXPECT_EQ(
        events[0]["params"].dump(),
        R"({"Shop_number":2,"progression_type":"Progression Start","duration":0.0,"currency_balance":120})");
    EXPECT_NEAR(events[1]["params"]["duration"].get<double>(), 200, kTimeTolerance);
    const auto& ended = events[2]["params"];
    std::vector<std::string> names;
    for (const auto& [key, value] : ended.items()) names.push_back(key);
    EXPECT_EQ(names, (std::vector<std::string>{"Shop_number", "progression_type", "duration",
                                               "currency_balance"}));
    EXPECT_TRUE(ended["Shop_number"].is_number_integer());
    EXPECT_EQ(ended["Shop_number"], 2);
    EXPECT_EQ(ended["progression_type"], "Progression Ended");
    EXPECT_TRUE(ended["duration"].is_number_float());
    EXPECT_NEAR(ended["duration"].get<double>(), 300, kTimeTolerance);
    EXPECT_TRUE(ended["currency_balance"].is_number_integer());
    EXPECT_EQ(ended["currency_balance"], 970);

    // The OK button hides the panel; the play time stops; a second
    // completion changes nothing.
    ASSERT_TRUE(UiPress::ByPath(scene(), "Canvas/ShopUnlockedPanel/Ok"));
    EXPECT_FALSE(Active("Canvas/ShopUnlockedPanel"));
    const float frozen = choco().duration;
    RunSeconds(10);
    EXPECT_EQ(choco().duration, frozen);
    UnlockLastBuyPoint();
    EXPECT_FALSE(Active("Canvas/ShopUnlockedPanel"));
    EXPECT_EQ(Wallet(), 970);
    EXPECT_EQ(Events().size(), 3u);
    Leave();
    EXPECT_FLOAT_EQ(prefs().GetShopDuration("ChocoShop"), frozen);
}

// ---- each shop's values ----

struct ShopCase {
    std::string fixture;
    std::string manager;
    std::string panelField;
    std::string panel;  // its path in the scene
    std::string flagKey;
    int reward;
    int shopNumber;  // 0: the shop sends no events
};

void PrintTo(const ShopCase& c, std::ostream* os) {
    *os << c.manager;
}

class ShopValuesTest : public ShopCompletionTest, public ::testing::WithParamInterface<ShopCase> {};

TEST_P(ShopValuesTest, CompletionSetsItsOwnFlagPaysItsRewardAndReportsAsItShould) {
    const ShopCase& c = GetParam();
    const TypeInfo* type = TypeRegistry::Find(c.manager);
    ASSERT_NE(type, nullptr);
    EXPECT_NE(type->FindField(c.panelField), nullptr);
    store().SetInt("MoneyAmount", 100);
    Visit(c.fixture);

    Component* manager = Obj("ShopManager")->GetComponent<LaterShopManager>();
    type->FindOp("ShopComplete")->call(manager, {});  // as the scene's binding calls it
    EXPECT_EQ(store().GetString(c.flagKey, ""), "true");
    EXPECT_TRUE(Active(c.panel));
    EXPECT_EQ(Wallet(), 100 + c.reward);

    const auto events = Events();
    if (c.shopNumber == 0) {
        EXPECT_TRUE(events.empty());
        return;
    }
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["params"]["progression_type"], "Progression Start");
    EXPECT_EQ(events[1]["params"]["progression_type"], "Progression Ended");
    for (const auto& e : events) EXPECT_EQ(e["params"]["Shop_number"], c.shopNumber);
    EXPECT_EQ(events[1]["params"]["currency_balance"], 100 + c.reward);
}

INSTANTIATE_TEST_SUITE_P(
    Shops, ShopValuesTest,
    ::testing::Values(ShopCase{"choco_shop.json", "ChocoShopManager", "panel_chocoShopUnlocked",
                               "Canvas/ShopUnlockedPanel", "ChocoShopComplete", 850, 2},
                      ShopCase{"donut_shop.json", "DonutShopManager", "panel_chocoShopUnlocked",
                               "ShopUnlockedPanel", "DonutShopComplete", 950, 3},
                      ShopCase{"icecream_shop.json", "IcecreamShopManager",
                               "panel_iceCreamShopUnlocked", "ShopUnlockedPanel",
                               "IceCreamShopComplete", 1000, 4},
                      ShopCase{"cake_shop.json", "CakeShopManager", "panel_cakeShopUnlocked",
                               "ShopUnlockedPanel", "CakeShopComplete", 1000, 0}),
    [](const auto& info) { return info.param.manager; });

// ---- visits ----

TEST_F(ShopCompletionTest, TheThirdShopReportsItsStartAtEveryVisitWithTheSavedPlayTime) {
    prefs().SetShopDuration("DonutShop", 42.5f);
    store().SetInt("MoneyAmount", 300);
    Visit("donut_shop.json");
    RunSeconds(10);
    Leave();
    RestartWithAnalytics();  // the next visit comes after a relaunch
    Visit("donut_shop.json");
    Obj("ShopManager")->GetComponent<DonutShopManager>()->ShopComplete();
    Leave();
    Visit("donut_shop.json");  // complete now: the start is still reported

    const auto events = Events();
    ASSERT_EQ(events.size(), 4u);
    const double starts[] = {42.5, 52.5, -1, 52.5};
    for (size_t i : {0u, 1u, 3u}) {
        const auto& p = events[i]["params"];
        EXPECT_EQ(p["Shop_number"], 3) << i;
        EXPECT_EQ(p["progression_type"], "Progression Start") << i;
        EXPECT_NEAR(p["duration"].get<double>(), starts[i], kTimeTolerance) << i;
    }
    EXPECT_EQ(events[1]["params"]["currency_balance"], 300);
    EXPECT_EQ(events[3]["params"]["currency_balance"], 1250);
}

TEST_F(ShopCompletionTest, ARestoredLastBuyPointOfACompletedShopPaysNothing) {
    BuyPointKeys::SaveUnlocked(store(), "ChocoLast", 1);
    prefs().SetChocoShopComplete("true");
    store().SetInt("MoneyAmount", 500);
    Visit("choco_shop.json");
    EXPECT_TRUE(Active("Counter")) << "the unlock was restored";
    EXPECT_FALSE(Active("Canvas/ShopUnlockedPanel"));
    EXPECT_EQ(Wallet(), 500);
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0]["params"]["progression_type"], "Progression Start");
}

// A save that holds the last buy point but not the flag (the app closed
// between the two writes): the restored completion waits for the manager's
// start, so it pays onto the loaded balance, once.
TEST_F(ShopCompletionTest, ARestoredCompletionWithoutItsFlagPaysOnceOntoTheLoadedWallet) {
    BuyPointKeys::SaveUnlocked(store(), "ChocoLast", 1);
    prefs().SetShopDuration("ChocoShop", 90);
    store().SetInt("MoneyAmount", 500);
    Visit("choco_shop.json");
    EXPECT_EQ(store().GetString("ChocoShopComplete", ""), "true");
    EXPECT_EQ(Wallet(), 1350);
    auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(
        events[1]["params"].dump(),
        R"({"Shop_number":2,"progression_type":"Progression Ended","duration":90.0,"currency_balance":1350})");

    Leave();
    RestartWithAnalytics();
    Visit("choco_shop.json");
    EXPECT_EQ(Wallet(), 1350);
    EXPECT_EQ(Events().size(), 3u);
}

TEST_F(ShopCompletionTest, AShopLeftBeforeItStartedKeepsItsSavedPlayTime) {
    prefs().SetCurrentScene("ChocoShop");  // the shop reopened at launch
    prefs().SetShopDuration("ChocoShop", 77);
    ASSERT_EQ(engine().Scenes().LoadNow(ShopsFixture("choco_shop.json")), "");
    Leave();  // disabled before its first frame
    EXPECT_FLOAT_EQ(prefs().GetShopDuration("ChocoShop"), 77);
    EXPECT_FALSE(store().HasKey("ShopDuration")) << "nor saved under no name";
}

class ShopWithoutServicesTest : public ShopsTest {};

TEST_F(ShopWithoutServicesTest, CompletesWithoutAnAnalyticsService) {
    store().SetInt("MoneyAmount", 20);
    Visit("icecream_shop.json");
    scene().FindObjectOfType<IcecreamShopManager>()->ShopComplete();
    EXPECT_EQ(store().GetString("IceCreamShopComplete", ""), "true");
    EXPECT_EQ(Wallet(), 1020);
    EXPECT_TRUE(Events().empty());
}

}  // namespace
}  // namespace sf
