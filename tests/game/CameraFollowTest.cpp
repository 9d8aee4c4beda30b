// The follow camera through the frame loop: the smoothed follow, custom
// targets, and showing a point of interest (a_OnMoveToTarget) with its
// zoom, its return and its effect on the stick.
#include <gtest/gtest.h>

#include "platform/tween/TweenSystem.h"
#include "tests/game/MovementSceneTest.h"

namespace sf {
namespace {

class CameraFollowTest : public MovementSceneTest {
  protected:
    void SetUp() override { LoadMovement(); }

    Vec3 CameraPos() { return cameraObject()->position(); }
    void ExpectNear(Vec3 a, Vec3 b, float eps) {
        EXPECT_NEAR(a.x, b.x, eps);
        EXPECT_NEAR(a.y, b.y, eps);
        EXPECT_NEAR(a.z, b.z, eps);
    }
    // Runs frames until the show ends; returns how many seconds that took.
    float RunUntilShowEnds() {
        int frames = 0;
        while (shared().CameraFollow.showTargetPoint && frames < 600) {
            engine().Tick();
            ++frames;
        }
        return frames * kFrame;
    }

    const Vec3 kPoint{20, 0, 20};
    // Fixture: distance 10, height 10, no sideways offset, smoothness 0.3.
    static Vec3 Goal(Vec3 target) { return {target.x, target.y + 10, target.z - 10}; }
};

TEST_F(CameraFollowTest, FollowsThePlayerWithSmoothing) {
    EXPECT_EQ(follow()->target(), player());
    const Vec3 start = CameraPos();
    player()->SetPosition({6, 0, 3});
    engine().Tick();
    const Vec3 first = CameraPos();
    EXPECT_GT(first.x, start.x);
    EXPECT_LT(first.x, 1.0f);  // eased, far from the goal after one frame
    engine().RunFor(0.3);
    EXPECT_GT(CameraPos().x, 2.0f);
    EXPECT_LT(CameraPos().x, 6.0f);
    engine().RunFor(3);
    ExpectNear(CameraPos(), Goal({6, 0, 3}), 1e-3f);
    EXPECT_EQ(cameraObject()->eulerAngles(),
              (Quat::Euler(45, 0, 0).EulerAngles()));  // never turned
}

TEST_F(CameraFollowTest, SidewaysOffsetUsesOnlyX) {
    follow()->offset = {2, 50, 50};
    engine().RunFor(4);
    ExpectNear(CameraPos(), {2, 10, -10}, 1e-3f);
}

TEST_F(CameraFollowTest, CustomTargetIsFollowedInsteadOfThePlayer) {
    ASSERT_EQ(Load("movement.json"), "");
    follow()->haveCustomTarget = true;
    follow()->_customTarget = scene().FindObject("Focus");
    engine().Tick();  // Start picks the target
    player()->SetPosition({-3, 0, -3});
    engine().RunFor(4);
    ExpectNear(CameraPos(), Goal({20, 0, 20}), 1e-3f);
}

TEST_F(CameraFollowTest, ACameraThatOnlyFollowsTakesNoShows) {
    CameraFollow* camera = follow();
    camera->showsTargets = false;
    camera->gameObject()->SetActive(false);  // it subscribes when enabled
    camera->gameObject()->SetActive(true);
    engine().RunFor(3);
    const Vec3 home = CameraPos();
    shared().CameraFollow.a_OnMoveToTarget.Raise(kPoint);
    engine().RunFor(1);
    EXPECT_FALSE(shared().CameraFollow.showTargetPoint);
    ExpectNear(CameraPos(), home, 1e-3f);
}

TEST_F(CameraFollowTest, ShowFliesToThePointHoldsAndComesBack) {
    const Vec3 home = CameraPos();
    shared().CameraFollow.a_OnMoveToTarget.Raise(kPoint);
    EXPECT_TRUE(shared().CameraFollow.showTargetPoint);

    engine().RunFor(0.5);
    EXPECT_NEAR(camera()->orthographicSize, 6.5f, 1e-4f);  // zoomed in during the first half second
    EXPECT_GT(Vec3::Distance(CameraPos(), home), 1.0f);
    engine().RunFor(0.5);
    ExpectNear(CameraPos(), kPoint, 1e-4f);
    engine().RunFor(0.9);
    ExpectNear(CameraPos(), kPoint, 1e-4f);  // holds for a second
    EXPECT_NEAR(camera()->orthographicSize, 6.5f, 1e-4f);
    EXPECT_TRUE(shared().CameraFollow.showTargetPoint);

    const float elapsed = 1.9f + RunUntilShowEnds();
    // The whole show: 3 s (each chained tween starts moving a frame later).
    EXPECT_NEAR(elapsed, 3.0f, 4 * kFrame);
    EXPECT_EQ(CameraPos(), home);  // back exactly where it began
    EXPECT_NEAR(camera()->orthographicSize, 9.5f, 1e-4f);
}

// A perspective camera zooms by its field of view, and leaves the unused
// orthographic size alone.
TEST_F(CameraFollowTest, APerspectiveCameraZoomsItsFieldOfView) {
    camera()->orthographic = false;
    camera()->fieldOfView = 42;
    follow()->defaultFov = 42;
    follow()->targetFov = 34;
    const float size = camera()->orthographicSize;
    shared().CameraFollow.a_OnMoveToTarget.Raise(kPoint);
    engine().RunFor(0.6);
    EXPECT_NEAR(camera()->fieldOfView, 34, 1e-3f);
    RunUntilShowEnds();
    EXPECT_NEAR(camera()->fieldOfView, 42, 1e-3f);
    EXPECT_EQ(camera()->orthographicSize, size);
}

TEST_F(CameraFollowTest, DuringAShowTheCameraIgnoresTheTargetThenResumes) {
    const Vec3 home = CameraPos();
    shared().CameraFollow.a_OnMoveToTarget.Raise(kPoint);
    engine().RunFor(1.5);
    player()->SetPosition({-4, 0, 0});
    engine().RunFor(0.4);
    ExpectNear(CameraPos(), kPoint, 1e-4f);  // no follow while showing
    RunUntilShowEnds();
    // Eased back towards the player from the place it came back to.
    const float x = CameraPos().x;
    EXPECT_LE(x, home.x);
    EXPECT_GT(x, -1.0f);
    engine().RunFor(3);
    ExpectNear(CameraPos(), Goal({-4, 0, 0}), 1e-3f);
}

TEST_F(CameraFollowTest, StickIsHiddenAndPlayerStillDuringAShow) {
    DragAndHold({500, 900}, {500, 960});
    shared().CameraFollow.a_OnMoveToTarget.Raise(kPoint);
    engine().Tick();
    const Vec3 held = player()->position();
    engine().RunFor(1);
    EXPECT_FALSE(stick()->center->gameObject()->activeSelf());
    EXPECT_EQ(stick()->direction, Vec2{});
    EXPECT_EQ(player()->position(), held);
    RunUntilShowEnds();
    engine().Tick();  // the finger was down all along: the stick comes back under it
    EXPECT_TRUE(stick()->center->gameObject()->activeSelf());
    DragTo({500, 1060});
    engine().Tick();
    EXPECT_GT(player()->position().z, held.z);
}

TEST_F(CameraFollowTest, SecondRequestFliesOnAndStillReturnsHome) {
    const Vec3 home = CameraPos();
    shared().CameraFollow.a_OnMoveToTarget.Raise(kPoint);
    engine().RunFor(0.5);
    const Vec3 other{-15, 0, 30};
    shared().CameraFollow.a_OnMoveToTarget.Raise(other);
    engine().RunFor(1.05);
    ExpectNear(CameraPos(), other, 1e-4f);
    EXPECT_TRUE(shared().CameraFollow.showTargetPoint);
    const float elapsed = 1.55f + RunUntilShowEnds();
    EXPECT_NEAR(elapsed, 3.5f, 4 * kFrame);  // the second point's show, from its request
    EXPECT_EQ(CameraPos(), home);
    EXPECT_NEAR(camera()->orthographicSize, 9.5f, 1e-4f);
}

TEST_F(CameraFollowTest, SceneLoadDuringAShowLeavesTheStickUsable) {
    shared().CameraFollow.a_OnMoveToTarget.Raise(kPoint);
    engine().RunFor(0.5);
    ASSERT_EQ(Load("movement.json"), "");
    EXPECT_FALSE(shared().CameraFollow.showTargetPoint);
    EXPECT_EQ(world().tweens().ActiveCount(), 0);
    engine().Tick();
    DragAndHold({500, 900}, {500, 960});
    EXPECT_EQ(stick()->direction, (Vec2{0, 1}));
}

TEST_F(CameraFollowTest, DisabledCameraEndsItsShowAtHome) {
    const Vec3 home = CameraPos();
    shared().CameraFollow.a_OnMoveToTarget.Raise(kPoint);
    engine().RunFor(0.7);
    follow()->SetEnabled(false);
    EXPECT_FALSE(shared().CameraFollow.showTargetPoint);
    EXPECT_EQ(CameraPos(), home);
    EXPECT_NEAR(camera()->orthographicSize, 9.5f, 1e-4f);
    engine().RunFor(2.5);
    EXPECT_EQ(CameraPos(), home);                          // no tween left running
    shared().CameraFollow.a_OnMoveToTarget.Raise(kPoint);  // a disabled camera does not listen
    EXPECT_FALSE(shared().CameraFollow.showTargetPoint);
}

// Placed away from the player by the scene, the camera still opens framed on
// it; a show asked for before the camera started comes back there too.
TEST_F(CameraFollowTest, OpensOnThePlayerWhereverTheSceneHasIt) {
    for (const bool showFirst : {false, true}) {
        SCOPED_TRACE(showFirst ? "show asked before the start" : "no show");
        ASSERT_EQ(Load("movement.json"), "");
        cameraObject()->SetPosition({5, 10, 0});
        if (showFirst) shared().CameraFollow.a_OnMoveToTarget.Raise(kPoint);
        engine().Tick();  // Start
        if (!showFirst) ExpectNear(CameraPos(), Goal({0, 0, 0}), 1e-5f);
        RunUntilShowEnds();
        ExpectNear(CameraPos(), Goal({0, 0, 0}), 1e-5f);
    }
}

}  // namespace
}  // namespace sf
