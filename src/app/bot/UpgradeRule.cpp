/*
 * Chooses which perk station to visit, and which row to buy there, from the windows remembered in
 * the PerkBook. Upgrade runs RowToBuy over each remembered window and makes an UpgradeTask for the
 * winner. That task notes fresh windows into the same book, so the next choice works with the
 * prices it last saw. A station with no entry in the book is visited first, to get one.
 */
#include "app/bot/UpgradeRule.h"

#include "app/bot/BotRules.h"
#include "app/bot/UpgradeTask.h"
#include "platform/scene/SceneObject.h"

namespace sf::app {
namespace {

constexpr const char* kHireRow = "HireHelper";

// False for a window that has no hire row, so stations without one aren't held back.
bool StaffRoomWithoutHelper(const PerkWindowSeen& window) {
    const PerkRowSeen* hire = window.Row(kHireRow);
    return hire && hire->barsLit == 0;
}

}  // namespace

const PerkWindowSeen* PerkBook::Last(const std::string& window) const {
    auto it = seen_.find(window);
    return it == seen_.end() ? nullptr : &it->second;
}

const PerkRowSeen* RowToBuy(const PerkWindowSeen& window, int wallet,
                            std::optional<int> nextUnlock) {
    const bool noHelperYet = StaffRoomWithoutHelper(window);
    const PerkRowSeen* best = nullptr;
    for (const PerkRowSeen& row : window.rows) {
        if (row.full || !row.open || row.price <= 0 || row.price > wallet) continue;
        // With 300 still needed for the next buy point the limit is 150: a row at 150 passes, one
        // at 151 doesn't. Without a next buy point only the wallet limits the price.
        if (nextUnlock && row.price > kShareOfNextUnlock * *nextUnlock) continue;
        // While no helper works there, only hiring counts: if hiring costs too much the result is
        // null, even when a cheaper row could be paid.
        if (noHelperYet && row.name != kHireRow) continue;  // nobody to make faster yet
        if (!best || row.price < best->price) best = &row;
    }
    return best;
}

namespace rules {

std::optional<BotDecision> Upgrade(const BotWorld& w, const BotMemory& memory, PerkBook& book,
                                   BotSay say) {
    const BuyPointView* next = w.CheapestBuyPoint();
    const std::optional<int> nextUnlock = next ? std::optional<int>(next->remaining) : std::nullopt;
    const StationView* pick = nullptr;
    const PerkRowSeen* pickRow = nullptr;
    for (const StationView& s : w.stations) {
        if (memory.Cooling(*s.zone)) continue;
        const PerkWindowSeen* last = book.Last(s.station.window);
        // Breaking off here drops any purchase found at an earlier station; clearing pickRow makes
        // the text say "look at" instead of "buy".
        if (!last) {  // never looked at: that comes first
            pick = &s;
            pickRow = nullptr;
            break;
        }
        const PerkRowSeen* row = RowToBuy(*last, w.wallet, nextUnlock);
        // Strictly cheaper, so at equal prices the earlier station keeps its place.
        if (row && (!pickRow || row->price < pickRow->price)) pick = &s, pickRow = row;
    }
    if (!pick) return std::nullopt;
    std::string text = pickRow ? "go to the " + pick->station.name + " to buy " + pickRow->name +
                                     " for $" + std::to_string(pickRow->price)
                               : "look at the new " + pick->station.name;
    return Decision(
        BotGoal::Upgrade, std::move(text), *pick->zone,
        std::make_unique<UpgradeTask>(*pick->zone, pick->station, book, std::move(say)));
}

}  // namespace rules
}  // namespace sf::app
