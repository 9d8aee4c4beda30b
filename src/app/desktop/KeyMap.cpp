/*
 * Maps SDL scancodes to platform keys, by offset where both enumerations are expected to run in
 * the same order and by a table elsewhere, and turns arrow keys into unit directions. Neither
 * function holds state; an input without an entry gives nullopt or a zero vector.
 */
#include "app/desktop/KeyMap.h"

namespace sf {

std::optional<Key> KeyOfScancode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    // SDL puts 0 after 9, so digit zero cannot join this range and has its own case below.
    // Scancode 3 is at offset 2, giving the key two after Alpha1.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Alpha1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    switch (code) {
        case SDL_SCANCODE_0: return Key::Alpha0;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN: return Key::Return;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_UP: return Key::UpArrow;
        case SDL_SCANCODE_DOWN: return Key::DownArrow;
        case SDL_SCANCODE_LEFT: return Key::LeftArrow;
        case SDL_SCANCODE_RIGHT: return Key::RightArrow;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftControl;
        default: return std::nullopt;
    }
}

Vec2 SteerDirectionOf(Key key) {
    switch (key) {
        case Key::UpArrow: return {0, 1};
        case Key::DownArrow: return {0, -1};
        case Key::LeftArrow: return {-1, 0};
        case Key::RightArrow: return {1, 0};
        default: return {};
    }
}

}  // namespace sf
