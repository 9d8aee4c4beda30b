#pragma once
// Something drawn over the game that takes the pointer away from it while
// it is up (the full-screen ad). InputBridge offers it every pointer event
// first; what it consumes never reaches the game.
#include "app/desktop/PixelTypes.h"

namespace sf {

struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Move;
    Px at;        // output pixels, origin top-left
    Vec2 output;  // output size in pixels
};

class PointerCapture {
public:
    virtual ~PointerCapture() = default;
    // Whether it holds the pointer now (the game must let go of it).
    virtual bool Active() const = 0;
    // True when the event was consumed.
    virtual bool Capture(const PointerEvent& event) = 0;
};

}  // namespace sf
