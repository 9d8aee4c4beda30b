#pragma once
// Drawing coordinates of the desktop front end: output pixels with the
// origin at the top-left corner, y down (the SDL convention). The platform's
// screen coordinates have their origin bottom-left; ToOutput/ToScreen flip.
#include <algorithm>
#include <cstdint>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/ui/Rect.h"

namespace sf {

struct Px {
    float x = 0, y = 0;
};

struct PxRect {
    float x = 0, y = 0, w = 0, h = 0;

    bool Contains(Px p) const { return p.x >= x && p.y >= y && p.x <= x + w && p.y <= y + h; }
    Px center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    PxRect Inset(float d) const { return {x + d, y + d, std::max(0.0f, w - 2 * d), std::max(0.0f, h - 2 * d)}; }
};

// 8-bit colour as the renderer takes it.
struct Rgba {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Rgba&) const = default;
};

inline uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
inline Rgba ToRgba(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

inline Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
// Scales the colour channels (not alpha) by k.
inline Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Platform screen rectangle (bottom-left origin) to output pixels.
inline PxRect ToOutput(const Rect& r, float outputHeight) {
    return {r.min.x, outputHeight - (r.min.y + r.size.y), r.size.x, r.size.y};
}
// Output pixel to a platform screen position.
inline Vec2 ToScreen(Px p, float outputHeight) { return {p.x, outputHeight - p.y}; }

}  // namespace sf
