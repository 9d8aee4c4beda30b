// What a buy point's companion sets off: on a live unlock the chain, the
// extra object, the shared sitting-area flag, the first-purchase event,
// the shop's completion and the tutorial events; on a restored unlock the
// same without the tutorial events, so a completed shop is completed again
// on every visit.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "state/PrefKeys.h"
#include "tests/game/BuyPointWorld.h"

namespace sf {
namespace {

class BuyPointCompleteTest : public BuyPointWorld {
protected:
    // The desk and the shelf are bought: the decor point, last of the
    // chain, is shown unless bought too (its e_OnComplete adds 1000 to the
    // wallet).
    void LoadAtLastBuyPoint() {
        BuyPointKeys::SaveUnlocked(store(), "Desk", 1);
        BuyPointKeys::SaveUnlocked(store(), "Shelf", 2);
        LoadShop();
    }
};

TEST_F(BuyPointCompleteTest, TheLastBuyPointCompletesTheShopAndTheTutorial) {
    prefs().SetIsFirstPurchaseComplete("true");
    Wallet(20);
    LoadAtLastBuyPoint();
    ASSERT_TRUE(Active("DecorPoint"));
    EXPECT_FALSE(Active("Portal"));
    EXPECT_FALSE(shared().CustomHelper.isSittingAreaAvailable);

    StepOn("DecorPoint");
    engine().RunFor(0.5);
    ASSERT_EQ(Obj("DecorPoint"), nullptr);
    EXPECT_TRUE(Active("Decor"));
    EXPECT_TRUE(Active("Portal"));
    EXPECT_TRUE(shared().CustomHelper.isSittingAreaAvailable);
    EXPECT_EQ(firstPurchases, 1);
    EXPECT_EQ(tutorialCompletes, 1);
    EXPECT_EQ(tutorialUpdates, 0) << "this companion does not update the tutorial";
    EXPECT_EQ(wallet().collectedMoney, 1000) << "20 spent, then the shop's completion";

    Restart();
    EXPECT_EQ(Obj("DecorPoint"), nullptr);
    EXPECT_TRUE(Active("Decor"));
    EXPECT_TRUE(Active("Portal"));
    EXPECT_EQ(wallet().collectedMoney, 2000) << "the completion is invoked again on every start";
    EXPECT_EQ(firstPurchases, 2) << "re-established after the first sale";
    EXPECT_EQ(tutorialCompletes, 1) << "tutorial events are not raised again";
}

struct FirstPurchaseCase {
    const char* name;
    std::optional<const char*> flag;  // "IsFirstPurchaseComplete"
    int raises;
    friend void PrintTo(const FirstPurchaseCase& c, std::ostream* os) { *os << c.name; }
};

class BuyPointFirstPurchaseTest : public BuyPointCompleteTest,
                                  public ::testing::WithParamInterface<FirstPurchaseCase> {};

TEST_P(BuyPointFirstPurchaseTest, TheFirstPurchaseEventFollowsTheSavedFlag) {
    const FirstPurchaseCase& c = GetParam();
    if (c.flag) prefs().SetIsFirstPurchaseComplete(*c.flag);
    BuyPointKeys::SaveUnlocked(store(), "Decor", 3);
    LoadAtLastBuyPoint();  // restores the decor point too
    EXPECT_EQ(firstPurchases, c.raises);
    EXPECT_TRUE(shared().CustomHelper.isSittingAreaAvailable);
}

INSTANTIATE_TEST_SUITE_P(Flags, BuyPointFirstPurchaseTest,
                         ::testing::Values(FirstPurchaseCase{"FirstSaleDone", "true", 1},
                                           FirstPurchaseCase{"NotYet", "false", 0},
                                           FirstPurchaseCase{"FreshInstall", std::nullopt, 0},
                                           FirstPurchaseCase{"OtherText", "True", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sf
