#pragma once
// The type the game reads each of its saved keys as. A value stored under
// another type is invisible to the game (the store answers the reader's
// default), so tools that write saved values check here first.
#include <optional>
#include <string_view>

#include "platform/store/PrefStore.h"

namespace sf {

using SavedType = PrefStore::Entry::Type;

// The game's type for `key`, or nothing for a key the game doesn't read.
// Keys built from a prefix or a suffix (a shop's, a scene's or a buy
// point's) are matched by their fixed part.
std::optional<SavedType> GameTypeOfKey(std::string_view key);

}  // namespace sf
