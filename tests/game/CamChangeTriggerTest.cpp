// Camera zones on the road fixture (see TruckRoadTest.h): relative camera
// turns, the controls they swap, and who may set them off.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/TruckRoadTest.h"

namespace sf {
namespace {

const Vec3 kInZone1(22, 0, 0);
const Vec3 kInZone2(46, 0, 0);
const Vec3 kOffZones(26, 0, 0);

struct TwiceCase {
    std::string name;
    double gap;  // seconds between the two entries
};
void PrintTo(const TwiceCase& c, std::ostream* os) {
    *os << c.name;
}

class CamZoneTwiceTest : public TruckRoadTest, public ::testing::WithParamInterface<TwiceCase> {};

// The second entry may come while the first turn still plays (0.5 s).
INSTANTIATE_TEST_SUITE_P(Gaps, CamZoneTwiceTest,
                         ::testing::Values(TwiceCase{"AfterTheFirstTurn", 1.0},
                                           TwiceCase{"DuringTheFirstTurn", 0.1}),
                         [](const auto& info) { return info.param.name; });

TEST_P(CamZoneTwiceTest, PassingAZoneOf45TwiceTurnsTheCameraBy90) {
    Open("CandyShop-Gameplay");
    PutTruckAt(kInZone1);
    PutTruckAt(kOffZones);
    Run(GetParam().gap);
    PutTruckAt(kInZone1);
    Run(0.6);
    EXPECT_NEAR(CameraYaw(), -90, 0.05f);
}

// Driven out and back through the same zone, the view ends where it began;
// the controls swap as on the way out.
TEST_F(TruckRoadTest, ComingBackThroughAZoneUndoesItsTurn) {
    Open("CandyShop-Gameplay");
    PutTruckAt(kInZone1);  // rotY 45, facing forward
    PutTruckAt(kOffZones);
    Run(0.6);
    ASSERT_NEAR(CameraYaw(), -45, 0.05f);
    truck().m_Rotation = TruckRotation::backward;
    PutTruckAt(kInZone1);
    Run(0.6);
    EXPECT_NEAR(CameraYaw(), 0, 0.05f);
    EXPECT_TRUE(Shown("Controls/Backward1"));
    EXPECT_FALSE(Shown("Controls/Forward1"));
}

TEST_F(TruckRoadTest, ZonesAddToTheTurnTheTruckStartedWith) {
    Open("ChocoShop");     // turned by rot_1 = 20
    PutTruckAt(kInZone2);  // rotY -30
    Run(0.6);
    EXPECT_NEAR(CameraYaw(), -20 + 30, 0.05f);
}

TEST_F(TruckRoadTest, AForwardZoneShowsBackwardAndABackwardZoneShowsForward) {
    Open("CandyShop-Gameplay");
    PutTruckAt(kInZone1);  // isForward, section 1
    EXPECT_FALSE(Shown("Controls/Forward1"));
    EXPECT_TRUE(Shown("Controls/Backward1"));

    Obj("Controls/Forward2")->SetActive(false);
    Obj("Controls/Backward2")->SetActive(true);
    PutTruckAt(kInZone2);  // isBackward, section 2
    EXPECT_TRUE(Shown("Controls/Forward2"));
    EXPECT_FALSE(Shown("Controls/Backward2"));
}

TEST_F(TruckRoadTest, DrivingIntoAZoneThatHidesTheHeldControlStopsTheTruck) {
    Open("CandyShop-Gameplay");
    Hold("Controls/Forward1");
    Run(6.0);  // zone 1 begins 5.25 s down the road
    EXPECT_FALSE(Shown("Controls/Forward1"));
    EXPECT_FALSE(truck().moveForward) << "a hidden control cannot be held";
    EXPECT_NEAR(Obj("Truck")->position().x, 21, 0.1f);
    EXPECT_NEAR(CameraYaw(), -45, 0.05f);
    Lift();
}

TEST_F(TruckRoadTest, OnlyAnObjectTaggedPlayerSetsAZoneOffAndOnlyAnEnabledTruckTurnsTheCamera) {
    Open("CandyShop-Gameplay");
    Obj("Truck")->SetTag("Untagged");
    PutTruckAt(kInZone1);
    Run(0.6);
    EXPECT_NEAR(CameraYaw(), 0, 0.05f);
    EXPECT_TRUE(Shown("Controls/Forward1"));

    Obj("Truck")->SetTag("Player");
    PutTruckAt(kOffZones);
    truck().SetEnabled(false);
    PutTruckAt(kInZone1);
    Run(0.6);
    EXPECT_NEAR(CameraYaw(), 0, 0.05f) << "no truck hears the zone";
    EXPECT_FALSE(Shown("Controls/Forward1")) << "the zone still swaps the controls";
}

}  // namespace
}  // namespace sf
