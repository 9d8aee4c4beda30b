// The truck on the road fixture (see TruckRoadTest.h): where it sets off
// for each saved shop, the road's two ends, turning round, the body's rock
// and buy points paid by driving into them.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Text3D.h"
#include "progression/BuyParkingSlot.h"
#include "progression/BuyPoint.h"
#include "progression/BuyPointKeys.h"
#include "state/CoinsManager.h"
#include "tests/game/TruckRoadTest.h"

namespace sf {
namespace {

// ---- the start, by saved shop ----

struct StartCase {
    std::string name;
    std::string scene;
    std::optional<int> point;       // none: where the scene put it
    std::optional<float> truckYaw;  // none: not looked at (it steers to point 0)
    float cameraYaw;
    // In every row exactly one of Forward1/Backward1 and exactly one of Forward2/Backward2 is
    // shown; a new row must keep that pairing.
    bool forward1, backward1, forward2, backward2;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StartCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class TruckStartTest : public TruckRoadTest, public ::testing::WithParamInterface<StartCase> {};

// Each row's name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Shops, TruckStartTest,
    ::testing::Values(
        // The first shop takes point 0's position only: the truck keeps its own heading.
        StartCase{"Candy", "CandyShop-Gameplay", 0, 0.0f, 0, true, false, true, false},
        StartCase{"Choco", "ChocoShop", 5, 90.0f, -20, false, true, true, false},
        StartCase{"Donut", "DonutShop", 7, 60.0f, -40, false, true, false, true},
        StartCase{"Icecream", "IcecreamShop", 10, 90.0f, -40, false, true, false, true},
        StartCase{"Cake", "CakeShop", 13, 90.0f, -40, false, true, false, true},
        StartCase{"Library", "LibraryGameplay", std::nullopt, std::nullopt, 0, true, false, true,
                  false},
        StartCase{"NothingSaved", "", std::nullopt, std::nullopt, 0, true, false, true, false}),
    [](const auto& info) { return info.param.name; });

TEST_P(TruckStartTest, StandsOnTheShopsPointWithTheCameraAndControlsOfThatPlace) {
    const StartCase& c = GetParam();
    Open(c.scene);
    // A row without a point expects the place the scene file gives the truck, and through
    // value_or(0) below, index 0 as the point it heads for.
    const Vec3 expected = c.point ? PointPosition(*c.point) : Vec3(-4, 0, 8);
    EXPECT_TRUE(Vec3::Approx(Obj("Truck")->position(), expected));
    EXPECT_EQ(truck().currentPointIndex, c.point.value_or(0));
    if (c.truckYaw) {
        EXPECT_NEAR(TruckYaw(), *c.truckYaw, 0.01f);
    }
    Run(0.6);  // the camera turn plays for 0.5 s
    EXPECT_NEAR(CameraYaw(), c.cameraYaw, 0.01f);
    EXPECT_EQ(Shown("Controls/Forward1"), c.forward1);
    EXPECT_EQ(Shown("Controls/Backward1"), c.backward1);
    EXPECT_EQ(Shown("Controls/Forward2"), c.forward2);
    EXPECT_EQ(Shown("Controls/Backward2"), c.backward2);
    // The first position check ran right after Open; this one, 0.6 s later, would catch a truck
    // that creeps off with no control held.
    if (c.point) {
        EXPECT_TRUE(Vec3::Approx(Obj("Truck")->position(), expected)) << "it stands until driven";
    }
}

TEST_F(TruckRoadTest, ARoadWithoutTheShopsPointLeavesEverythingAsTheSceneSetIt) {
    // Six points leave the indices 0 to 5, so the point 7 that DonutShop asks for does not exist.
    Open("DonutShop", [](TruckController& t) { t.pathPoints.resize(6); });
    EXPECT_TRUE(Vec3::Approx(Obj("Truck")->position(), Vec3(-4, 0, 8)));
    EXPECT_EQ(truck().currentPointIndex, 0);
    Run(0.6);
    EXPECT_NEAR(CameraYaw(), 0, 0.01f);
    // Both answers are the opposite of the Donut row above, so they tell the scene's own controls
    // from the shop's.
    EXPECT_TRUE(Shown("Controls/Forward1"));
    EXPECT_FALSE(Shown("Controls/Backward2"));
    const std::vector<std::string> errors = ErrorLines();
    // Only the matching message is counted, and it must come once for the whole run, not once a
    // frame.
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& l) {
                                return l.find("no path point 7") != std::string::npos;
                            }),
              1);
}

// ---- the road's ends ----

