#pragma once
// Pointer (the primary touch or the left mouse button) and keyboard state
// for the current frame, read by game code, and the feeder API through
// which the desktop window, scripts and the bot deliver events between
// frames. One per world (`world.input()`), installed before any system
// that reads input (UiSystem).
//
// Latching: fed events wait in a queue until the frame's BeginFrame. Each
// frame takes at most one press and one release per key or pointer; an
// event that would undo a transition already taken this frame (a release
// after this frame's press, a press after this frame's release) and every
// later event of that key/pointer wait for the next frame. A tap fed within
// one frame therefore reads "went down" on one frame and "went up" on the
// next; no tap is lost.
//
// Positions are in screen pixels, origin bottom-left (see Screen.h). The
// pointer position is the last latched one, also while nothing is pressed.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/input/Key.h"
#include "platform/math/Vec2.h"

namespace sf {

class World;

class Input : public EngineSystem {
public:
    explicit Input(World& world);

    // ---- reads (this frame) ----
    // Button 0 is the primary pointer; other buttons read as never pressed.
    bool PointerWentDown(int button) const;
    bool PointerHeld(int button) const;
    bool PointerWentUp(int button) const;
    Vec2 pointerPosition() const { return pointerPosition_; }

    bool GetKeyDown(Key key) const;
    bool GetKey(Key key) const;
    bool GetKeyUp(Key key) const;
    // By name (see Key.h); an unknown name reads false and is logged once.
    bool GetKeyDown(std::string_view name) const;
    bool GetKey(std::string_view name) const;

    // ---- feeders (between frames, main thread) ----
    // The pointer's state now: pressed or not, and where. Feeding the same
    // pressed state again is a move.
    void FeedPointer(bool down, Vec2 position);
    void FeedKey(Key key, bool down);
    // Fed events not yet latched (at most kMaxPending; more are dropped and logged).
    size_t PendingCount() const { return queue_.size(); }
    static constexpr size_t kMaxPending = 1024;

    // ---- engine ----
    // Latches queued events into this frame's state, at the start of the
    // frame loop's input step.
    void BeginFrame(Scene& scene) override;
    void Latch();
    // The frame count of the last latch (0: never), so systems that read
    // input can check they run after it.
    uint64_t LatchedFrame() const { return latchedFrame_; }

private:
    // Keys and the pointer share one latching rule; the pointer is the
    // channel after the last key.
    static constexpr int kPointer = kKeyCount;
    static constexpr int kChannels = kKeyCount + 1;

    struct ChannelState {
        bool held = false;
        bool wentDown = false;
        bool wentUp = false;
    };
    struct FedEvent {
        int channel;
        bool down;
        Vec2 position;
    };

    const ChannelState& Channel(int c) const { return channels_[static_cast<size_t>(c)]; }
    void Feed(int channel, bool down, Vec2 position);
    bool Apply(const FedEvent& e);
    std::optional<Key> NamedKey(std::string_view name) const;

    World& world_;
    std::array<ChannelState, kChannels> channels_{};
    std::vector<FedEvent> queue_;
    Vec2 pointerPosition_;
    uint64_t latchedFrame_ = 0;
    bool overflowLogged_ = false;
    // Names already reported as unknown; reads stay const for callers.
    mutable std::set<std::string, std::less<>> unknownNamesLogged_;
};

}  // namespace sf
