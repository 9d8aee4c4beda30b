#include "app/desktop/VirtualFinger.h"

#include "app/desktop/KeyMap.h"
#include "platform/input/Input.h"

namespace sf {
namespace {
// Candidate origins as fractions of the screen (y up): the lower middle,
// where a thumb would rest, then further out.
constexpr std::array<Vec2, 5> kOrigins{{{0.5f, 0.35f}, {0.5f, 0.5f}, {0.5f, 0.2f}, {0.25f, 0.35f}, {0.75f, 0.35f}}};
}  // namespace

void VirtualFinger::SetKey(Key key, bool down) {
    const int i = static_cast<int>(key);
    if (i >= 0 && i < kKeyCount) held_[static_cast<size_t>(i)] = down;
}

void VirtualFinger::ReleaseKeys() { held_.fill(false); }

Vec2 VirtualFinger::Direction() const {
    Vec2 sum;
    for (int i = 0; i < kKeyCount; ++i)
        if (held_[static_cast<size_t>(i)]) sum += SteerDirectionOf(static_cast<Key>(i));
    return sum.Normalized();
}

void VirtualFinger::Step(bool pointerFree, Vec2 screenSize, const std::function<bool(Vec2)>& overUi) {
    const Vec2 dir = Direction();
    if (!pointerFree || dir == Vec2{}) {
        Lift();
        return;
    }
    if (!down_) {
        for (const Vec2& f : kOrigins) {
            const Vec2 at{f.x * screenSize.x, f.y * screenSize.y};
            if (overUi && overUi(at)) continue;
            origin_ = position_ = at;
            down_ = true;
            input_.FeedPointer(true, at);
            return;
        }
        return;  // UI everywhere: the keys have nothing to steer
    }
    const Vec2 target = origin_ + dir * kOffsetPixels;
    if (target == position_) return;
    position_ = target;
    input_.FeedPointer(true, target);
}

void VirtualFinger::Lift() {
    if (!down_) return;
    down_ = false;
    input_.FeedPointer(false, position_);
}

}  // namespace sf
