// The skin shop in the shops' own scenes: the HUD's button opens the
// panel, a skin costing the whole balance is bought and one costing more
// shows the not-enough-cash notice, the chosen skin changes the player's
// look, and a new launch restores both the panel and the look.
#include <gtest/gtest.h>

#include <string>

#include "platform/render/ModelRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPress.h"
#include "skins/PlayerSkin.h"
#include "skins/ShopManager.h"
#include "tests/scenarios/ShopSceneTest.h"

namespace sf {
namespace {

// Being a plain const char*, this needs a std::string on one side of every join, which is why the
// test wraps the suffixes below.
constexpr const char* kPanel = "Canvas/SkinShopPanel";

struct Shop {
    const char* scene;
    int seed;
};

// Each TEST_P body runs once per Shop, whose scene name and seed go to the base fixture before
// anything is launched.
class SkinShopScene : public scenes::ShopSceneTest, public ::testing::WithParamInterface<Shop> {
  protected:
    SkinShopScene() : ShopSceneTest(GetParam().scene, GetParam().seed) {}

    std::string Row(int skin) { return std::string(kPanel) + "/Card/" + std::to_string(skin); }
    // False for a missing object as well as an inactive one, so checks that a button is gone
    // altogether compare Find with nullptr instead.
    bool Shown(const std::string& path) {
        const SceneObject* o = Find(path);
        return o && o->activeInHierarchy();
    }
    // A failed ASSERT leaves only this helper, not the calling test, so later steps still run. The
    // frame lets the scene advance before the caller checks the result.
    void Tap(const std::string& path) {
        ASSERT_TRUE(UiPress::ByPath(scene(), path)) << path;
        Frame();
    }
    // Neither lookup is checked, so the panel must exist in the scene even while it is still
    // closed.
    int Price(int skin) {
        return Find(kPanel)->GetComponent<ShopManager>()->prices[static_cast<size_t>(skin)];
    }
    // Looked up afresh on each call, so after a second Launch it reads the current player, not one
    // kept from the earlier run.
    PlayerSkin& Look() { return *PlayerObj().GetComponent<PlayerSkin>(); }
    Color BodyColour() { return PlayerObj().GetComponentInChildren<ModelRenderer>()->color; }
};

INSTANTIATE_TEST_SUITE_P(Shops, SkinShopScene,
                         ::testing::Values(Shop{"CandyShop-Gameplay", 5}, Shop{"ChocoShop", 11}),
                         [](const auto& info) {
                             // gtest allows no hyphen in a test name: "CandyShop-Gameplay" is cut
                             // to "CandyShop", while "ChocoShop" has none, so find gives npos and
                             // substr keeps it whole.
                             std::string name = info.param.scene;
                             return name.substr(0, name.find('-'));
                         });

TEST_P(SkinShopScene, BuyAtTheBalanceNoticeWhenShortWearAndRestoreOnRelaunch) {
    Launch();
    // With nothing stored and exactly one price collected, the balance covers skin 1 and drops to
    // 0, leaving skin 2 out of reach.
    store->SetInt("MoneyAmount", 0);
    const int price = Price(1);
    ASSERT_GT(Price(2), price);
    scene().FindObjectOfType<CoinsManager>()->collectedMoney = price;
    EXPECT_EQ(Look().worn, 0) << "the free skin at a first launch";
    const Color freeLook = BodyColour();

    Tap("Canvas/GamePanel/SkinsButton");
    ASSERT_TRUE(Shown(kPanel));
    EXPECT_EQ(Find(Row(0) + "/Buy"), nullptr) << "the free skin is owned";
    EXPECT_FALSE(Shown(Row(0) + "/Select")) << "and worn";
    EXPECT_EQ(Find(Row(1) + "/Buy/Price")->GetComponent<Text>()->text, std::to_string(price));

    Tap(Row(1) + "/Buy");
    EXPECT_EQ(Wallet(), 0);
    // The default of -1 makes a missing key fail here instead of passing as an empty balance.
    EXPECT_EQ(store->GetInt("MoneyAmount", -1), 0);
    EXPECT_EQ(store->GetString("1", ""), "Purchased");
    EXPECT_EQ(Find(Row(1) + "/Buy"), nullptr);

    Tap(Row(2) + "/Buy");  // short by its whole price
    Frame();
    EXPECT_TRUE(Shown(kPanel + std::string("/Toast/Notice"))) << "not enough cash";
    EXPECT_TRUE(Shown(Row(2) + "/Buy"));
    // A refused purchase must leave no ownership key, or the skin would count as bought later.
    EXPECT_FALSE(store->HasKey("2"));

    Tap(Row(1) + "/Select");
    Tap(kPanel + std::string("/Card/CloseButton"));
    EXPECT_FALSE(Shown(kPanel));
    EXPECT_EQ(store->GetInt("Selected", -1), 1);
    EXPECT_EQ(store->GetInt("Skin", -1), 1);
    EXPECT_EQ(Look().worn, 1);
    EXPECT_FALSE(BodyColour() == freeLook) << "the look changed";
    EXPECT_TRUE(Find("Player/Body/Cap")->activeSelf());

    // The test writes nothing to the store before this relaunch, so the worn skin has to come from
    // what the first run saved.
    Launch();
    EXPECT_EQ(Look().worn, 1) << "the look comes back with the game";
    EXPECT_TRUE(Find("Player/Body/Cap")->activeSelf());
    Tap("Canvas/GamePanel/SkinsButton");
    EXPECT_EQ(Find(Row(1) + "/Buy"), nullptr) << "bought: no buy button";
    EXPECT_FALSE(Shown(Row(1) + "/Select")) << "worn: no select button";
    // The reverse of the first launch: skin 0 is still owned but no longer worn, so it can be
    // selected again.
    EXPECT_TRUE(Shown(Row(0) + "/Select"));
    EXPECT_TRUE(Shown(Row(2) + "/Buy"));
}

}  // namespace
}  // namespace sf
