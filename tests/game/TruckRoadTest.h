#pragma once
// The road fixture (truck/road.json) through the real frame loop of a whole
// game, its controls held through the pointer as a finger holds them.
//
// The road: 14 points 4 units apart along +x (point i at x = 4i), each
// facing +x except point 7 (yaw 60). The truck (tag "Player", a 1-unit
// zone) drives 4 u/s, one segment a second; it stands off the road at
// (-4, 0, 8) until started. The camera rig looks down at 30°, rot_1 20,
// rot_2 40. On the road: a cash buy point at x = 6 (price 100), a
// parking-slot buy point at x = 34 (price 50), camera zone 1 at x = 22
// (rotY 45, swaps section 1 forward → backward) and zone 2 at x = 46
// (rotY -30, swaps section 2 backward → forward). Controls: Forward1 and
// Forward2 shown, Backward1 and Backward2 hidden; each is a Button with a
// HoldButton: press turns the truck (RotateOnDirectionChange) and starts
// it moving, every held frame rocks the body, release stops it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/input/Input.h"
#include "platform/math/Quat.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPress.h"
#include "tests/game/StateTestSupport.h"
#include "truck/TruckController.h"

namespace sf {

class TruckRoadTest : public GameTest {
  protected:
    static constexpr float kSpacing = 4;

    TruckRoadTest() : GameTest(11) {}

    // Loads the road with `currentScene` saved; `before` may change the
    // scene before anything starts; runs the first frame (the Starts).
    void Open(const std::string& currentScene,
              const std::function<void(TruckController&)>& before = {}) {
        prefs().SetCurrentScene(currentScene);
        ASSERT_EQ(Load("truck/road.json"), "");
        if (before) before(truck());
        engine().Tick();
    }

    TruckController& truck() { return *Obj("Truck")->GetComponent<TruckController>(); }
    // By path from a root, shown or hidden.
    SceneObject* Obj(const char* path) { return UiPress::FindByPath(scene(), path); }
    SceneObject* rig() { return Obj("CameraRig"); }
    Vec3 PointPosition(int i) const { return Vec3(kSpacing * static_cast<float>(i), 0, 0); }
    bool Shown(const char* control) { return Obj(control)->activeSelf(); }

    // ---- the finger ----
    void Hold(const char* control) {
        world().input().FeedPointer(true,
                                    Obj(control)->GetComponent<RectTransform>()->screenPosition());
        engine().Tick();
    }
    void Lift() {
        world().input().FeedPointer(false, world().input().pointerPosition());
        engine().Tick();
    }

    // Puts the truck at `where`; runs until the physics has seen it there.
    void PutTruckAt(Vec3 where) {
        Obj("Truck")->SetPosition(where);
        for (int steps = 0, frames = 0; steps < 2 && frames < 20; ++frames) {
            engine().Tick();
            steps += engine().LastFixedSteps();
        }
    }

    // ---- time ----
    void Run(double seconds) {
        const double end = world().time.time + seconds;
        while (world().time.time < end) engine().Tick();
    }
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        return engine().RunUntil(done, seconds);
    }

    // The camera rig's yaw in degrees (-180..180], checking that its 30°
    // tilt is kept.
    float CameraYaw() {
        const Vec3 f = rig()->forward();
        EXPECT_NEAR(f.y, -0.5f, 1e-3f) << "the rig lost its tilt";
        return std::atan2(f.x, f.z) * 180.0f / 3.14159265f;
    }
    // Heading of the truck's root in degrees (-180..180].
    float TruckYaw() {
        const Vec3 f = Obj("Truck")->forward();
        return std::atan2(f.x, f.z) * 180.0f / 3.14159265f;
    }
};

}  // namespace sf
