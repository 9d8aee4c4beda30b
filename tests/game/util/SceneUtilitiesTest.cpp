// The small behaviours scene objects carry: facing the camera or a target
// as they move, an object hidden at every showing of another, a steady turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "tests/game/StateTestSupport.h"
#include "util/HideGameobject.h"
#include "util/LookAtCam.h"
#include "util/LookAtCustomTarget.h"
#include "util/moveObstacle.h"

namespace sf {
namespace {

// The angle in degrees between the object's forward axis and the way to `point`.
float AngleTo(const SceneObject& o, Vec3 point) {
    const Vec3 to = (point - o.position()).Normalized();
    const float c = std::clamp(Vec3::Dot(o.forward(), to), -1.0f, 1.0f);
    return std::acos(c) * 57.29578f;
}

class SceneUtilitiesTest : public GameTest {};

TEST_F(SceneUtilitiesTest, FacersFollowWhatTheyFaceAsItMoves) {
    SceneObject* camera = scene().CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>();
    SceneObject* target = scene().CreateObject("Target");
    SceneObject* label = scene().CreateObject("Label");
    label->AddComponent<LookAtCam>();
    SceneObject* sign = scene().CreateObject("Sign");
    sign->SetPosition({2, 0, 0});
    sign->AddComponent<LookAtCustomTarget>()->t_target = target;
    for (Vec3 place : {Vec3{0, 10, -8}, Vec3{-6, 3, 4}}) {
        camera->SetPosition(place);
        target->SetPosition(place + Vec3{1, -2, 0});
        engine().Tick();
        EXPECT_LT(AngleTo(*label, place), 0.5f);
        EXPECT_LT(AngleTo(*sign, target->position()), 0.5f);
    }
}

TEST_F(SceneUtilitiesTest, AFacerWithNothingToFaceStaysAsItIs) {
    SceneObject* label = scene().CreateObject("Label");
    label->AddComponent<LookAtCam>();           // no camera in the scene
    label->AddComponent<LookAtCustomTarget>();  // no target set
    label->SetEulerAngles({0, 30, 0});
    engine().Run(3);
    EXPECT_NEAR(label->eulerAngles().y, 30, 1e-3);
}

TEST_F(SceneUtilitiesTest, EveryShowingHidesTheTarget) {
    SceneObject* hint = scene().CreateObject("Hint");
    SceneObject* marker = scene().CreateObject("Marker");
    marker->SetActive(false);
    marker->AddComponent<HideGameobject>()->targetObject = hint;
    engine().Tick();
    EXPECT_TRUE(hint->activeSelf()) << "hidden before the marker shows";
    for (int showing = 0; showing < 2; ++showing) {
        hint->SetActive(true);
        marker->SetActive(true);
        EXPECT_FALSE(hint->activeSelf());
        marker->SetActive(false);
    }
}

TEST_F(SceneUtilitiesTest, AnObstacleTurnsItsSpeedInDegreesASecondOfGameTime) {
    SceneObject* bar = scene().CreateObject("Bar");
    bar->AddComponent<moveObstacle>()->speed = 45;
    engine().Run(60);  // one second
    EXPECT_NEAR(bar->eulerAngles().y, 45, 0.5);
    world().time.timeScale = 0;
    engine().Run(60);
    EXPECT_NEAR(bar->eulerAngles().y, 45, 0.5) << "a paused game stops it";
}

}  // namespace
}  // namespace sf
