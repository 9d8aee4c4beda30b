#pragma once
// SDL events into the platform's input feeders (Input.h), between frames.
//   - the left mouse button and the first finger on a touch screen are the
//     pointer (touches SDL also reports as mouse events are taken once);
//     window coordinates are flipped to the platform's bottom-left origin
//     and scaled to output pixels;
//   - keys are fed as keys (debug keys reach the game); steering keys also
//     drive the virtual finger on the floating stick (VirtualFinger);
//   - a pointer capture (the ad overlay) sees pointer events first, and
//     while it is active the game's pointer is let go and keys are held back
//     (releases still pass, so no key stays stuck down).
// Button clicks need nothing more: UiSystem turns the fed pointer into clicks.
#include <SDL.h>

#include <array>
#include <optional>

#include "app/desktop/PointerCapture.h"
#include "app/desktop/VirtualFinger.h"

namespace sf {

class Input;
class Scene;

class InputBridge {
public:
    // Feeds `input` (the world's, which outlives the bridge).
    explicit InputBridge(Input& input) : input_(input), finger_(input) {}

    // Window size in SDL coordinates and the output size in pixels (they
    // differ on high-density displays).
    void SetSpace(int windowW, int windowH, int outputW, int outputH);
    void SetCapture(PointerCapture* capture) { capture_ = capture; }

    // True when the event was an input event (fed or consumed).
    bool Handle(const SDL_Event& event);
    // Once per frame, before the engine ticks.
    void BeginFrame(const Scene& scene);
    // The window lost focus: lift the pointer and every key.
    void ReleaseAll();

    const VirtualFinger& finger() const { return finger_; }

private:
    Px ToOutputPixels(float windowX, float windowY) const;
    Vec2 outputSize() const;
    void PointerDown(Px at);
    void PointerMove(Px at);
    void PointerUp(Px at);
    void KeyEvent(const SDL_KeyboardEvent& key, bool down);

    Input& input_;
    int windowW_ = 1, windowH_ = 1, outputW_ = 1, outputH_ = 1;
    PointerCapture* capture_ = nullptr;
    VirtualFinger finger_;
    bool pointerDown_ = false;  // the real pointer, as last fed to the game
    Vec2 pointerAt_;
    std::optional<SDL_FingerID> finger0_;  // the touch that is the pointer
    std::array<bool, kKeyCount> keysDown_{};
};

}  // namespace sf
