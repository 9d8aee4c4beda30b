// Player movement through the frame loop: speed from the saved progress,
// camera-relative steering through the character mover, the "Run" flag
// and the skateboard ride.
#include <gtest/gtest.h>

#include <string>

#include "platform/math/Scalar.h"
#include "tests/game/MovementSceneTest.h"

namespace sf {
namespace {

// The helpers compare the player's position before and after running the engine, so a measured
// displacement already includes what walls and the mover did to it.
class PlayerControllerTest : public MovementSceneTest {
protected:
    void SetUp() override { LoadMovement(); }

    // Holds the finger for `seconds` and returns the player's displacement.
    Vec3 HoldFor(float seconds) {
        const Vec3 before = player()->position();
        engine().RunFor(seconds);
        return player()->position() - before;
    }
    // Runs exactly one tick, which lets a test compare the result with the step of a single frame
    // instead of an average over a time.
    Vec3 HoldFrame() {
        const Vec3 before = player()->position();
        engine().Tick();
        return player()->position() - before;
    }
    float Yaw() { return player()->eulerAngles().y; }
    // Counts the entries for "Run" in the animator's history whichever value they carry, so one
    // start and one stop make 2.
    int RunWrites() {
        int n = 0;
        for (const AnimatorChange& c : animator()->history())
            if (c.name == "Run") ++n;
        return n;
    }
};

TEST_F(PlayerControllerTest, FreshInstallWalksAtFive) { EXPECT_FLOAT_EQ(controller()->speed, 5); }

TEST_F(PlayerControllerTest, WalkingSpeedIsSavedPerActiveScene) {
    store().SetFloat("MovementSpeed", 7.5f);
    store().SetFloat("ChocoShopSpeed", 12);
    // SetUp loaded the scene before these values were saved, so it is loaded again for a new
    // controller to read them. The 12 saved for another scene must not be picked up.
    ASSERT_EQ(Load("movement.json"), "");
    engine().Tick();
    EXPECT_FLOAT_EQ(controller()->speed, 7.5f);
    EXPECT_FALSE(store().HasKey("CandyShop-GameplaySpeed"));
}

// Lengths from a hundredth of a pixel to 600 pixels must give the same speed: the stick has no
// dead zone here and the drag's length does not scale the step.
class DragLengthTest : public PlayerControllerTest, public ::testing::WithParamInterface<float> {};

INSTANTIATE_TEST_SUITE_P(Lengths, DragLengthTest, ::testing::Values(0.01f, 1.0f, 40.0f, 100.0f, 600.0f),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // decimal point is replaced: 0.01 becomes "Pixels0_010000".
                             std::string s = std::to_string(info.param);
                             for (char& ch : s)
                                 if (ch == '.') ch = '_';
                             return "Pixels" + s;
                         });

TEST_P(DragLengthTest, AnyDragMovesAtFullSpeed) {
    // Straight up the screen with an unturned camera: forward, no turning.
    DragAndHold({200, 200}, {200, 200 + GetParam()});
    const Vec3 frame = HoldFrame();
    EXPECT_NEAR(Horizontal(frame), HorizontalStep(5), 1e-5f);
    EXPECT_NEAR(frame.x, 0, 1e-6f);
    EXPECT_GT(frame.z, 0);
    const Vec3 later = HoldFor(0.5f);  // 30 frames, well short of the wall
    EXPECT_NEAR(later.z, 30 * HorizontalStep(5), 1e-4f);
}

TEST_F(PlayerControllerTest, TapNeitherMovesNorTurns) {
    const Vec3 start = player()->position();
    const Quat facing = player()->rotation();
    Press({400, 400});
    Release();
    engine().Run(10);
    EXPECT_EQ(player()->position(), start);
    EXPECT_EQ(player()->rotation(), facing);
    EXPECT_FALSE(animator()->GetBool("Run"));
    // The flag reads false from the start, so the check above would also pass if false had been
    // written again. The empty history shows that a tap writes nothing.
    EXPECT_EQ(RunWrites(), 0);
}

struct SteerCase {
    std::string name;
    Vec2 drag;        // on screen
    float cameraYaw;  // degrees
    Vec3 expected;    // world direction of travel
    float heading;    // yaw the player ends up facing, 0..360
};
void PrintTo(const SteerCase& c, std::ostream* os) { *os << c.name; }

class SteerTest : public PlayerControllerTest, public ::testing::WithParamInterface<SteerCase> {};

// The heading is the drag's angle clockwise from straight up plus the camera's yaw, wrapped to
// 0..360, and the travel direction is (sin, 0, cos) of it. A drag to the right is 90, with the
// camera at 90 it is 180, so the player walks towards -z. The drag {-30, 30} is -45, which wraps
// to 315, and straight up with the camera at -135 wraps to 225.
INSTANTIATE_TEST_SUITE_P(
    Steering, SteerTest,
    ::testing::Values(SteerCase{"UpIsForward", {0, 50}, 0, {0, 0, 1}, 0},
                      SteerCase{"RightIsPlusX", {50, 0}, 0, {1, 0, 0}, 90},
                      SteerCase{"LeftIsMinusX", {-50, 0}, 0, {-1, 0, 0}, 270},
                      SteerCase{"DownIsBack", {0, -50}, 0, {0, 0, -1}, 180},
                      SteerCase{"DiagonalUpLeft", {-30, 30}, 0, {-0.70710678f, 0, 0.70710678f}, 315},
                      SteerCase{"UpFollowsCameraYaw", {0, 50}, 90, {1, 0, 0}, 90},
                      SteerCase{"RightWithCameraTurned", {50, 0}, 90, {0, 0, -1}, 180},
                      SteerCase{"UpWithCameraTurnedBack", {0, 50}, -135, {-0.70710678f, 0, -0.70710678f}, 225}),
    [](const auto& info) { return info.param.name; });

TEST_P(SteerTest, TravelFollowsDragRelativeToCamera) {
    const SteerCase& c = GetParam();
    // The camera also looks down by 45 degrees. That pitch must neither shorten the travel nor
    // tilt the player, which is why x and z of its rotation are checked at the end.
    cameraObject()->SetEulerAngles({45, c.cameraYaw, 0});
    follow()->SetEnabled(false);  // keep the camera where the case puts it
    DragAndHold({500, 900}, Vec2{500, 900} + c.drag);
    HoldFor(0.75f);  // turning (0.1 s smoothing) has settled; no obstacle reached yet
    const Vec3 d = HoldFor(0.1f);
    // Dividing by the travelled length leaves the pure direction, so the case does not depend on
    // the speed.
    EXPECT_NEAR(d.x / Horizontal(d), c.expected.x, 1e-3f);
    EXPECT_NEAR(d.z / Horizontal(d), c.expected.z, 1e-3f);
    // The angles are compared by their shortest difference, because a yaw of 359.99 is as good as
    // 0 for the cases that face forward.
    EXPECT_NEAR(DeltaAngle(Yaw(), c.heading), 0, 0.1f);
    EXPECT_NEAR(player()->eulerAngles().x, 0, 1e-3f);
    EXPECT_NEAR(player()->eulerAngles().z, 0, 1e-3f);
}

TEST_F(PlayerControllerTest, TurnsSmoothlyTheShortWayRound) {
    player()->SetEulerAngles({0, 350, 0});
    DragAndHold({500, 900}, {550, 900});  // target heading 90: +100 degrees, not -260
    engine().Tick();                       // the controller reads the stick a frame later
    // The signed turn since the start: a yaw of 10 gives +20 here, where a plain subtraction would
    // give -340. A turn the long way round would come out negative.
    const float first = DeltaAngle(350, Yaw());
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 50);  // eased, not snapped
    engine().Run(2);
    EXPECT_GT(DeltaAngle(350, Yaw()), first);
    // The turn may approach the full 100 degrees but not swing past it; the extra 0.001 is for
    // rounding.
    EXPECT_LT(DeltaAngle(350, Yaw()), 100.001f);
}

