#pragma once
// Steering keys as a finger on the floating stick, so the game reads the
// keyboard exactly as it reads a drag. While a steering key is held and the
// real pointer is free, the finger goes down at a fixed origin on one frame
// and from the next frame on rests a short way from it in the keys'
// direction; letting go of the keys lifts it. The offset is kept well
// inside any stick's reach so the stick's base never trails and every
// direction reads exactly.
//
// The origin is the first of a few fixed points, tried in order, that has
// no UI under it: a finger put down on a button would click it.
#include <array>
#include <functional>

#include "platform/input/Key.h"
#include "platform/math/Vec2.h"

namespace sf {

class Input;

class VirtualFinger {
public:
    static constexpr float kOffsetPixels = 10;

    // Feeds `input` (the world's, which outlives the finger).
    explicit VirtualFinger(Input& input) : input_(input) {}

    void SetKey(Key key, bool down);
    void ReleaseKeys();
    // Unit direction of the keys held (y up), or zero.
    Vec2 Direction() const;
    bool down() const { return down_; }
    Vec2 position() const { return position_; }

    // Once per frame before the engine ticks: feeds the pointer. `pointerFree`
    // is false while the real pointer (or an overlay) has it; `overUi` tells
    // whether a screen point has UI under it.
    void Step(bool pointerFree, Vec2 screenSize, const std::function<bool(Vec2)>& overUi);
    // Lifts the finger at once if it is down.
    void Lift();

private:
    Input& input_;
    std::array<bool, kKeyCount> held_{};
    bool down_ = false;
    Vec2 origin_;
    Vec2 position_;
};

}  // namespace sf
