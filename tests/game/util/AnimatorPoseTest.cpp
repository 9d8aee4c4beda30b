// Posing a part from an animation controller: a flag held moves the part to
// its on pose and back; each play of a state sends it once along its path.
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/scene/SceneObject.h"
#include "tests/game/StateTestSupport.h"
#include "util/AnimatorPose.h"

namespace sf {
namespace {

// Builds two small posed objects in code and checks where they stand as game time passes: a
// shutter that follows a flag and a truck that answers plays of a state. The helpers only
// configure the component and run no frame, so a test decides what is already set when the first
// frame comes. After that the tests change the Animator, advance the engine and compare local
// positions and scales.
class AnimatorPoseTest : public GameTest {
  protected:
    // A shutter: the door object holds the controller, its child Panel is posed.
    AnimatorPose& Shutter() {
        SceneObject* door = scene().CreateObject("Door");
        Animator* anim = door->AddComponent<Animator>();
        anim->bools = {"Open"};
        SceneObject* panel = scene().CreateObject("Panel", door);
        // The closed pose, 1 up at full scale: the shutter has to come back to exactly this when
        // the flag drops.
        panel->SetLocalPosition({0, 1, 0});
        AnimatorPose* pose = door->AddComponent<AnimatorPose>();
        pose->animator = anim;
        pose->part = panel;
        pose->boolName = "Open";
        pose->onPosition = {0, 2.5f, 0};
        pose->onScale = {1, 0.2f, 1};
        pose->poseSeconds = 0.5f;
        return *pose;
    }
    // A truck that drives 10 ahead and comes back, 1 s a leg.
    AnimatorPose& Truck() {
        SceneObject* truck = scene().CreateObject("Truck");
        truck->SetPosition({3, 0, 0});
        Animator* anim = truck->AddComponent<Animator>();
        anim->states = {"Idle", "Move"};
        AnimatorPose* pose = truck->AddComponent<AnimatorPose>();
        pose->animator = anim;
        // No part is named here; the tests expect the truck's own object to move.
        pose->stateName = "Move";
        // Only the far point is listed, the way home is not: one leg out and one back make an
        // outing of 2 s.
        pose->path = {{3, 0, 10}};
        pose->legSeconds = 1;
        return *pose;
    }
};

TEST_F(AnimatorPoseTest, AShutterRollsUpWhileOpenAndDownWhenClosed) {
    AnimatorPose& pose = Shutter();
    Animator& anim = *pose.animator;
    SceneObject& panel = *pose.part;
    // A first frame with the flag off lets the shutter start closed, so that setting the flag
    // afterwards is a movement over time.
    engine().Tick();
    anim.SetBool("Open", true);
    engine().RunFor(0.25);
    // Half of the 0.5 s has passed; an even movement from 1 to 2.5 would be at 1.75, and the
    // bounds leave room around that.
    EXPECT_GT(panel.localPosition().y, 1.2f) << "on its way up";
    EXPECT_LT(panel.localPosition().y, 2.3f);
    engine().RunFor(0.3);
    EXPECT_TRUE(Vec3::Approx(panel.localPosition(), {0, 2.5f, 0}));
    EXPECT_TRUE(Vec3::Approx(panel.localScale(), {1, 0.2f, 1}));
    engine().RunFor(1);
    EXPECT_TRUE(Vec3::Approx(panel.localPosition(), {0, 2.5f, 0}))
        << "stays up while the flag holds";
    anim.SetBool("Open", false);
    engine().RunFor(0.6);
    EXPECT_TRUE(Vec3::Approx(panel.localPosition(), {0, 1, 0}));
    EXPECT_TRUE(Vec3::Approx(panel.localScale(), Vec3::One()));
}

TEST_F(AnimatorPoseTest, AFlagSetInTheSceneShowsFromTheStart) {
    AnimatorPose& pose = Shutter();
    // Set before the first frame, the flag must show its full pose after that single frame,
    // without the 0.5 s movement.
    pose.animator->SetBool("Open", true);
    engine().Tick();
    EXPECT_TRUE(Vec3::Approx(pose.part->localPosition(), {0, 2.5f, 0}));
}

TEST_F(AnimatorPoseTest, EachPlayOfTheStateDrivesThePathOnceAndHome) {
    AnimatorPose& pose = Truck();
    SceneObject& truck = *pose.gameObject();
    Animator& anim = *pose.animator;
    engine().Run(3);
    EXPECT_TRUE(Vec3::Approx(truck.localPosition(), {3, 0, 0})) << "no play, no motion";
    for (int outing = 0; outing < 2; ++outing) {
        anim.Play("Move");
        engine().RunFor(0.5);
        EXPECT_GT(truck.localPosition().z, 2) << "outing " << outing << ": driving off";
        engine().RunFor(0.5);
        EXPECT_NEAR(truck.localPosition().z, 10, 0.3f) << "outing " << outing << ": at the far end";
        anim.Play("Move");  // a play during the outing is the same outing
        // 1.1 s covers the leg home with a little to spare; had the second play restarted the
        // outing, the truck would not be home by now.
        engine().RunFor(1.1);
        EXPECT_TRUE(Vec3::Approx(truck.localPosition(), {3, 0, 0}))
            << "outing " << outing << ": home";
        // One more second shows that the play made during the outing was not kept for later
        // either.
        engine().RunFor(1);
        EXPECT_TRUE(Vec3::Approx(truck.localPosition(), {3, 0, 0}))
            << "outing " << outing << ": stays";
    }
}

TEST_F(AnimatorPoseTest, APausedGameHoldsThePose) {
    AnimatorPose& pose = Truck();
    engine().Tick();
    pose.animator->Play("Move");
    engine().RunFor(0.5);
    // Taken half a second into the first leg, while the truck is under way, so any further motion
    // would show.
    const Vec3 held = pose.gameObject()->localPosition();
    world().time.timeScale = 0;
    // Frames still run while the time scale is 0; the pose must follow game time, not the number
    // of frames.
    engine().Run(30);
    EXPECT_TRUE(Vec3::Approx(pose.gameObject()->localPosition(), held));
}

}  // namespace
}  // namespace sf
