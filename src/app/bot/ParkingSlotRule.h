#pragma once
// Buying the drive-thru's parking slots: they are paid like buy points, by
// standing on their pad, and the bot takes them as it takes buy points: the
// cheapest one the wallet pays in full. It ranks just before the Buy rule
// and lets a cheaper affordable buy point go first, so that between the
// two kinds the cheapest is always bought first. The bot does not save for
// a parking slot (BotWorld::CheapestBuyPoint): with the goal left out, the
// shop's own purchases go on exactly as before.
#include <optional>

#include "app/bot/BotPlanner.h"

namespace sf::app::rules {

std::optional<BotDecision> BuyParkingSlot(const BotWorld& world, const BotMemory& memory);

}  // namespace sf::app::rules
