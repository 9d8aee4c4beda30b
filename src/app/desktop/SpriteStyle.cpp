/*
 * Derives a look from nothing but a sprite or material name: a case-insensitive hash picks hue,
 * saturation and value, and substring tests then override the colour or add a shape or icon.
 * StyleOfSprite starts from ColorOfName's result and refines it. No state is kept, so equal names
 * give equal looks.
 */
#include "app/desktop/SpriteStyle.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>

namespace sf {
namespace {

uint32_t Fnv1a(std::string_view s) {
    uint32_t h = 2166136261u;
    for (char c : s) {
        // Hashing the lowercased byte gives "Coin" and "coin" one colour. The unsigned cast
        // matters because tolower is undefined for negative char values.
        h ^= static_cast<uint8_t>(std::tolower(static_cast<unsigned char>(c)));
        h *= 16777619u;
    }
    return h;
}

Color FromHsv(float hueDegrees, float s, float v) {
    const float c = v * s;
    // hp is the 60-degree sector of the hue. Hue 210 gives hp 3.5 and x = 0.5c, so case 3 yields a
    // blue with half as much green, before m lifts all three channels.
    const float hp = std::fmod(hueDegrees, 360.0f) / 60.0f;
    const float x = c * (1 - std::fabs(std::fmod(hp, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hp)) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    const float m = v - c;
    return {r + m, g + m, b + m, 1};
}

// A plain substring test that expects lower-case text. It finds "locked" inside "unlocked", which
// is why StyleOfSprite tests for the longer word as well.
bool Mentions(const std::string& lower, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (lower.find(w) != std::string::npos) return true;
    return false;
}

}  // namespace

Color ColorOfName(std::string_view name) {
    if (name.empty()) return Color::White();
    const uint32_t h = Fnv1a(name);
    // Hue from the hash; saturation and value kept in a band that reads well
    // against both the light floor and dark panels.
    const float hue = static_cast<float>(h % 360u);
    // Shifting takes other hash bits than the hue mostly depends on. Saturation stays within 0.45
    // to 0.75, value within 0.7 to 0.95.
    const float sat = 0.45f + 0.3f * static_cast<float>((h >> 9) % 100u) / 100.0f;
    const float val = 0.7f + 0.25f * static_cast<float>((h >> 17) % 100u) / 100.0f;
    return FromHsv(hue, sat, val);
}

SpriteStyle StyleOfSprite(std::string_view name) {
    SpriteStyle style;
    style.color = ColorOfName(name);
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A locked or disabled look reads as unavailable whatever its name hashes to.
    if (Mentions(lower, {"locked", "disabled"}) && !Mentions(lower, {"unlocked"})) style.color = {0.62f, 0.62f, 0.62f, 1};
    style.rays = Mentions(lower, {"sun_ray", "rays", "sunburst"});
    style.disc = !style.rays && Mentions(lower, {"coin", "circle", "round", "knob", "dot", "joystick", "stick", "ring"});
    // The first matching group wins, so "close_arrow" gets a cross and not a triangle.
    if (Mentions(lower, {"close", "exit", "cancel", "cross"}))
        style.icon = SpriteIcon::Cross;
    else if (Mentions(lower, {"play", "next", "arrow"}))
        style.icon = SpriteIcon::Triangle;
    else if (Mentions(lower, {"plus", "add", "upgrade", "more"}))
        style.icon = SpriteIcon::Plus;
    return style;
}

}  // namespace sf
