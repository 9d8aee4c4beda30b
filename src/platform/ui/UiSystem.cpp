/*
 * Pairs pointer presses with releases to click buttons, and caches whether the pointer is over UI.
 * BeginFrame stores the scene and pointer position that LookUp reads, so later queries in the
 * frame use that same position. The pressed button is held across frames until a release or a
 * scene load clears it.
 */
#include "platform/ui/UiSystem.h"

#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/HoldButton.h"
#include "platform/ui/UiHit.h"

namespace sf {

UiSystem::UiSystem(World& world) : world_(world) {}

// Looks up what lies under this frame's pointer and remembers the answer.
SceneObject* UiSystem::LookUp() {
    SceneObject* target = scene_ ? UiHit::RaycastTarget(*scene_, pointer_) : nullptr;
    overUi_ = target != nullptr;
    overUiKnown_ = true;
    overUiFrame_ = world_.time.frameCount;
    return target;
}

HoldButton* UiSystem::HoldOf(const Button* button) {
    return button ? button->gameObject()->GetComponent<HoldButton>() : nullptr;
}

// Reading input before it is latched would see last frame's taps again.
bool UiSystem::InputLatched() {
    const bool installed = world_.HasInput();
    if (installed && world_.input().LatchedFrame() == world_.time.frameCount) return true;
    if (!orderLogged_)
        Log::Error(installed
                       ? "UiSystem: input was not latched this frame; install Input before UiSystem"
                       : "UiSystem: this world has no Input; install Input before UiSystem");
    orderLogged_ = true;
    // A late latch is only reported and input is still read; a missing Input makes BeginFrame stop
    // early.
    return installed;
}

void UiSystem::BeginFrame(Scene& scene) {
    const bool haveInput = InputLatched();
    scene_ = &scene;
    overUiKnown_ = false;
    if (!haveInput) return;
    const Input& input = world_.input();
    pointer_ = input.pointerPosition();
    const bool down = input.PointerWentDown(0);
    const bool up = input.PointerWentUp(0);
    if (!down && !up) return;
    SceneObject* target = LookUp();
    // Down is handled before up, so a tap that starts and ends within one frame still sets
    // pressed_ first and can click.
    if (down) {
        pressBeganOverUi_ = overUi_;
        pressed_ = UiHit::ButtonFor(target);
        if (HoldButton* hold = HoldOf(pressed_.Get())) hold->PointerDown();
    }
    if (up) {
        Button* b = pressed_.Get();
        // Cleared before the handlers run, so PressedButton() is already null inside PointerUp and
        // Click.
        pressed_.Reset();
        // A hold ends wherever the finger lifts; a click needs it on the button.
        if (HoldButton* hold = HoldOf(b)) hold->PointerUp();
        if (b && UiHit::ButtonFor(target) == b) b->Click();
    }
}

void UiSystem::SceneLoaded(Scene& scene) {
    pressed_.Reset();
    scene_ = &scene;
    overUiKnown_ = false;
}

void UiSystem::SceneUnloading(Scene& scene) {
    // Another scene unloading must not drop the one in use.
    if (scene_ != &scene) return;
    scene_ = nullptr;
    overUiKnown_ = false;
}

Button* UiSystem::PressedButton() const {
    return pressed_.Get();
}

Button* UiSystem::ClickedButton() const { return clicked_.Get(); }

void UiSystem::SetClickedButton(Button* button) {
    clicked_ = button;
}

bool UiSystem::PointerOverUi() {
    // The frame check catches a query made before this frame's BeginFrame, when the flag still
    // vouches for an older answer.
    if (!overUiKnown_ || overUiFrame_ != world_.time.frameCount) LookUp();
    return overUi_;
}

}  // namespace sf
