#pragma once
// Tasting booths (dressing rooms) left dirty: with empty hands, walk into
// the booth and take its garbage, then throw it into the nearest trash bin;
// stepping out of the booth on the way gives it to the next waiting
// customer. A clean booth still held (its cup taken while its customer was
// leaving) gets the same step in and out. Without this the line in front of
// the booths fills with customers who never leave.
#include <optional>

#include "app/bot/BotPlanner.h"

namespace sf::app::rules {

inline constexpr double kBoothLimit = 6;  // standing in a booth whose cup is not taken

std::optional<BotDecision> ClearBooth(const BotWorld& world, const BotMemory& memory);

}  // namespace sf::app::rules
