// The player's buy point rule through the physics: a cash buy point spends
// while the player stands on it; an on-video one is offered (held in the
// shared CustomHelper._buyPoint, a_OnShowVideoForBuyPoint raised) and
// unlocked by the granted reward without taking cash.
#include <gtest/gtest.h>

#include "tests/game/BuyPointWorld.h"

namespace sf {
namespace {

using BuyPointZoneRuleTest = BuyPointWorld;

TEST_F(BuyPointZoneRuleTest, CashBuyPointSpendsOnlyWhileThePlayerStandsOnIt) {
    Wallet(1000);
    LoadShop();
    StepOn("DeskPoint");
    EXPECT_TRUE(Point("DeskPoint")->IsSpending());
    EXPECT_EQ(shared().CustomHelper._buyPoint.Get(), nullptr);
    StepOff();
    EXPECT_FALSE(Point("DeskPoint")->IsSpending());
    EXPECT_EQ(videoOffers, 0);
}

TEST_F(BuyPointZoneRuleTest, OnVideoBuyPointIsOfferedAndUnlockedByTheReward) {
    Wallet(1000);
    LoadShop();
    StepOn("VideoPoint");
    EXPECT_EQ(shared().CustomHelper._buyPoint.Get(), Point("VideoPoint"));
    EXPECT_EQ(videoOffers, 1);
    EXPECT_FALSE(Point("VideoPoint")->IsSpending());
    engine().RunFor(1);
    EXPECT_EQ(wallet().collectedMoney, 1000) << "an on-video buy point takes no cash";
    StepOff();
    EXPECT_EQ(shared().CustomHelper._buyPoint.Get(), nullptr);

    StepOn("VideoPoint");
    ASSERT_NE(shared().CustomHelper._buyPoint.Get(), nullptr);
    shared().CustomHelper._buyPoint->BuyPointVideoComplete();
    shared().CustomHelper._buyPoint->BuyPointVideoComplete();  // a second grant changes nothing
    engine().Tick();
    EXPECT_EQ(SavedUnlock("Video", 4), "True");
    EXPECT_EQ(SavedRemaining("Video", 4), -1) << "the saved remaining amount stays as it was";
    EXPECT_TRUE(Active("VideoThing"));
    EXPECT_EQ(Obj("VideoPoint"), nullptr);
    EXPECT_EQ(shared().CustomHelper._buyPoint.Get(), nullptr);
    EXPECT_EQ(Requests("Unlock"), 1);
    EXPECT_EQ(world().vibration().Pulses().size(), 1u);
    EXPECT_EQ(Customers(), 2);
    EXPECT_EQ(wallet().collectedMoney, 1000);
}

TEST_F(BuyPointZoneRuleTest, BuyPointNeitherOnCashNorOnVideoIgnoresThePlayer) {
    Wallet(1000);
    LoadShop();
    Point("VideoPoint")->onVideo = false;
    StepOn("VideoPoint");
    engine().RunFor(1);
    EXPECT_EQ(shared().CustomHelper._buyPoint.Get(), nullptr);
    EXPECT_EQ(videoOffers, 0);
    EXPECT_FALSE(Point("VideoPoint")->IsSpending());
    EXPECT_EQ(wallet().collectedMoney, 1000);
}

}  // namespace
}  // namespace sf
