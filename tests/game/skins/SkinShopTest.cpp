// The skin shop panel: prices written from the list, a skin bought at
// exactly the balance or refused with the notice, the choice saved and
// restored, the select buttons coming back one a frame.
#include <gtest/gtest.h>

#include <string>

#include "platform/anim/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPress.h"
#include "skins/ShopManager.h"
#include "state/CoinsManager.h"
#include "tests/game/StateTestSupport.h"

namespace sf {
namespace {

// Presses the skin shop's buttons through the UI and checks three things side by side: what is
// shown, the balance held by the running scene and what the store keeps. Open writes the balance
// to the store before loading the scene and then runs one frame, so whatever a test wants saved
// beforehand has to be in the store by then. Press runs a frame after the press; a test that needs
// the state at the moment of the press calls UiPress itself.
class SkinShopTest : public GameTest {
  protected:
    void Open(int wallet) {
        store().SetInt("MoneyAmount", wallet);
        ASSERT_EQ(Load("skins/skin_shop.json"), "");
        engine().Tick();
    }
    std::string Skin(int n) { return "Canvas/SkinShop/" + std::to_string(n); }
    SceneObject* At(const std::string& path) { return UiPress::FindByPath(scene(), path); }
    bool Shown(const std::string& path) {
        // A missing object counts as not shown, so a check passes whether a button was removed or
        // merely hidden.
        const SceneObject* o = At(path);
        return o && o->activeInHierarchy();
    }
    // Read from the live manager, not from the store, so that a purchase can be checked in both
    // places.
    int Wallet() { return scene().FindObjectOfType<CoinsManager>()->collectedMoney; }
    bool ToastFired() {
        return At("Canvas/Toast")->GetComponent<Animator>()->IsTriggerSet("Toast");
    }
    void Press(const std::string& path) {
        ASSERT_TRUE(UiPress::ByPath(scene(), path)) << path;
        engine().Tick();
    }
};

TEST_F(SkinShopTest, PricesAreWrittenIntoTheBuyButtons) {
    Open(0);
    EXPECT_EQ(At(Skin(1) + "/Buy/Price")->GetComponent<Text>()->text, "150");
    EXPECT_EQ(At(Skin(2) + "/Buy/Price")->GetComponent<Text>()->text, "300");
}

TEST_F(SkinShopTest, ASkinCostingTheWholeBalanceIsBoughtOneMoreIsRefused) {
    struct Case {
        const char* name;
        int wallet;
        bool bought;
    };
    for (const Case& c : {Case{"exactly the balance", 150, true}, Case{"one short", 149, false}}) {
        SCOPED_TRACE(c.name);
        // Both cases share one store: without this the purchase of the first would leave skin 1
        // marked "Purchased" for the second.
        store().DeleteAll();
        Open(c.wallet);
        Press(Skin(1) + "/Buy");
        EXPECT_EQ(Shown(Skin(1) + "/Buy"), !c.bought);
        EXPECT_EQ(Wallet(), c.bought ? 0 : c.wallet);
        EXPECT_EQ(store().GetInt("MoneyAmount", -1), c.bought ? 0 : c.wallet);
        EXPECT_EQ(store().GetString("1", ""), c.bought ? "Purchased" : "");
        EXPECT_EQ(ToastFired(), !c.bought);
    }
}

TEST_F(SkinShopTest, TheChoiceIsSavedAndRestoredAfterARestart) {
    Open(400);
    Press(Skin(2) + "/Buy");
    Press(Skin(2) + "/Select");
    EXPECT_EQ(store().GetInt("Selected", -1), 2);
    // One select button comes back a frame; the pressed one hides after all.
    engine().Run(4);
    EXPECT_FALSE(Shown(Skin(2) + "/Select"));
    EXPECT_TRUE(Shown(Skin(0) + "/Select"));
    EXPECT_EQ(store().GetInt("Skin", -1), 2);

    RestartGame();
    // Open overwrites the saved balance, so it is handed the value the store kept: 400 - 300 =
    // 100.
    Open(store().GetInt("MoneyAmount", 0));
    EXPECT_EQ(Wallet(), 100);
    EXPECT_EQ(At(Skin(2) + "/Buy"), nullptr) << "bought: no buy button";
    EXPECT_FALSE(Shown(Skin(2) + "/Select")) << "selected: no select button";
    EXPECT_TRUE(Shown(Skin(1) + "/Buy"));
    EXPECT_EQ(store().GetInt("Skin", -1), 2);
}

TEST_F(SkinShopTest, SelectButtonsComeBackOneAFrameBeforeThePressedOneHides) {
    Open(0);
    // All three are hidden and the one to press is shown again, so each later return is the
    // routine's doing.
    for (int n : {0, 1, 2}) At(Skin(n) + "/Select")->SetActive(false);
    At(Skin(1) + "/Select")->SetActive(true);
    // Pressed without the helper, whose extra frame would blur what happens at once and what comes
    // later.
    ASSERT_TRUE(UiPress::ByPath(scene(), Skin(1) + "/Select"));
    EXPECT_TRUE(Shown(Skin(0) + "/Select")) << "the first at once";
    EXPECT_FALSE(Shown(Skin(2) + "/Select"));
    engine().Tick();
    engine().Tick();
    EXPECT_TRUE(Shown(Skin(2) + "/Select"));
    EXPECT_TRUE(Shown(Skin(1) + "/Select")) << "the pressed one hides only after the others";
    engine().Run(3);
    EXPECT_FALSE(Shown(Skin(1) + "/Select"));
    EXPECT_EQ(store().GetInt("Selected", -1), 1);
}

// Called without a pressed button (a binding of another kind): nothing changes.
TEST_F(SkinShopTest, WithoutAPressedButtonNothingIsBoughtOrSelected) {
    Open(500);
    ShopManager& shop = *At("Canvas/SkinShop")->GetComponent<ShopManager>();
    shop.Purchase();
    shop.Select();
    engine().Tick();
    EXPECT_EQ(Wallet(), 500);
    // Opening the panel saves no "Selected" either, so the key would have to come from the Select
    // call above.
    EXPECT_FALSE(store().HasKey("Selected"));
}

}  // namespace
}  // namespace sf
