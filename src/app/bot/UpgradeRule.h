#pragma once
// The bot's purchases at the perk stations (the staff room: hire helpers,
// their capacity and speed; the upgrades pad: the player's capacity and
// speed). The bot decides from what it sees: the prices a station's window
// showed when it last stood there, the wallet, and what the next buy point
// still needs (its pad shows it).
//   new station   walk onto it once to read its window (a person looks at
//                 a pad that just appeared)
//   a purchase    a row that is not full, whose cash button shows, whose
//                 price the wallet pays and is at most kShareOfNextUnlock
//                 of what the next buy point still needs (so upgrades
//                 never hold the shop's growth back long); the staff room's
//                 capacity and speed only once a helper works there (its
//                 hire row lights a bar). The cheapest such row first.
// On the pad the window opens; the task taps the chosen row's cash button,
// looks again (the price has grown), and taps on while something pays off.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/bot/BotPlanner.h"
#include "app/bot/PerkWindow.h"

namespace sf::app {

// The windows as last seen, by window path.
class PerkBook {
  public:
    void Note(const std::string& window, PerkWindowSeen seen) { seen_[window] = std::move(seen); }
    const PerkWindowSeen* Last(const std::string& window) const;

  private:
    std::map<std::string, PerkWindowSeen> seen_;
};

// The row to buy in `window` with `wallet`, `nextUnlock` being what the
// cheapest buy point still needs (none: all bought); null when none pays off.
inline constexpr double kShareOfNextUnlock = 0.5;
const PerkRowSeen* RowToBuy(const PerkWindowSeen& window, int wallet,
                            std::optional<int> nextUnlock);

using BotSay = std::function<void(const std::string& line, double now)>;

namespace rules {
std::optional<BotDecision> Upgrade(const BotWorld& world, const BotMemory& memory, PerkBook& book,
                                   BotSay say);
}

}  // namespace sf::app
