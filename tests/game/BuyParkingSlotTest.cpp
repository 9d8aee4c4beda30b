// Parking-slot buy points through the real frame loop (parking_shop.json):
// the player, the wallet, a customer spawner whose template comes from
// buypoint_assets, the game manager, the rewarded-video manager and three
// points tagged "BuyParkingSlot":
//   CashSlotPoint   Park 1, 20 cash, opens Lane1 and Slot1; its
//                   BuyPointComplete shows Sign1 and updates the tutorial
//   VideoSlotPoint  Park 2, on video, opens Lane2 and Slot2
//   IdleSlotPoint   Park 3, neither on cash nor on video
// Both opened points have a CheckParkingSlotUnlockStatus restorer.
//
// The sound player knows no buy point clip, so every "BuyPoint" and
// "Unlock" request leaves one log line: that is how sounds are counted.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "ads/AdMediationManager.h"
#include "customers/Customer.h"
#include "customers/CustomerSpawner.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/LocalServices.h"
#include "platform/ui/Text3D.h"
#include "progression/BuyParkingSlot.h"
#include "progression/BuyPointKeys.h"
#include "state/CoinsManager.h"
#include "state/CustomHelper.h"
#include "tests/game/BuyPointWorld.h"
#include "tests/game/ads/AdsTestSupport.h"

namespace sf {
namespace {

class BuyParkingSlotTest : public WithLocalVideos<BuyPointWorld> {
  protected:
    BuyParkingSlotTest() : WithLocalVideos<BuyPointWorld>("parking_shop.json") {}

