/*
 * Recognises a perk purchase by the ending of the key being written and files the time of the
 * write under that key. OnWrite fills a single map, and both the count and the JSON are worked out
 * from it on demand, so the two agree.
 */
#include "app/headless/PerkStats.h"

#include <algorithm>

#include "app/headless/ObservedGame.h"

namespace sf::app {
namespace {

bool EndsWith(std::string_view text, std::string_view suffix) {
    // Strictly longer, so a key that is nothing but the suffix does not match.
    return text.size() > suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool IsPerkPrice(std::string_view key) {
    // "PlayerSpeedBuyAmount" is no "SpeedBuyVal", and no station key ends in
    // the player's suffixes, so one match is the whole test.
    return std::any_of(std::begin(observed::kPerkPriceSuffixes),
                       std::end(observed::kPerkPriceSuffixes),
                       [&](std::string_view s) { return EndsWith(key, s); });
}

}  // namespace

void PerkStats::OnWrite(const PrefStore::Entry& entry, double now) {
    if (entry.type != PrefStore::Entry::Type::Deleted && IsPerkPrice(entry.key))
        purchases_[entry.key].push_back(now);
}

int PerkStats::count() const {
    int n = 0;
    for (const auto& [key, times] : purchases_) n += static_cast<int>(times.size());
    return n;
}

Json PerkStats::ToJson() const {
    Json list = Json::array();
    double last = -1;
    for (const auto& [key, times] : purchases_) {
        list.push_back({{"key", key}, {"count", times.size()}, {"times", times}});
        // The back of a list is its latest time as long as OnWrite is given times that never go
        // back.
        if (!times.empty()) last = std::max(last, times.back());
    }
    return {{"purchases", list}, {"count", count()}, {"lastTime", last < 0 ? Json() : Json(last)}};
}

}  // namespace sf::app
