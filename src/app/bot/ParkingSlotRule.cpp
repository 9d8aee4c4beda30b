/*
 * Weighs the cheapest affordable parking slot against the cheapest affordable plain buy point.
 */
#include "app/bot/ParkingSlotRule.h"

#include "app/bot/BotRules.h"

namespace sf::app::rules {

std::optional<BotDecision> BuyParkingSlot(const BotWorld& w, const BotMemory& memory) {
    const BuyPointView* slot = AffordableBuyPoint(w, w.parkingSlots, memory);
    if (!slot) return std::nullopt;
    const BuyPointView* plain = AffordableBuyPoint(w, w.buyPoints, memory);
    // At 50 each the slot is bought; a plain point at 40 goes first.
    if (plain && plain->remaining < slot->remaining) return std::nullopt;
    return BuyDecision(BotGoal::BuyParkingSlot, w, *slot);
}

}  // namespace sf::app::rules