TEST_F(TruckRoadTest, DrivingForwardRunsTheWholeRoadAndStandsAtItsLastPoint) {
    Open("CandyShop-Gameplay");
    truck().MoveForwardStatus(true);
    Run(5.5);
    EXPECT_NEAR(Obj("Truck")->position().x, 22, 0.1f) << "one segment a second";
    // The index names the point the truck is heading for, not the last one reached: 5.5 segments
    // of 4 units put it at x = 22, between point 5 at 20 and point 6.
    EXPECT_EQ(truck().currentPointIndex, 6);
    // That makes 15.5 s for 13 segments of about a second each; the surplus shows that the truck
    // stops at the end and the index does not run past 13.
    Run(10.0);
    EXPECT_TRUE(Vec3::Approx(Obj("Truck")->position(), PointPosition(13)));
    EXPECT_EQ(truck().currentPointIndex, 13);
}

TEST_F(TruckRoadTest, HoldingForwardAtTheLastPointOrBackwardAtTheFirstLeavesTheTruckStanding) {
    Open("CakeShop");
    truck().MoveForwardStatus(true);
    Run(2.0);
    EXPECT_TRUE(Vec3::Approx(Obj("Truck")->position(), PointPosition(13)));
    EXPECT_EQ(truck().currentPointIndex, 13);
    EXPECT_NEAR(TruckYaw(), 90, 0.01f) << "standing on its point it keeps its heading";

    Open("CandyShop-Gameplay");
    truck().RotateOnDirectionChange(-1);  // nothing lies behind point 0
    truck().MoveBackwardStatus(true);
    Run(2.0);
    EXPECT_TRUE(Vec3::Approx(Obj("Truck")->position(), PointPosition(0)));
    EXPECT_EQ(truck().currentPointIndex, 0);
    // Turning round pauses steering, so a turn that finds no point to go to must not leave it
    // paused.
    EXPECT_TRUE(truck().handleRotation);
}

TEST_F(TruckRoadTest, TurningRoundOnARoadOfOnePointStaysOnIt) {
    // With one point, index 0 is both ends of the road: a step either way, to -1 or 1, would leave
    // the list.
    Open("CandyShop-Gameplay", [](TruckController& t) { t.pathPoints.resize(1); });
    truck().RotateOnDirectionChange(-1);
    truck().RotateOnDirectionChange(1);
    truck().MoveForwardStatus(true);
    Run(1.0);
    EXPECT_EQ(truck().currentPointIndex, 0);
    EXPECT_TRUE(Vec3::Approx(Obj("Truck")->position(), PointPosition(0)));
}

// ---- turning round ----

TEST_F(TruckRoadTest, BackwardThenForwardTurnsRoundTwiceInAQuarterSecondEach) {
    Open("ChocoShop");  // at point 5; Backward1 and Forward2 are shown
    const auto turnRound = [&](const char* control, int index, float yaw) {
        // The control stays held through the turn and 0.25 s more, so each call drives for about
        // half a second. A failed ASSERT_TRUE in here returns from the lambda only: Lift() is
        // skipped and the test body goes on.
        Hold(control);
        EXPECT_EQ(truck().currentPointIndex, index) << control;
        EXPECT_FALSE(truck().handleRotation) << "steering pauses while turning round";
        const double began = world().time.time;
        ASSERT_TRUE(RunUntil([&] { return truck().handleRotation; }, 1.0));
        EXPECT_NEAR(world().time.time - began, TruckController::kTurnAroundSeconds, 0.03)
            << control;
        EXPECT_NEAR(TruckYaw(), yaw, 0.5f) << control;
        Run(0.25);
        Lift();
    };
    // Turning round makes the point behind the new target, 5 to 4, and the second call takes it
    // back to 5. Half a second at 4 units a second leads from x = 20 to 18.
    turnRound("Controls/Backward1", 4, -90);
    EXPECT_EQ(truck().m_Rotation, TruckRotation::backward);
    EXPECT_NEAR(Obj("Truck")->position().x, 18, 0.15f) << "it drove back half a second";
    turnRound("Controls/Forward2", 5, 90);
    EXPECT_EQ(truck().m_Rotation, TruckRotation::forward);

    // Already facing forward: a press drives but does not turn.
    const int heading = truck().currentPointIndex;
    // The index was read just before this press, not assumed to be 5: the truck is back near point
    // 5 by now and may already be heading for the next one.
    Hold("Controls/Forward2");
    EXPECT_EQ(truck().currentPointIndex, heading);
    EXPECT_TRUE(truck().handleRotation);
    EXPECT_EQ(truck().m_Rotation, TruckRotation::forward);
    Lift();
}

// ---- the body's rock ----