TEST_F(PlayerControllerTest, SlidesAlongTheWall) {
    // Up and right at 45 degrees into the wall whose face is at z = 5.5.
    DragAndHold({500, 900}, {540, 940});
    HoldFor(3);
    const Vec3 atWall = player()->position();
    EXPECT_NEAR(atWall.z, 5.0f, 1e-3f);  // the mover's radius keeps it off the face
    const Vec3 d = HoldFor(0.5f);
    EXPECT_NEAR(d.z, 0, 1e-4f);
    // At speed 5 the sideways share of a 45 degree drag is about 3.5 per second, or 1.77 in this
    // half second, so 0.5 is a loose lower limit.
    EXPECT_GT(d.x, 0.5f);  // slides on along the wall
}

TEST_F(PlayerControllerTest, StopsAtTheBarrier) {
    DragAndHold({500, 900}, {400, 900});  // -x into the barrier's face at x = -5.5
    HoldFor(3);
    EXPECT_NEAR(player()->position().x, -5.0f, 1e-3f);  // the mover's radius keeps it off the face
    const Vec3 d = HoldFor(0.5f);
    // The drag points straight at the face, so unlike on the diagonal there is no sideways share
    // left to slide with.
    EXPECT_NEAR(Horizontal(d), 0, 1e-4f);
    EXPECT_TRUE(animator()->GetBool("Run"));  // the stick is still deflected
}

