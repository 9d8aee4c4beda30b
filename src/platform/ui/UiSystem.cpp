#include "platform/ui/UiSystem.h"

#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiHit.h"

namespace sf {
namespace {

struct UiState {
    bool overUi = false;
    bool pressBeganOverUi = false;
    Ref<Button> pressed;
    bool orderLogged = false;
};

UiState& State() {
    static UiState s;
    return s;
}

// Reading input before it is latched would see last frame's taps again.
void CheckRunsAfterInput() {
    UiState& s = State();
    if (Input::LatchedFrame() == Time::frameCount || s.orderLogged) return;
    s.orderLogged = true;
    Log::Error("UiSystem: input was not latched this frame; add InputSystem before UiSystem");
}

}  // namespace

UiSystem& UiSystem::Instance() {
    static UiSystem instance;
    return instance;
}

void UiSystem::BeginFrame(Scene& scene) {
    CheckRunsAfterInput();
    UiState& s = State();
    SceneObject* target = UiHit::RaycastTarget(scene, Input::pointerPosition());
    s.overUi = target != nullptr;
    if (Input::PointerWentDown(0)) {
        s.pressBeganOverUi = s.overUi;
        s.pressed = UiHit::ButtonFor(target);
    }
    if (Input::PointerWentUp(0)) {
        Button* b = s.pressed.Get();
        s.pressed.Reset();
        if (b && UiHit::ButtonFor(target) == b) b->Click();
    }
}

void UiSystem::SceneLoaded(Scene&) { State().pressed.Reset(); }

bool UiSystem::PointerOverUi() { return State().overUi; }
bool UiSystem::PressBeganOverUi() { return State().pressBeganOverUi; }
Button* UiSystem::PressedButton() { return State().pressed.Get(); }
void UiSystem::Reset() { State() = UiState{}; }

}  // namespace sf