TEST_F(TruckRoadTest, HoldingAControlRocksTheBodyOnceASecondNotMoreOften) {
    Open("CandyShop-Gameplay");
    Hold("Controls/Forward1");
    // Hold may already have started the first rock, which the loop would not see as a new start.
    int rocks = truck()._tween.IsActive() ? 1 : 0;
    bool rocking = rocks == 1;
    for (const double end = world().time.time + 3.5; world().time.time < end;) {
        engine().Tick();
        const bool now = truck()._tween.IsActive();
        // A rock is counted when the tween goes from idle to active between two ticks, so two
        // rocks count separately only if a tick ends with the tween idle. Starts at about 0, 1, 2
        // and 3 s give 4 within 3.5 s.
        if (now && !rocking) ++rocks;
        rocking = now;
    }
    EXPECT_EQ(rocks, 4);
    Lift();
    Run(1.1);
    EXPECT_FALSE(truck()._tween.IsActive());
    EXPECT_TRUE(Vec3::Approx(Obj("Truck/Body")->localEulerAngles(), Vec3(0, 0, 0), 1e-3f))
        << "the rock ends where it began";
}

// ---- buy points on the road ----

struct PayCase {
    std::string name;
    int wallet;
    // What is left in the wallet and what is still owed on a price of 100: 40 pays 40 and leaves
    // 60 owing, 200 pays all 100 and keeps 100.
    int walletAfter, remainingAfter;
    bool unlocked;
};
void PrintTo(const PayCase& c, std::ostream* os) {
    *os << c.name;
}

class TruckPaysTest : public TruckRoadTest, public ::testing::WithParamInterface<PayCase> {};

INSTANTIATE_TEST_SUITE_P(Wallets, TruckPaysTest,
                         ::testing::Values(PayCase{"TooLittleCash", 40, 0, 60, false},
                                           PayCase{"EnoughCash", 200, 100, 0, true}),
                         [](const auto& info) { return info.param.name; });

TEST_P(TruckPaysTest, StoppingInABuyPointPaysItFromTheWallet) {
    const PayCase& c = GetParam();
    // The wallet is saved before the shop opens, so the game starts with this amount.
    store().SetInt("MoneyAmount", c.wallet);
    Open("CandyShop-Gameplay");
    Hold("Controls/Forward1");
    ASSERT_TRUE(RunUntil([&] { return Obj("Truck")->position().x >= 6; }, 3.0));
    Lift();
    Run(3.0);
    EXPECT_EQ(Obj("Wallet")->GetComponent<CoinsManager>()->collectedMoney, c.walletAfter);
    // The default of -1 tells a price never saved from one paid down to 0.
    EXPECT_EQ(store().GetInt(BuyPointKeys::PurchaseAmount("Road", 1), -1), c.remainingAfter);
    EXPECT_EQ(Obj("Bridge")->activeSelf(), c.unlocked);
    EXPECT_EQ(store().HasKey(BuyPointKeys::Unlocked("Road", 1)), c.unlocked);
}

TEST_F(TruckRoadTest, DrivingOnPastABuyPointStopsPayingIt) {
    // Far more than the price of 100, so paying cannot stop because the wallet is empty.
    store().SetInt("MoneyAmount", 1000);
    Open("CandyShop-Gameplay");
    truck().MoveForwardStatus(true);
    ASSERT_TRUE(RunUntil([&] { return Obj("Truck")->position().x >= 10; }, 4.0));
    truck().MoveForwardStatus(false);
    const int paid = 1000 - Obj("Wallet")->GetComponent<CoinsManager>()->collectedMoney;
    // Strictly between 0 and 100: paying had begun but was not finished when the truck left,
    // otherwise the checks below would prove nothing.
    EXPECT_GT(paid, 0);
    EXPECT_LT(paid, 100);
    Run(2.0);
    EXPECT_EQ(Obj("Wallet")->GetComponent<CoinsManager>()->collectedMoney, 1000 - paid);
    // The price fell by exactly what the wallet lost, so no money vanished on the way.
    EXPECT_EQ(Obj("RoadPoint")->GetComponent<BuyPoint>()->purchaseAmount, 100 - paid);
    EXPECT_FALSE(Obj("RoadPoint")->GetComponent<BuyPoint>()->IsSpending());
}

TEST_F(TruckRoadTest, AParkingSlotBuyPointOnTheRoadIsNotForTheTruck) {
    store().SetInt("MoneyAmount", 1000);
    Open("CandyShop-Gameplay");
    // The truck is put there directly; driving from point 0 would pass RoadPoint, which takes
    // money too and would spoil the wallet check.
    PutTruckAt(Vec3(34, 0, 0));
    Run(1.0);
    EXPECT_EQ(Obj("Wallet")->GetComponent<CoinsManager>()->collectedMoney, 1000);
    EXPECT_EQ(Obj("SlotPoint")->GetComponent<BuyParkingSlot>()->purchaseAmount, 50);
}

}  // namespace
}  // namespace sf
