#pragma once
// The movement fixture scene (player, stick on a canvas, follow camera, a
// wall and a barrier) run through the real frame loop with input, UI,
// physics and tween systems, an in-memory store and scripted pointer input.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/anim/RegisterAnimTypes.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/engine/Screen.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/store/PrefStore.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterUiTypes.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "player/CameraFollow.h"
#include "player/Joystick.h"
#include "player/PlayerController.h"
#include "player/RegisterPlayerMovementTypes.h"
#include "state/EnumHandler.h"

namespace sf {

inline std::string MovementFixture(const std::string& name) {
    return std::string(SHOPFLOOR_SOURCE_DIR) + "/tests/fixtures/game/" + name;
}

class MovementSceneTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    MovementSceneTest() {
        PrefStore::SetCurrent(store.get());
        Input::Reset();
        Screen::Reset();
        UiSystem::Reset();
        PhysicsWorld::Instance().Reset();
        TweenSystem::Instance().Reset();
        ResetSharedState();
        RegisterUiTypes();
        RegisterPhysicsTypes();
        RegisterAnimTypes();
        RegisterPlayerMovementTypes();
        engine = std::make_unique<Engine>();
        engine->AddSystem(&InputSystem::Instance());
        engine->AddSystem(&UiSystem::Instance());
        engine->AddSystem(&PhysicsWorld::Instance());
        engine->AddSystem(&TweenSystem::Instance());
    }
    ~MovementSceneTest() override {
        engine.reset();
        TweenSystem::Instance().Reset();
        PhysicsWorld::Instance().Reset();
        ResetSharedState();
        PrefStore::SetCurrent(nullptr);
    }

    static void ResetSharedState() {
        CameraFollow::showTargetPoint = false;
        EnumHandler::_playerState = PlayerState::Idle;
    }

    // Loads the fixture and runs the first frame (all Starts).
    void LoadMovement() {
        ASSERT_EQ(engine->Scenes().LoadNow(MovementFixture("movement.json")), "");
        engine->Tick();
    }

    // ---- scripted pointer, one frame each ----
    void Press(Vec2 at) { Frame(true, at); }
    void DragTo(Vec2 at) { Frame(true, at); }
    void Release() { Frame(false, Input::pointerPosition()); }
    void Frame(bool down, Vec2 at) {
        Input::FeedPointer(down, at);
        engine->Tick();
    }
    // A touch at `from` dragged to `to` and held there.
    void DragAndHold(Vec2 from, Vec2 to) {
        Press(from);
        DragTo(to);
    }

    // ---- the fixture's parts ----
    Scene& scene() { return engine->ActiveScene(); }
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

    std::unique_ptr<PrefStore> store = PrefStore::OpenInMemory();
    std::unique_ptr<Engine> engine;
};

}  // namespace sf
