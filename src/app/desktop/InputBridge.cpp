/*
 * Turns SDL mouse, touch and key events into the world's pointer and key input. The mouse, the
 * first finger and a finger steered by keys share one pointer, with the real ones going before the
 * keys, and a capture such as the ad overlay is offered pointer events ahead of the game. SetSpace
 * must supply the sizes before positions mean anything; Handle then takes each event, and
 * BeginFrame settles who holds the pointer before a tick.
 */
#include "app/desktop/InputBridge.h"

#include "app/desktop/KeyMap.h"
#include "platform/input/Input.h"
#include "platform/ui/UiHit.h"

namespace sf {

void InputBridge::SetSpace(int windowW, int windowH, int outputW, int outputH) {
    // Kept at 1 or more because the window size is a divisor below.
    windowW_ = windowW > 0 ? windowW : 1;
    windowH_ = windowH > 0 ? windowH : 1;
    outputW_ = outputW > 0 ? outputW : 1;
    outputH_ = outputH > 0 ? outputH : 1;
}

Vec2 InputBridge::outputSize() const { return {static_cast<float>(outputW_), static_cast<float>(outputH_)}; }

// With a 540 by 960 window and a 1080 by 1920 output, window point (270, 100) becomes (540, 200).
Px InputBridge::ToOutputPixels(float windowX, float windowY) const {
    return {windowX * static_cast<float>(outputW_) / static_cast<float>(windowW_),
            windowY * static_cast<float>(outputH_) / static_cast<float>(windowH_)};
}

bool InputBridge::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL can also report touches as mouse events; these are dropped because the finger
            // events already carry them.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            if (e.type == SDL_MOUSEBUTTONDOWN)
                PointerDown(ToOutputPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            else
                PointerUp(ToOutputPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            PointerMove(ToOutputPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The first finger down owns the pointer until it lifts. Another finger already
            // resting on the screen does not inherit it; only a new press can.
            if (e.type == SDL_FINGERDOWN && !finger0_) finger0_ = e.tfinger.fingerId;
            if (!finger0_ || *finger0_ != e.tfinger.fingerId) return true;  // only the first finger points
            // SDL gives touch positions as fractions of the window, so the output size alone
            // scales them.
            const Px at{e.tfinger.x * static_cast<float>(outputW_), e.tfinger.y * static_cast<float>(outputH_)};
            if (e.type == SDL_FINGERDOWN) PointerDown(at);
            if (e.type == SDL_FINGERMOTION) PointerMove(at);
            if (e.type == SDL_FINGERUP) {
                finger0_.reset();
                PointerUp(at);
            }
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            KeyEvent(e.key, e.type == SDL_KEYDOWN);
            return true;
        default: return false;
    }
}

void InputBridge::PointerDown(Px at) {
    // A press the capture takes leaves pointerDown_ false, so its release is not fed to the game
    // even if the capture has ended by then.
    if (capture_ && capture_->Capture({PointerEvent::Kind::Down, at, outputSize()})) return;
    finger_.Lift();  // the real pointer takes over from the keys
    pointerDown_ = true;
    pointerAt_ = ToScreen(at, static_cast<float>(outputH_));
    input_.FeedPointer(true, pointerAt_);
}

void InputBridge::PointerMove(Px at) {
    if (capture_ && capture_->Capture({PointerEvent::Kind::Move, at, outputSize()})) return;
    // A hovering mouse must not lift the keys' finger.
    if (!pointerDown_ && finger_.down()) return;
    pointerAt_ = ToScreen(at, static_cast<float>(outputH_));
    input_.FeedPointer(pointerDown_, pointerAt_);
}

void InputBridge::PointerUp(Px at) {
    if (capture_ && capture_->Capture({PointerEvent::Kind::Up, at, outputSize()})) return;
    if (!pointerDown_) return;
    pointerDown_ = false;
    pointerAt_ = ToScreen(at, static_cast<float>(outputH_));
    input_.FeedPointer(false, pointerAt_);
}

void InputBridge::KeyEvent(const SDL_KeyboardEvent& k, bool down) {
    if (k.repeat) return;
    const std::optional<Key> key = KeyOfScancode(k.keysym.scancode);
    if (!key) return;
    // While captured, new presses are swallowed but releases pass, so a key held when an ad opens
    // does not stay stuck. keysDown_ records what the game saw, and a release without a recorded
    // press is dropped.
    const bool held = capture_ && capture_->Active();
    if (down && held) return;
    bool& was = keysDown_[static_cast<size_t>(*key)];
    if (!down && !was) return;
    was = down;
    input_.FeedKey(*key, down);
    finger_.SetKey(*key, down);
}

void InputBridge::BeginFrame(const Scene& scene) {
    const bool captured = capture_ && capture_->Active();
    if (captured && pointerDown_) {
        // The overlay covers the game: the press the game saw ends here.
        pointerDown_ = false;
        input_.FeedPointer(false, pointerAt_);
    }
    // The keys' finger may act only while neither an overlay nor a real press holds the pointer;
    // the callback tells it whether a point lies on a UI target.
    finger_.Step(!captured && !pointerDown_, outputSize(),
                 [&scene](Vec2 at) { return UiHit::RaycastTarget(scene, at) != nullptr; });
}

// Feeds a release for each press the game has seen, the pointer's at its last position, and clears
// the records. Real releases that arrive later find no press recorded and are ignored.
void InputBridge::ReleaseAll() {
    if (pointerDown_) {
        pointerDown_ = false;
        input_.FeedPointer(false, pointerAt_);
    }
    finger0_.reset();
    finger_.ReleaseKeys();
    finger_.Lift();
    for (int i = 0; i < kKeyCount; ++i) {
        bool& was = keysDown_[static_cast<size_t>(i)];
        if (was) input_.FeedKey(static_cast<Key>(i), false);
        was = false;
    }
}

}  // namespace sf