    BuyParkingSlot* ParkingPoint(const char* name) {
        SceneObject* o = Obj(name);
        return o ? o->GetComponent<BuyParkingSlot>() : nullptr;
    }
    BuyParkingSlot* Held() { return shared().CustomHelper._buyParkingSlot.Get(); }
    bool Unlocked(int srNo) { return SavedUnlock("Park", srNo) == "True"; }
    int Remaining(int srNo) { return SavedRemaining("Park", srNo); }
};

// ---- paid in cash ----

TEST_F(BuyParkingSlotTest, PaidInCashItOpensItsSlotAndBringsNoCustomers) {
    Wallet(1000);
    LoadShop();
    ASSERT_FALSE(Active("Slot1"));
    StepOn("CashSlotPoint");
    RunSeconds(0.35);  // three steps of 5 at 0.1 s
    EXPECT_EQ(Label("CashSlotPoint"), "5");
    EXPECT_EQ(Remaining(1), 5);
    EXPECT_FALSE(Active("Slot1"));

    RunSeconds(0.2);
    EXPECT_TRUE(Active("Slot1"));
    EXPECT_TRUE(Active("Lane1"));
    EXPECT_TRUE(Active("Sign1")) << "the BuyPointComplete companion runs too";
    EXPECT_EQ(tutorialUpdates, 1);
    EXPECT_EQ(Obj("CashSlotPoint"), nullptr);
    EXPECT_EQ(wallet().collectedMoney, 980);
    EXPECT_TRUE(Unlocked(1));
    EXPECT_EQ(Requests("BuyPoint"), 4);
    EXPECT_EQ(Requests("Unlock"), 1);
    EXPECT_EQ(Customers(), 0) << "a parking slot adds no customers";

    Obj("Spawner")->GetComponent<CustomerSpawner>()->SpawnCustomer();
    EXPECT_EQ(Customers(), 1) << "although the shop's spawner could have";
}

TEST_F(BuyParkingSlotTest, PaidInPartItKeepsTheRestAcrossARestart) {
    Wallet(10);
    LoadShop();
    StepOn("CashSlotPoint");
    RunSeconds(0.5);
    EXPECT_EQ(Label("CashSlotPoint"), "10") << "the wallet ran dry after two steps";
    EXPECT_EQ(wallet().collectedMoney, 0);
    EXPECT_FALSE(ParkingPoint("CashSlotPoint")->IsSpending());

    Restart();
    EXPECT_EQ(Label("CashSlotPoint"), "10");
    EXPECT_FALSE(Active("Slot1"));
}

// ---- restored at start ----

TEST_F(BuyParkingSlotTest, AnUnlockedSlotIsBackAtOnceAfterARestartWithoutItsBuyPoint) {
    Wallet(1000);
    LoadShop();
    StepOn("CashSlotPoint");
    RunSeconds(0.5);
    ASSERT_TRUE(Unlocked(1));
    const int unlockSounds = Requests("Unlock");
    const int updates = tutorialUpdates;

    Restart();  // up to the end of the first frame: every Start, the restorers among them
    EXPECT_TRUE(Active("Slot1"));
    EXPECT_TRUE(Active("Lane1"));
    EXPECT_TRUE(Active("Sign1"));
    EXPECT_EQ(Obj("CashSlotPoint"), nullptr);
    EXPECT_EQ(Requests("Unlock"), unlockSounds) << "a restored unlock is quiet";
    EXPECT_EQ(tutorialUpdates, updates) << "and raises no tutorial progress";
    EXPECT_EQ(Customers(), 0);
    EXPECT_EQ(wallet().collectedMoney, 980);
    EXPECT_TRUE(Obj("VideoSlotPoint")) << "the other point is untouched";
    EXPECT_FALSE(Active("Slot2"));
}

// ---- paid by a video ----

TEST_F(BuyParkingSlotTest, AGrantedVideoOpensTheSlotWithoutTouchingTheWalletOrTheRest) {
    Wallet(300);
    store().SetInt(BuyPointKeys::PurchaseAmount("Park", 2), 60);
    InstallAds();
    LoadShop();
    LoadVideo();
    StepOn("VideoSlotPoint");
    EXPECT_EQ(Held(), ParkingPoint("VideoSlotPoint"));
    EXPECT_EQ(parkingVideoOffers, 1);
    EXPECT_FALSE(Active("Slot2")) << "nothing before the video has played";

    WatchVideo();
    EXPECT_TRUE(Active("Slot2"));
    EXPECT_TRUE(Active("Lane2"));
    EXPECT_EQ(Obj("VideoSlotPoint"), nullptr);
    EXPECT_TRUE(Unlocked(2));
    EXPECT_EQ(Remaining(2), 60);
    EXPECT_EQ(wallet().collectedMoney, 300);
    EXPECT_EQ(store().GetInt("MoneyAmount", -1), 300);
    EXPECT_EQ(Requests("BuyPoint"), 0);
    EXPECT_EQ(Requests("Unlock"), 1);
    EXPECT_EQ(Customers(), 0);
    EXPECT_EQ(Held(), nullptr) << "the held point is gone with its object";
}

struct NoVideoCase {
    const char* name;
    bool online;
    const char* panel;  // the gate's panel the player sees
};

class BuyParkingSlotNoVideoTest : public BuyParkingSlotTest,
                                  public ::testing::WithParamInterface<NoVideoCase> {};

TEST_P(BuyParkingSlotNoVideoTest, WithoutAVideoTheGateShowsItsPanelAndNothingIsUnlocked) {
    settings.internetReachable = GetParam().online;
    InstallAds();
    LoadShop();
    StepOn("VideoSlotPoint");
    WatchVideo();
    EXPECT_TRUE(Obj(GetParam().panel)->activeSelf());
    EXPECT_FALSE(Active("Slot2"));
    EXPECT_FALSE(Active("Lane2"));
    EXPECT_TRUE(Obj("VideoSlotPoint"));
    EXPECT_FALSE(Unlocked(2));
    EXPECT_EQ(Requests("Unlock"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Gate, BuyParkingSlotNoVideoTest,
    ::testing::Values(NoVideoCase{"Offline", false, "AdMediationManager/NoInternetPanel"},
                      NoVideoCase{"NoVideoLoaded", true, "AdMediationManager/NoVideoPanel"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BuyParkingSlotTest, AVideoThatEndsAfterThePlayerLeftUnlocksNothing) {
    InstallAds();
    LoadShop();
    LoadVideo();
    StepOn("VideoSlotPoint");
    StepOff();
    EXPECT_EQ(Held(), nullptr);
    WatchVideo();
    EXPECT_FALSE(Active("Slot2"));
    EXPECT_FALSE(Unlocked(2));
    EXPECT_TRUE(Obj("VideoSlotPoint"));
}

// ---- the player's rule ----

struct ZoneCase {
    const char* name;
    const char* point;
    bool spendsWhileOn;
    bool heldWhileOn;
};

class BuyParkingSlotZoneTest : public BuyParkingSlotTest,
                               public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(BuyParkingSlotZoneTest, EnteringAndLeavingTheZone) {
    const ZoneCase& c = GetParam();
    Wallet(5);  // one step: spending shows, the 20 price is never reached
    LoadShop();
    BuyParkingSlot* point = ParkingPoint(c.point);
    StepOn(c.point);
    EXPECT_EQ(point->IsSpending(), c.spendsWhileOn);
    EXPECT_EQ(Held() == point, c.heldWhileOn);
    EXPECT_EQ(parkingVideoOffers, c.heldWhileOn ? 1 : 0);

    StepOff();
    EXPECT_FALSE(point->IsSpending());
    EXPECT_EQ(Held(), nullptr);
    EXPECT_EQ(parkingVideoOffers, c.heldWhileOn ? 1 : 0) << "leaving offers nothing";
    EXPECT_FALSE(point->IsUnlocked());
}

INSTANTIATE_TEST_SUITE_P(Points, BuyParkingSlotZoneTest,
                         ::testing::Values(ZoneCase{"Cash", "CashSlotPoint", true, false},
                                           ZoneCase{"Video", "VideoSlotPoint", false, true},
                                           ZoneCase{"Neither", "IdleSlotPoint", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sf
