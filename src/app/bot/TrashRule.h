#pragma once
// Trash lying in the shop (a dressing room's empty cup, say) keeps its
// station closed until someone carries it to a bin, as a person would:
// walk into the piece, it jumps onto the stack, walk into a bin. A bin
// takes the whole stack, products too, so trash is fetched only onto a
// stack holding nothing else; while only trash is carried and more lies
// about, the nearest next piece comes first (room allowing), then the
// nearest bin.
#include <optional>

#include "app/bot/BotPlanner.h"

namespace sf::app::rules {

inline constexpr double kTrashLimit = 3;  // standing on a piece that does not come

std::optional<BotDecision> ClearTrash(const BotWorld& world, const BotMemory& memory);

}  // namespace sf::app::rules
