#pragma once
// Keyboard keys the game and its tools read. Names are the enumerator
// names ("A", "Alpha0", "Space", "UpArrow", "F3"); lookups by name ignore case.
#include <optional>
#include <string_view>

namespace sf {

enum class Key : int {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Tab, Backspace,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, LeftControl,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count  // not a key: the number of keys
};

inline constexpr int kKeyCount = static_cast<int>(Key::Count);

std::string_view KeyName(Key key);
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace sf
