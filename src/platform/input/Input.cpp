#include "platform/input/Input.h"

#include <array>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/engine/Screen.h"
#include "platform/log/Log.h"

namespace sf {
namespace {

// Keys and the pointer share one latching rule; the pointer is the channel
// after the last key.
constexpr int kPointer = kKeyCount;
constexpr int kChannels = kKeyCount + 1;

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

struct InputState {
    std::array<ChannelState, kChannels> channels{};
    std::vector<FedEvent> queue;
    Vec2 pointerPosition;
    uint64_t latchedFrame = 0;
    bool overflowLogged = false;
    std::set<std::string, std::less<>> unknownNamesLogged;
};

InputState& State() {
    static InputState s;
    return s;
}

const ChannelState& Channel(int c) { return State().channels[static_cast<size_t>(c)]; }

int KeyChannel(Key key) {
    const int i = static_cast<int>(key);
    return i >= 0 && i < kKeyCount ? i : -1;
}

void Feed(int channel, bool down, Vec2 position) {
    InputState& s = State();
    if (s.queue.size() >= Input::kMaxPending) {
        if (!s.overflowLogged) Log::Error("Input: too many events fed without a frame (is InputSystem added?)");
        s.overflowLogged = true;
        return;
    }
    s.queue.push_back({channel, down, position});
}

// Applies one fed event; returns false when it must wait for the next frame.
bool Apply(const FedEvent& e) {
    InputState& s = State();
    ChannelState& c = s.channels[static_cast<size_t>(e.channel)];
    if (e.down != c.held) {
        if (e.down ? c.wentUp : c.wentDown) return false;  // one press and one release per frame
        c.held = e.down;
        (e.down ? c.wentDown : c.wentUp) = true;
    }
    if (e.channel == kPointer) s.pointerPosition = e.position;
    return true;
}

std::optional<Key> NamedKey(std::string_view name) {
    std::optional<Key> k = KeyFromName(name);
    InputState& s = State();
    if (!k && s.unknownNamesLogged.insert(std::string(name)).second)
        Log::Error("Input: unknown key \"" + std::string(name) + "\"");
    return k;
}

}  // namespace

bool Input::PointerWentDown(int button) { return button == 0 && Channel(kPointer).wentDown; }
bool Input::PointerHeld(int button) { return button == 0 && Channel(kPointer).held; }
bool Input::PointerWentUp(int button) { return button == 0 && Channel(kPointer).wentUp; }
Vec2 Input::pointerPosition() { return State().pointerPosition; }

bool Input::GetKeyDown(Key key) {
    const int c = KeyChannel(key);
    return c >= 0 && Channel(c).wentDown;
}
bool Input::GetKey(Key key) {
    const int c = KeyChannel(key);
    return c >= 0 && Channel(c).held;
}
bool Input::GetKeyUp(Key key) {
    const int c = KeyChannel(key);
    return c >= 0 && Channel(c).wentUp;
}
bool Input::GetKeyDown(std::string_view name) {
    std::optional<Key> k = NamedKey(name);
    return k && GetKeyDown(*k);
}
bool Input::GetKey(std::string_view name) {
    std::optional<Key> k = NamedKey(name);
    return k && GetKey(*k);
}

void Input::FeedPointer(bool down, Vec2 position) { Feed(kPointer, down, position); }

void Input::FeedKey(Key key, bool down) {
    const int c = KeyChannel(key);
    if (c < 0) {
        Log::Error("Input: FeedKey with an invalid key");
        return;
    }
    Feed(c, down, {});
}

size_t Input::PendingCount() { return State().queue.size(); }

void Input::BeginFrame() {
    InputState& s = State();
    for (ChannelState& c : s.channels) c.wentDown = c.wentUp = false;
    std::array<bool, kChannels> waiting{};
    std::vector<FedEvent> later;
    for (const FedEvent& e : s.queue) {
        bool& w = waiting[static_cast<size_t>(e.channel)];
        if (w || !Apply(e)) {
            w = true;  // keep this channel's events in order
            later.push_back(e);
        }
    }
    s.queue = std::move(later);
    s.overflowLogged = false;
    s.latchedFrame = Time::frameCount;
}

uint64_t Input::LatchedFrame() { return State().latchedFrame; }

void Input::Reset() {
    State() = InputState{};
    Screen::Reset();
}

}  // namespace sf