TEST_F(PlayerControllerTest, RunFlagFollowsTheStickAndIsWrittenOnlyOnChange) {
    Press({500, 900});
    engine().Tick();
    EXPECT_FALSE(animator()->GetBool("Run"));
    DragTo({500, 950});
    engine().Run(2);
    EXPECT_TRUE(animator()->GetBool("Run"));
    engine().Run(30);
    Release();
    engine().Tick();  // at most one frame late
    EXPECT_FALSE(animator()->GetBool("Run"));
    engine().Run(10);
    // One write of true for the drag and one of false for the release. The 30 frames held and the
    // 10 idle ones add none.
    EXPECT_EQ(RunWrites(), 2);
}

TEST_F(PlayerControllerTest, StandsStillWhileCameraShowsTarget) {
    DragAndHold({500, 900}, {500, 950});
    engine().Run(5);
    shared().CameraFollow.showTargetPoint = true;
    engine().Tick();  // the stick reads zero from here
    // The position is taken after the tick, so a last step made with the earlier stick value is
    // not counted as movement.
    const Vec3 held = player()->position();
    engine().Run(30);
    EXPECT_EQ(player()->position(), held);
    EXPECT_FALSE(animator()->GetBool("Run"));
}

TEST_F(PlayerControllerTest, RideShowsCountDownMovesFasterAndRestoresWalkingSpeed) {
    // The ride begins inside Raise: all the checks up to the next Tick run before another frame.
    // While it lasts, tempSpeed keeps the walking speed that speed held before.
    shared().PlayerController.a_EnableSkateboard.Raise();
    EXPECT_EQ(shared().EnumHandler._playerState, PlayerState::Skateboard);
    EXPECT_TRUE(controller()->isUsingSkateboard);
    EXPECT_FLOAT_EQ(controller()->speed, 9);
    EXPECT_FLOAT_EQ(controller()->tempSpeed, 5);
    EXPECT_TRUE(controller()->obj_skateboard->activeSelf());
    EXPECT_TRUE(controller()->panel_skateboardTime->activeSelf());
    EXPECT_TRUE(animator()->GetBool("Skate"));

    engine().Tick();
    // The label drops the fraction: one frame into a 30 second ride 29.98 seconds are left, shown
    // as 29.
    EXPECT_EQ(timerLabel()->text, "00:29");

    DragAndHold({500, 900}, {500, 950});
    EXPECT_NEAR(Horizontal(HoldFrame()), HorizontalStep(9), 1e-5f);
    Release();

    // The frames already run have used up a little of the ride, so less than 0.2 seconds remain.
    // The label reads 00:00 although the ride is still on.
    engine().RunFor(29.8);
    EXPECT_TRUE(controller()->isUsingSkateboard);
    EXPECT_EQ(timerLabel()->text, "00:00");
    engine().RunFor(0.2);
    EXPECT_FALSE(controller()->isUsingSkateboard);
    EXPECT_EQ(shared().EnumHandler._playerState, PlayerState::Idle);
    EXPECT_FLOAT_EQ(controller()->speed, 5);
    EXPECT_FALSE(controller()->obj_skateboard->activeSelf());
    EXPECT_FALSE(controller()->panel_skateboardTime->activeSelf());
    EXPECT_FALSE(animator()->GetBool("Skate"));
    EXPECT_EQ(timerLabel()->text, "00:00");
    player()->SetPosition({0, 0, -20});  // room to walk
    DragAndHold({500, 900}, {500, 950});
    EXPECT_NEAR(Horizontal(HoldFrame()), HorizontalStep(5), 1e-5f);
}

