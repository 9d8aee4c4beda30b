#pragma once
// A cash bag or a skateboard lying on the shop floor: walk into it, which
// opens its offer (the video is then watched by the offer watcher, as for
// the free cash). The nearest one; the walk ends once it is gone or an
// offer shows.
#include <optional>

#include "app/bot/BotPlanner.h"

namespace sf::app::rules {

inline constexpr double kPickupLimit = 5;  // standing on a pickup that opens nothing

std::optional<BotDecision> TakePickup(const BotWorld& world, const BotMemory& memory);

}  // namespace sf::app::rules
