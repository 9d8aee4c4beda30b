#pragma once
// Pointer (the primary touch or the left mouse button) and keyboard state
// for the current frame, read by game code, and the feeder API through
// which the desktop window, scripts and the bot deliver events between
// frames.
//
// Latching: fed events wait in a queue until InputSystem's BeginFrame. Each
// frame takes at most one press and one release per key or pointer; an
// event that would undo a transition already taken this frame (a release
// after this frame's press, a press after this frame's release) and every
// later event of that key/pointer wait for the next frame. A tap fed within
// one frame therefore reads "went down" on one frame and "went up" on the
// next; no tap is lost.
//
// Positions are in screen pixels, origin bottom-left (see Screen.h). The
// pointer position is the last latched one, also while nothing is pressed.
// State is process-wide; tests call Input::Reset() in SetUp.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/input/Key.h"
#include "platform/math/Vec2.h"

namespace sf {

class Input {
public:
    // ---- reads (this frame) ----
    // Button 0 is the primary pointer; other buttons read as never pressed.
    static bool PointerWentDown(int button);
    static bool PointerHeld(int button);
    static bool PointerWentUp(int button);
    static Vec2 pointerPosition();

    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    static bool GetKeyUp(Key key);
    // By name (see Key.h); an unknown name reads false and is logged once.
    static bool GetKeyDown(std::string_view name);
    static bool GetKey(std::string_view name);

    // ---- feeders (between frames, main thread) ----
    // The pointer's state now: pressed or not, and where. Feeding the same
    // pressed state again is a move.
    static void FeedPointer(bool down, Vec2 position);
    static void FeedKey(Key key, bool down);
    // Fed events not yet latched (at most kMaxPending; more are dropped and logged).
    static size_t PendingCount();
    static constexpr size_t kMaxPending = 1024;

    // ---- engine ----
    // Latches queued events into this frame's state (InputSystem calls it).
    static void BeginFrame();
    // The frame count of the last BeginFrame (0: never), so systems that
    // read input can check they run after it.
    static uint64_t LatchedFrame();
    // Clears state, queue and screen size.
    static void Reset();
};

}  // namespace sf
