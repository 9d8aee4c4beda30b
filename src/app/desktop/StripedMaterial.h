#pragma once
// The striped material both world drawers know: a mesh renderer whose
// material is "Stripes" is drawn in light and dark bands across its local z
// axis, one pair every kStripePeriod world units, the dark ones
// kStripeShade of its colour. The renderer's texture offset (its second
// component) moves the bands on: an offset of 1 is one period, so a
// scroll wrapping at 1 moves them without a jump.
#include <cmath>
#include <string_view>

namespace sf {

inline constexpr std::string_view kStripesMaterial = "Stripes";
inline constexpr float kStripePeriod = 0.5f;
inline constexpr float kStripeShade = 0.55f;

// Where a local z of a unit shape (-0.5..0.5) lies in the pattern, in
// periods, for a mesh `length` world units long on that axis.
inline float StripeCoordinate(float localZ, float length, float offset) {
    return (localZ + 0.5f) * length / kStripePeriod + offset;
}

// Whether that coordinate falls in a dark band.
inline bool InDarkStripe(float v) {
    return v - std::floor(v) >= 0.5f;
}

}  // namespace sf
