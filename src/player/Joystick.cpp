#include "player/Joystick.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiSystem.h"
#include "player/CameraFollow.h"
#include "state/SharedState.h"

namespace sf {
namespace {

constexpr int kPrimaryPointer = 0;
constexpr float kMinDirectionLength = 0.00001f;
// Below this squared distance the knob counts as being under the finger.
constexpr float kUnderFingerSqr = 1e-10f;

}  // namespace

void Joystick::Start() { Show(false); }

void Joystick::Update() {
    if (Shared(*this).CameraFollow.showTargetPoint) {
        Release();
        return;
    }
    Input& input = world().input();
    UiSystem& ui = world().ui();
    const Vec2 pointer = input.pointerPosition();
    if (input.PointerWentDown(kPrimaryPointer)) {
        if (!ui.PressBeganOverUi()) Press(pointer);
    } else if (input.PointerHeld(kPrimaryPointer)) {
        if (tracking_) {
            Drag(pointer);
        } else if (!ui.PressBeganOverUi()) {
            // A finger that went down during a camera show (or before the
            // stick started) takes the stick up where it is now, instead of
            // steering from a stale, invisible base.
            Press(pointer);
        }
    } else if (input.PointerWentUp(kPrimaryPointer)) {
        Release();
    }
}

void Joystick::Press(Vec2 pointer) {
    tracking_ = true;
    basePixels_ = knobPixels_ = pointer;
    Show(true);
    Place();
}

void Joystick::Drag(Vec2 pointer) {
    const Vec2 offset = Vec2::ClampMagnitude(pointer - basePixels_, Reach());
    knobPixels_ = basePixels_ + offset;
    if ((pointer - knobPixels_).SqrLength() >= kUnderFingerSqr && !fixedJoystick) {
        basePixels_ += pointer - knobPixels_;
        knobPixels_ = pointer;
    }
    const Vec2 deflection = knobPixels_ - basePixels_;
    const float length = deflection.Length();
    direction = length > kMinDirectionLength ? deflection / length : Vec2{};
    Place();
}

void Joystick::Release() {
    tracking_ = false;
    direction = {};
    Show(false);
}

float Joystick::Reach() const {
    // The base's width as drawn, so the knob stops at the same spot of the
    // base's picture on every screen size.
    const RectTransform* base = center.Get();
    return base ? std::max(0.0f, base->ScreenRect().width() * range) : 0.0f;
}

void Joystick::Show(bool visible) {
    if (RectTransform* base = center.Get()) base->gameObject()->SetActive(visible);
    if (RectTransform* k = knob.Get()) k->gameObject()->SetActive(visible);
}

void Joystick::Place() {
    // The base first: the knob may be its child and must end up at its own spot.
    if (RectTransform* base = center.Get()) base->SetScreenPosition(basePixels_);
    if (RectTransform* k = knob.Get()) k->SetScreenPosition(knobPixels_);
}

}  // namespace sf
