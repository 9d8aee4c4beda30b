/*
 * Turns events fed between frames into key and pointer state that stays fixed until the next
 * Latch. Feed queues events; Latch clears the previous went-down and went-up flags, then replays
 * the queue through Apply and keeps back whatever must wait. Reads look only at the latched state,
 * so a fed event stays invisible until BeginFrame or Latch runs.
 */
#include "platform/input/Input.h"

#include "platform/engine/World.h"
#include "platform/log/Log.h"

namespace sf {
namespace {

int KeyChannel(Key key) {
    const int i = static_cast<int>(key);
    // Rejecting kKeyCount itself matters, as that index is the pointer's channel.
    return i >= 0 && i < kKeyCount ? i : -1;
}

}  // namespace

Input::Input(World& world) : world_(world) {}

void Input::Feed(int channel, bool down, Vec2 position) {
    if (queue_.size() >= kMaxPending) {
        if (!overflowLogged_) Log::Error("Input: too many events fed without a frame (is Input installed?)");
        overflowLogged_ = true;
        return;
    }
    queue_.push_back({channel, down, position});
}

// Applies one fed event; returns false when it must wait for the next frame.
bool Input::Apply(const FedEvent& e) {
    ChannelState& c = channels_[static_cast<size_t>(e.channel)];
    // An event that repeats the held state changes no flags; for the pointer it still updates the
    // position.
    if (e.down != c.held) {
        if (e.down ? c.wentUp : c.wentDown) return false;  // one press and one release per frame
        c.held = e.down;
        (e.down ? c.wentDown : c.wentUp) = true;
    }
    if (e.channel == kPointer) pointerPosition_ = e.position;
    return true;
}

std::optional<Key> Input::NamedKey(std::string_view name) const {
    std::optional<Key> k = KeyFromName(name);
    // The insert reports true only the first time a name is added, which limits the log to one
    // line per name.
    if (!k && unknownNamesLogged_.insert(std::string(name)).second)
        Log::Error("Input: unknown key \"" + std::string(name) + "\"");
    return k;
}

bool Input::PointerWentDown(int button) const { return button == 0 && Channel(kPointer).wentDown; }
bool Input::PointerHeld(int button) const { return button == 0 && Channel(kPointer).held; }
bool Input::PointerWentUp(int button) const { return button == 0 && Channel(kPointer).wentUp; }

bool Input::GetKeyDown(Key key) const {
    const int c = KeyChannel(key);
    return c >= 0 && Channel(c).wentDown;
}
bool Input::GetKey(Key key) const {
    const int c = KeyChannel(key);
    return c >= 0 && Channel(c).held;
}
bool Input::GetKeyUp(Key key) const {
    const int c = KeyChannel(key);
    return c >= 0 && Channel(c).wentUp;
}
bool Input::GetKeyDown(std::string_view name) const {
    std::optional<Key> k = NamedKey(name);
    return k && GetKeyDown(*k);
}
bool Input::GetKey(std::string_view name) const {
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

void Input::BeginFrame(Scene&) { Latch(); }

void Input::Latch() {
    for (ChannelState& c : channels_) c.wentDown = c.wentUp = false;
    std::array<bool, kChannels> waiting{};
    std::vector<FedEvent> later;
    for (const FedEvent& e : queue_) {
        bool& w = waiting[static_cast<size_t>(e.channel)];
        // Once one event waits, the channel's later ones wait too. After press, release, press,
        // the last would otherwise match the held state and pass as a move ahead of the release.
        if (w || !Apply(e)) {
            w = true;  // keep this channel's events in order
            later.push_back(e);
        }
    }
    queue_ = std::move(later);
    // A full queue can be reported again after each latch.
    overflowLogged_ = false;
    latchedFrame_ = world_.time.frameCount;
}

}  // namespace sf
