#pragma once
// The movement fixture scene (player, stick on a canvas, follow camera, a
// wall and a barrier) run through the real frame loop of a whole game
// (GameTest) with scripted pointer input.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/CameraFollow.h"
#include "player/Joystick.h"
#include "player/PlayerController.h"
#include "tests/game/StateTestSupport.h"

namespace sf {

class MovementSceneTest : public GameTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Loads the fixture and runs the first frame (all Starts).
    void LoadMovement() {
        ASSERT_EQ(Load("movement.json"), "");
        engine().Tick();
    }

    // ---- scripted pointer, one frame each ----
    void Press(Vec2 at) { Frame(true, at); }
    void DragTo(Vec2 at) { Frame(true, at); }
    void Release() { Frame(false, world().input().pointerPosition()); }
    void Frame(bool down, Vec2 at) {
        world().input().FeedPointer(down, at);
        engine().Tick();
    }
    // A touch at `from` dragged to `to` and held there.
    void DragAndHold(Vec2 from, Vec2 to) {
        Press(from);
        DragTo(to);
    }

    // ---- the fixture's parts ----
    SceneObject* player() { return scene().FindObject("Player"); }
    PlayerController* controller() { return player()->GetComponent<PlayerController>(); }
    Animator* animator() { return player()->GetComponent<Animator>(); }
    Joystick* stick() { return scene().FindObject("Canvas")->GetComponent<Joystick>(); }
    // Found through the stick: hidden objects are not found by name.
    SceneObject* base() { return stick()->center->gameObject(); }
    SceneObject* knob() { return stick()->knob->gameObject(); }
    SceneObject* cameraObject() { return scene().FindObject("Main Camera"); }
    Camera* camera() { return cameraObject()->GetComponent<Camera>(); }
    CameraFollow* follow() { return cameraObject()->GetComponent<CameraFollow>(); }
    Text* timerLabel() { return controller()->text_timer.Get(); }

    static Vec2 ScreenPos(SceneObject* ui) { return ui->GetComponent<RectTransform>()->screenPosition(); }
    // Horizontal distance covered per frame at `speed` with the fixture's
    // gravity folded into the step (gravity tilts the step downwards).
    static float HorizontalStep(float speed, float gravity = 9.8f) {
        const float down = gravity * kFrame;
        return speed * kFrame / std::sqrt(1 + down * down);
    }
    static float Horizontal(Vec3 v) { return std::sqrt(v.x * v.x + v.z * v.z); }
};

}  // namespace sf
