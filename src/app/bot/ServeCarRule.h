#pragma once
// Serving the drive-thru: a parked car still missing products, whose
// product the bot carries or a machine makes while the stack has room. A
// car that can be handed something at once goes first, then the one
// missing fewest (it pays soonest), then the one served longest ago. The
// bot fetches what the car is missing, as far as the stack holds, and
// hands it over at the car's serve point (ServeCarTask).
#include <optional>

#include "app/bot/BotPlanner.h"

namespace sf::app::rules {

std::optional<BotDecision> ServeCar(const BotWorld& world, const BotMemory& memory);

}  // namespace sf::app::rules
