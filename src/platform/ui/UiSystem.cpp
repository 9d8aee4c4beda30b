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
    // What lies under the pointer is looked up on press and release frames,
    // where clicks need it, and otherwise only when someone asks.
    const Scene* scene = nullptr;
    Vec2 pointer;
    bool overUiKnown = false;
    uint64_t overUiFrame = 0;  // frame `overUi` was looked up in
    bool overUi = false;
    bool pressBeganOverUi = false;
    Ref<Button> pressed;
    bool orderLogged = false;
};

UiState& State() {
    static UiState s;
    return s;
}

// Looks up what lies under this frame's pointer and remembers the answer.
SceneObject* LookUp(UiState& s) {
    SceneObject* target = s.scene ? UiHit::RaycastTarget(*s.scene, s.pointer) : nullptr;
    s.overUi = target != nullptr;
    s.overUiKnown = true;
    s.overUiFrame = Time::frameCount;
    return target;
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
    s.scene = &scene;
    s.pointer = Input::pointerPosition();
    s.overUiKnown = false;
    const bool down = Input::PointerWentDown(0);
    const bool up = Input::PointerWentUp(0);
    if (!down && !up) return;
    SceneObject* target = LookUp(s);
    if (down) {
        s.pressBeganOverUi = s.overUi;
        s.pressed = UiHit::ButtonFor(target);
    }
    if (up) {
        Button* b = s.pressed.Get();
        s.pressed.Reset();
        if (b && UiHit::ButtonFor(target) == b) b->Click();
    }
}

void UiSystem::SceneLoaded(Scene& scene) {
    UiState& s = State();
    s.pressed.Reset();
    s.scene = &scene;
    s.overUiKnown = false;
}

void UiSystem::SceneUnloading(Scene& scene) {
    UiState& s = State();
    if (s.scene != &scene) return;
    s.scene = nullptr;
    s.overUiKnown = false;
}

bool UiSystem::PointerOverUi() {
    UiState& s = State();
    if (!s.overUiKnown || s.overUiFrame != Time::frameCount) LookUp(s);
    return s.overUi;
}
bool UiSystem::PressBeganOverUi() { return State().pressBeganOverUi; }
Button* UiSystem::PressedButton() { return State().pressed.Get(); }
void UiSystem::Reset() { State() = UiState{}; }

}  // namespace sf