TEST_F(PlayerControllerTest, LabelCountsMinutesAndSeconds) {
    // The half second keeps the count away from a whole second, so frame rounding cannot change
    // the label: 65.48 shows as 01:05, and 6 seconds later 59.48 shows as 00:59.
    controller()->_skateTimer = 65.5f;
    shared().PlayerController.a_EnableSkateboard.Raise();
    engine().Tick();
    EXPECT_EQ(timerLabel()->text, "01:05");
    engine().RunFor(6);
    EXPECT_EQ(timerLabel()->text, "00:59");
}

TEST_F(PlayerControllerTest, SpeedBoughtDuringRideTakesEffectAfterIt) {
    shared().PlayerController.a_EnableSkateboard.Raise();
    engine().RunFor(5);
    controller()->tempSpeed += 1;  // what a speed purchase does during a ride
    engine().RunFor(26);
    EXPECT_FALSE(controller()->isUsingSkateboard);
    // The end of the ride puts tempSpeed into speed, so the change made during the ride survives:
    // 5 + 1 = 6.
    EXPECT_FLOAT_EQ(controller()->speed, 6);
}

TEST_F(PlayerControllerTest, SecondRideDuringARideKeepsTheWalkingSpeed) {
    shared().PlayerController.a_EnableSkateboard.Raise();
    engine().RunFor(10);
    shared().PlayerController.a_EnableSkateboard.Raise();
    // Saving the current speed a second time would store the ride's 9 here, and the player would
    // go on at 9 after the ride.
    EXPECT_FLOAT_EQ(controller()->tempSpeed, 5);
    engine().Tick();
    EXPECT_EQ(timerLabel()->text, "00:29");  // the count-down starts over
    // Without the restart the first ride would have run out about 20 seconds after the second
    // event, well inside this time.
    engine().RunFor(29.5);
    EXPECT_TRUE(controller()->isUsingSkateboard);
    engine().RunFor(1);
    EXPECT_FALSE(controller()->isUsingSkateboard);
    EXPECT_FLOAT_EQ(controller()->speed, 5);
}

TEST_F(PlayerControllerTest, EndingWithoutARideChangesNothing) {
    // With no ride to end, tempSpeed must not be put into speed, as no ride has stored a walking
    // speed there.
    controller()->DisableSkateboard();
    EXPECT_FLOAT_EQ(controller()->speed, 5);
    EXPECT_EQ(shared().EnumHandler._playerState, PlayerState::Idle);
}

TEST_F(PlayerControllerTest, SceneLoadDuringRideStartsTheNextSceneWalking) {
    shared().PlayerController.a_EnableSkateboard.Raise();
    engine().RunFor(3);
    ASSERT_EQ(Load("movement.json"), "");
    // Checked straight after the load, before the new scene's first frame; the new controller is
    // looked at after that frame.
    EXPECT_EQ(shared().EnumHandler._playerState, PlayerState::Idle);
    engine().Tick();
    EXPECT_FALSE(controller()->isUsingSkateboard);
    EXPECT_FLOAT_EQ(controller()->speed, 5);
}

TEST_F(PlayerControllerTest, DisabledControllerIgnoresTheRide) {
    controller()->SetEnabled(false);
    shared().PlayerController.a_EnableSkateboard.Raise();
    // A disabled controller must not start half a ride: neither its own flag nor the shared player
    // state may change.
    EXPECT_FALSE(controller()->isUsingSkateboard);
    EXPECT_EQ(shared().EnumHandler._playerState, PlayerState::Idle);
}

}  // namespace
}  // namespace sf
