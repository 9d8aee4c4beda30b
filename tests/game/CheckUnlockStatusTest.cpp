// Saved unlocks re-applied at scene start: the unlocked object is there,
// the buy point gone, silently (no sound, vibration, punch, particles,
// customers, tutorial events or camera visit of its own), and the chain
// goes on with the next buy point shown.
#include <gtest/gtest.h>

#include "platform/tween/Tweens.h"
#include "state/PrefKeys.h"
#include "tests/game/BuyPointWorld.h"

namespace sf {
namespace {

class CheckUnlockStatusTest : public BuyPointWorld {
protected:
    // Nothing of a live unlock happened (beyond the companion's showing).
    void ExpectSilent() {
        EXPECT_EQ(Requests("Unlock"), 0);
        EXPECT_EQ(Requests("BuyPoint"), 0);
        EXPECT_TRUE(world().vibration().Pulses().empty());
        EXPECT_EQ(Customers(), 0);
        EXPECT_EQ(tutorialUpdates, 0);
        EXPECT_EQ(Obj("Burst"), nullptr) << "the burst went with its buy point, unplayed";
    }
};

TEST_F(CheckUnlockStatusTest, SavedUnlockIsReappliedSilentlyAndTheNextBuyPointShown) {
    const Vec3 deskPoint(0, 0, 0);
    BuyPointKeys::SaveUnlocked(store(), "Desk", 1);
    Wallet(200);
    LoadShop();  // the first frame: every Start ran
    EXPECT_TRUE(Active("Desk"));
    EXPECT_FALSE(Tweens::IsTweening(Obj("Desk"))) << "no punch";
    EXPECT_EQ(Obj("DeskPoint"), nullptr);
    ASSERT_TRUE(Active("ShelfPoint"));

    engine().RunFor(1);
    // The removed buy point's own camera visit never comes; the shown one's does.
    EXPECT_FALSE(CameraWasSentTo(deskPoint));
    EXPECT_TRUE(CameraWasSentTo(Obj("ShelfPoint")->position()));
    ExpectSilent();
    EXPECT_EQ(wallet().collectedMoney, 200);
    EXPECT_EQ(Label("ShelfPoint"), "50");
}

TEST_F(CheckUnlockStatusTest, AnUnlockPaidForStaysAfterARestart) {
    Wallet(100);
    LoadShop();
    StepOn("DeskPoint");
    engine().RunFor(2.5);
    ASSERT_EQ(Obj("DeskPoint"), nullptr);
    ASSERT_EQ(Customers(), 2);

    logLines.clear();
    cameraTargets.clear();
    tutorialUpdates = 0;
    Restart();
    engine().RunFor(1);
    EXPECT_TRUE(Active("Desk"));
    EXPECT_EQ(Obj("DeskPoint"), nullptr);
    EXPECT_TRUE(Active("ShelfPoint"));
    EXPECT_FALSE(CameraWasSentTo(Vec3(0, 0, 0)));
    EXPECT_TRUE(CameraWasSentTo(Obj("ShelfPoint")->position()));
    ExpectSilent();
    EXPECT_EQ(wallet().collectedMoney, 0);
}

// The restorers run from the end of the chain backwards: a later buy point
// is restored while still hidden, and showing it afterwards changes nothing.
TEST_F(CheckUnlockStatusTest, ARestoredChainShowsTheFirstBuyPointNotYetUnlocked) {
    prefs().SetCurrentScene("ChocoShop");
    BuyPointKeys::SaveUnlocked(store(), "Desk", 1);
    BuyPointKeys::SaveUnlocked(store(), "Shelf", 2);
    LoadShop();
    EXPECT_TRUE(Active("Desk"));
    EXPECT_TRUE(Active("Shelf"));
    EXPECT_EQ(Obj("DeskPoint"), nullptr);
    EXPECT_EQ(Obj("ShelfPoint"), nullptr);
    ASSERT_TRUE(Active("DecorPoint"));
    EXPECT_EQ(prefs().GetShopOrderLevel("ChocoShop"), 3) << "written again on every start";

    engine().RunFor(1);
    // Only the shown buy point calls the camera, to its custom target.
    EXPECT_FALSE(CameraWasSentTo(Vec3(0, 0, 0)));
    EXPECT_FALSE(CameraWasSentTo(Vec3(10, 0, 0)));
    EXPECT_FALSE(CameraWasSentTo(Obj("DecorPoint")->position()));
    EXPECT_TRUE(CameraWasSentTo(Obj("DecorView")->position()));
    ExpectSilent();
}

TEST_F(CheckUnlockStatusTest, NothingSavedLeavesEveryBuyPointAsTheSceneHasIt) {
    LoadShop();
    engine().RunFor(1);
    EXPECT_TRUE(Active("DeskPoint"));
    EXPECT_TRUE(Active("VideoPoint"));
    EXPECT_FALSE(Active("ShelfPoint"));
    EXPECT_FALSE(Active("Desk"));
    EXPECT_TRUE(CameraWasSentTo(Obj("DeskPoint")->position()));
    EXPECT_FALSE(store().HasKey(BuyPointKeys::PurchaseAmount("Desk", 1))) << "reads never write";
}

}  // namespace
}  // namespace sf
