#pragma once
// An axis-aligned rectangle in screen pixels (origin bottom-left, y up) or
// in UI units: its lower-left corner and its size (never negative).
#include "platform/math/Vec2.h"

namespace sf {

struct Rect {
    Vec2 min;
    Vec2 size;

    constexpr Vec2 max() const { return min + size; }
    constexpr Vec2 center() const { return min + size * 0.5f; }
    constexpr float width() const { return size.x; }
    constexpr float height() const { return size.y; }
    // Edges included.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace sf
