// The floating stick through the frame loop: where base and knob appear,
// the reach, the output direction, hiding during camera shows and touches
// that belong to UI.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/MovementSceneTest.h"

namespace sf {
namespace {

// Feeds scripted touches, one frame each, and reads back where base and knob stand on the screen
// and which direction the stick gives. A touch sets the base under the finger, dragging gives a
// direction of length one from base to knob, and releasing hides both parts. The scene is loaded
// with its first frame already run before each test, so touches can begin at once. The later tests
// cover what silences the stick while a finger is down: a camera show, and a touch that began on a
// button.
class JoystickTest : public MovementSceneTest {
protected:
    void SetUp() override { LoadMovement(); }

    void ExpectNear(Vec2 actual, Vec2 expected, float eps = 1e-3f) {
        EXPECT_NEAR(actual.x, expected.x, eps);
        EXPECT_NEAR(actual.y, expected.y, eps);
    }
    // True only if both parts show. A false result means that at least one is hidden.
    bool Visible() { return base()->activeInHierarchy() && knob()->activeInHierarchy(); }
};

TEST_F(JoystickTest, HiddenUntilTouched) {
    EXPECT_FALSE(base()->activeSelf());
    EXPECT_FALSE(knob()->activeSelf());
    EXPECT_EQ(stick()->direction, Vec2{});
}

TEST_F(JoystickTest, TapShowsStickAtTouchAndGivesNoDirection) {
    Press({300, 400});
    EXPECT_TRUE(Visible());
    ExpectNear(ScreenPos(base()), {300, 400});
    ExpectNear(ScreenPos(knob()), {300, 400});
    EXPECT_EQ(stick()->direction, Vec2{});

    Release();
    EXPECT_FALSE(Visible());
    EXPECT_EQ(stick()->direction, Vec2{});
}

// One drag and its expected outcome, in screen pixels except for direction. The name becomes part
// of the test's name, so it must be unique and made of letters and digits.
struct DragCase {
    std::string name;
    bool fixedJoystick;
    Vec2 from, to;
    Vec2 base, knob, direction;
};
// Makes GoogleTest print the case's name in messages instead of the raw bytes of the struct.
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

// A separate fixture, so that the plain TEST_F tests of the base run once and not per drag.
class JoystickDragTest : public JoystickTest, public ::testing::WithParamInterface<DragCase> {};

// The fixture's base is 200 units wide with range 0.5: a reach of 100 pixels.
INSTANTIATE_TEST_SUITE_P(
    Drags, JoystickDragTest,
    ::testing::Values(
        DragCase{"TinyDragIsFullDeflection", false, {100, 100}, {100.001f, 100}, {100, 100}, {100.001f, 100}, {1, 0}},
        DragCase{"WithinReachKnobUnderFinger", false, {300, 300}, {330, 340}, {300, 300}, {330, 340}, {0.6f, 0.8f}},
        DragCase{"ExactlyAtReach", false, {500, 500}, {400, 500}, {500, 500}, {400, 500}, {-1, 0}},
        DragCase{"BeyondReachBaseTrails", false, {300, 300}, {300, 550}, {300, 450}, {300, 550}, {0, 1}},
        DragCase{"BeyondReachDiagonalTrails", false, {300, 300}, {600, 700}, {540, 620}, {600, 700}, {0.6f, 0.8f}},
        DragCase{"FixedBaseStaysKnobStopsAtReach", true, {300, 300}, {300, 550}, {300, 300}, {300, 400}, {0, 1}},
        DragCase{"FixedBaseDownwards", true, {300, 800}, {300, 100}, {300, 800}, {300, 700}, {0, -1}}),
    [](const auto& info) { return info.param.name; });

TEST_P(JoystickDragTest, PlacesBaseAndKnobAndGivesUnitDirection) {
    const DragCase& c = GetParam();
    stick()->fixedJoystick = c.fixedJoystick;
    DragAndHold(c.from, c.to);
    EXPECT_TRUE(Visible());
    ExpectNear(ScreenPos(base()), c.base);
    // Diagonal example: from (300, 300) to (600, 700) is 500 pixels along (0.6, 0.8). The knob
    // stays under the finger and the base follows to 100 behind it, (600 - 60, 700 - 80) = (540,
    // 620). A fixed base stays put instead, and the knob stops 100 away from it.
    ExpectNear(ScreenPos(knob()), c.knob);
    ExpectNear(stick()->direction, c.direction, 1e-5f);
    // Length one for a drag of 0.001 pixels as well as for one of 500: how far the finger moves
    // does not scale the output.
    EXPECT_NEAR(stick()->direction.Length(), 1.0f, 1e-5f);
}

TEST_F(JoystickTest, TrailingBaseKeepsFollowingAcrossFrames) {
    DragAndHold({300, 300}, {300, 550});
    DragTo({550, 550});  // sideways, far beyond the reach again
    const Vec2 b = ScreenPos(base()), k = ScreenPos(knob());
    ExpectNear(k, {550, 550});
    // The first drag left the base at (300, 450). The finger is now (250, 100) away from it, about
    // 269 pixels, so the base has to be pulled along once more.
    EXPECT_NEAR(Vec2::Distance(b, k), 100.0f, 1e-3f);
    ExpectNear(stick()->direction, (k - b).Normalized(), 1e-4f);
}

TEST_F(JoystickTest, DraggingBackToTheBaseGivesZero) {
    DragAndHold({300, 300}, {350, 300});
    ASSERT_EQ(stick()->direction, (Vec2{1, 0}));
    // Knob and base coincide, so there is no direction to normalise; the result must be exactly
    // zero, while the stick stays visible because the finger is still down.
    DragTo({300, 300});
    EXPECT_EQ(stick()->direction, Vec2{});
    EXPECT_TRUE(Visible());
}

TEST_F(JoystickTest, ReleaseHidesAndZeroesInTheSameFrame) {
    DragAndHold({300, 300}, {360, 300});
    ASSERT_EQ(stick()->direction, (Vec2{1, 0}));
    Release();
    EXPECT_FALSE(Visible());
    EXPECT_EQ(stick()->direction, Vec2{});
    // The next touch starts fresh where it lands.
    Press({700, 900});
    ExpectNear(ScreenPos(base()), {700, 900});
    EXPECT_EQ(stick()->direction, Vec2{});
}

TEST_F(JoystickTest, HiddenAndSilentWhileCameraShowsTarget) {
    DragAndHold({300, 300}, {360, 300});
    shared().CameraFollow.showTargetPoint = true;
    // No new pointer input is fed: the show alone hides the stick under a resting finger.
    engine().Tick();
    EXPECT_FALSE(Visible());
    EXPECT_EQ(stick()->direction, Vec2{});
    DragTo({300, 500});  // the finger keeps moving: still nothing
    EXPECT_FALSE(Visible());
    EXPECT_EQ(stick()->direction, Vec2{});
}

TEST_F(JoystickTest, FingerHeldThroughAShowTakesTheStickUpWhereItIs) {
    DragAndHold({300, 300}, {360, 300});
    shared().CameraFollow.showTargetPoint = true;
    DragTo({800, 1000});
    shared().CameraFollow.showTargetPoint = false;
    engine().Tick();
    // Back under the finger, undeflected: no steering from the old base.
    EXPECT_TRUE(Visible());
    ExpectNear(ScreenPos(base()), {800, 1000});
    ExpectNear(ScreenPos(knob()), {800, 1000});
    EXPECT_EQ(stick()->direction, Vec2{});
    // Straight up from the new base gives (0, 1). Measured from the old base at (300, 300) the
    // offset would be (500, 750), a slanted direction.
    DragTo({800, 1050});
    ExpectNear(stick()->direction, {0, 1}, 1e-5f);
}

TEST_F(JoystickTest, TouchBeginningOnAButtonNeverSteers) {
    // The fixture's pause button covers the top-right 150 × 150 pixels.
    DragAndHold({1000, 1850}, {700, 1500});
    // The finger is well off the button by now; where the touch began still decides.
    DragTo({500, 1200});
    EXPECT_FALSE(Visible());
    EXPECT_EQ(stick()->direction, Vec2{});
    Release();
    // Releasing ended the button's claim, so a new touch elsewhere steers as usual.
    DragAndHold({500, 500}, {500, 600});
    EXPECT_TRUE(Visible());
    ExpectNear(stick()->direction, {0, 1}, 1e-5f);
}

TEST_F(JoystickTest, TouchEndingOnAButtonStillSteersUntilRelease) {
    DragAndHold({700, 1600}, {1000, 1850});  // drags over the pause button
    // The offset (300, 250) is about 390 pixels long, which gives roughly (0.77, 0.64).
    ExpectNear(stick()->direction, (Vec2{300, 250}).Normalized(), 1e-5f);
}

}  // namespace
}  // namespace sf
