#include "platform/ui/HoldButton.h"

#include "platform/scene/SceneObject.h"

namespace sf {

void HoldButton::PointerDown() {
    if (held_ || !isActiveAndEnabled()) return;
    held_ = true;
    // The press frame holds too: a control must act on the frame it is
    // touched, whichever Update runs first.
    heldThisFrame_ = true;
    const SceneEvent press = onPress;  // a handler may rebind this control
    press.Invoke();
    const SceneEvent hold = onHold;
    hold.Invoke();
}

void HoldButton::PointerUp() {
    if (!held_) return;
    held_ = false;
    const SceneEvent release = onRelease;
    release.Invoke();
}

void HoldButton::Update() {
    if (!held_) return;
    if (heldThisFrame_) {
        heldThisFrame_ = false;
        return;
    }
    const SceneEvent hold = onHold;
    hold.Invoke();
}

void HoldButton::OnDisable() {
    PointerUp();
}

}  // namespace sf
