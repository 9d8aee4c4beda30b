/*
 * Keeps two rule lists sorted by key and runs them on zone events; entering and leaving walk one
 * list, staying the other, so a key may appear once in each.
 */
#include "player/ZoneRules.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace sf {

void ZoneRuleTable::Insert(std::vector<Entry>& entries, Entry entry) {
    // Finds the first key not below the new one: for 200 among 100 and 300 that is 300, and the
    // entry goes in before it. In a sorted list a duplicate can only sit at this spot.
    auto at = std::lower_bound(entries.begin(), entries.end(), entry.order,
                               [](const Entry& e, int order) { return e.order < order; });
    if (at != entries.end() && at->order == entry.order)
        throw std::logic_error("zone rule key " + std::to_string(entry.order) + " is taken");
    entries.insert(at, std::move(entry));
}

void ZoneRuleTable::AddEntering(int order, Rule enter, Rule leave) {
    Insert(entering_, Entry{order, std::move(enter), std::move(leave)});
}

void ZoneRuleTable::AddStaying(int order, Rule stay) { Insert(staying_, Entry{order, std::move(stay), {}}); }

void ZoneRuleTable::Enter(Player& player, SceneObject& zone) const {
    for (const Entry& e : entering_)
        if (e.run) e.run(player, zone);
}

void ZoneRuleTable::Stay(Player& player, SceneObject& zone) const {
    for (const Entry& e : staying_)
        if (e.run) e.run(player, zone);
}

void ZoneRuleTable::Leave(Player& player, SceneObject& zone) const {
    for (const Entry& e : entering_)
        if (e.leave) e.leave(player, zone);
}

}  // namespace sf
