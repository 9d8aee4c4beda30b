#pragma once
// SDL keys as the platform's keys (by physical position, so WASD stays
// WASD on any keyboard layout), and the keys that steer.
#include <SDL.h>

#include <optional>

#include "platform/input/Key.h"
#include "platform/math/Vec2.h"

namespace sf {

std::optional<Key> KeyOfScancode(SDL_Scancode code);

// The screen direction (y up) a steering key pushes to: the arrow keys;
// zero for every other key (letters are the game's own: S and A switch
// the tutorial's trail).
Vec2 SteerDirectionOf(Key key);

}  // namespace sf
