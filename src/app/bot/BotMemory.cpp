/*
 * Keeps two small lists of target and time, searched by object identity. Advance sets the time
 * that Cooling compares against, so it has to run before the rules ask.
 */
#include "app/bot/BotMemory.h"

#include <algorithm>

namespace sf::app {
namespace {

using Entries = std::vector<std::pair<Ref<SceneObject>, double>>;

const double* Find(const Entries& entries, const SceneObject& target) {
    for (const auto& [object, time] : entries)
        if (object.Get() == &target) return &time;
    return nullptr;
}

// Overwrites the time of a known target, so each object has one entry per list.
void Put(Entries& entries, SceneObject& target, double time) {
    for (auto& [object, t] : entries)
        if (object.Get() == &target) {
            t = time;
            return;
        }
    entries.emplace_back(&target, time);
}

}  // namespace

void BotMemory::Advance(double now) {
    now_ = now;
    // A failure at 40 s cools until 50 s, and at exactly 50 s the entry is dropped.
    std::erase_if(coolingUntil_, [&](const auto& e) { return !e.first || e.second <= now; });
    std::erase_if(doneAt_, [](const auto& e) { return !e.first; });
}

void BotMemory::Failed(SceneObject& target, double now) { Put(coolingUntil_, target, now + kCooldown); }

void BotMemory::Done(SceneObject& target, double now) { Put(doneAt_, target, now); }

bool BotMemory::Cooling(const SceneObject& target) const {
    const double* until = Find(coolingUntil_, target);
    return until && *until > now_;
}

double BotMemory::LastDone(const SceneObject& target) const {
    const double* at = Find(doneAt_, target);
    return at ? *at : kNever;
}

}  // namespace sf::app
