#pragma once
// Once the shop's way on is bought, its pad to the road shows: walk onto
// it, which leaves the shop for the road and the next shop. Only when the
// next shop along the road is built and the truck can drive on from here
// (WayOnView); where it cannot, the shop map beside the pad leads on
// (ShopMapTask.h); without either the bot stays and goes on playing here.
#include <optional>

#include "app/bot/BotPlanner.h"

namespace sf::app::rules {

// Standing on the pad this long without the scene changing: it leads
// nowhere after all.
inline constexpr double kLeaveLimit = 3;

std::optional<BotDecision> LeaveShop(const BotWorld& world, const BotMemory& memory);

}  // namespace sf::app::rules
