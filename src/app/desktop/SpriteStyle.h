#pragma once
// How a sprite name is drawn without art: a colour of its own, derived from
// the name so that every sprite keeps one recognisable colour from run to
// run, and for a few kinds of name a simple shape or icon ("coin", "knob"
// and the like are discs; "sun_ray" and "rays" a wheel of spokes that turns
// with its object; "close" a cross; "play" a triangle; "add" a plus). A
// "locked" or "disabled" sprite is grey, whatever its name.
// An empty name is plain white, so the element's own colour shows as is.
#include <string_view>

#include "platform/math/Color.h"

namespace sf {

enum class SpriteIcon { None, Cross, Triangle, Plus };

struct SpriteStyle {
    Color color = Color::White();
    bool disc = false;  // drawn as an ellipse filling its rectangle
    bool rays = false;  // spokes from the centre, turned by the object's z angle
    SpriteIcon icon = SpriteIcon::None;
};

SpriteStyle StyleOfSprite(std::string_view name);
// The colour of a named material (empty: white), like a sprite's.
Color ColorOfName(std::string_view name);

}  // namespace sf
