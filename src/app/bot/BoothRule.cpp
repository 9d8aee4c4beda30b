/*
 * Looks at what the player carries and at the dressing rooms, and proposes at most one decision
 * per call. Garbage on the stack comes first and leads to a bin, so a booth trip takes two
 * decisions in a row: fetch, then throw away. The check given to each VisitTask runs on later
 * frames, so it captures a Ref and reads the live object again instead of trusting what was seen
 * here.
 */
#include "app/bot/BoothRule.h"

#include <algorithm>

#include "app/bot/BotMemory.h"
#include "app/bot/BotRules.h"
#include "app/bot/BotWorld.h"
#include "app/bot/VisitTask.h"
#include "customers/DressingRoom.h"
#include "platform/scene/Scene.h"
#include "player/PlayerManager.h"
#include "production/Item.h"

namespace sf::app::rules {
namespace {

bool CarriesGarbage(const PlayerManager& stack) {
    return std::any_of(stack.collectedItem.begin(), stack.collectedItem.end(),
                       [](const Ref<Item>& i) { return i && i->isGarbageItem; });
}

Item* GarbageIn(DressingRoom& room) {
    for (Item* i : room.gameObject()->GetComponentsInChildren<Item>())
        if (i->isGarbageItem) return i;
    return nullptr;
}

std::optional<BotDecision> ToBin(const BotWorld& w, const BotMemory& memory) {
    const auto bin = std::min_element(
        w.trashBins.begin(), w.trashBins.end(),
        [&](SceneObject* a, SceneObject* b) { return w.DistanceTo(*a) < w.DistanceTo(*b); });
    // With no bins min_element returns end, so that test must come before the dereference. Only
    // the nearest bin counts: while it cools down there is no proposal, even if another bin stands
    // further off.
    if (bin == w.trashBins.end() || memory.Cooling(**bin)) return std::nullopt;
    const Ref<PlayerManager> stack = w.player.stack;
    auto check = [stack](double) {
        // A stack that is gone also ends the task as Done, since nothing is left to throw.
        const PlayerManager* s = stack.Get();
        return !s || !CarriesGarbage(*s) ? TaskState::Done : TaskState::Running;
    };
    return Decision(BotGoal::ClearBooth, "throw the booth's garbage into " + (*bin)->name(), **bin,
                    std::make_unique<VisitTask>(**bin, check, kCashLimit));
}

}  // namespace

std::optional<BotDecision> ClearBooth(const BotWorld& w, const BotMemory& memory) {
    PlayerManager* stack = w.player.stack;
    if (!stack) return std::nullopt;
    if (CarriesGarbage(*stack)) return ToBin(w, memory);
    // Without a bin the garbage would stay on the stack, so the booth is left alone.
    if (w.player.count() > 0 || w.trashBins.empty()) return std::nullopt;
    for (DressingRoom* room : stack->gameObject()->scene()->FindObjectsOfType<DressingRoom>()) {
        // Held but empty: dirty, or clean and waiting for someone to step out.
        if (!room->isFill || room->isUsingRoom || !room->garbagePoint) continue;
        // The garbage lies by the booth's opening; the booth itself is too
        // narrow for the player.
        Item* garbage = GarbageIn(*room);
        SceneObject& spot = garbage ? *garbage->gameObject() : *room->garbagePoint.Get();
        if (memory.Cooling(spot)) continue;
        const Ref<DressingRoom> ref = room;
        // Done once the cup is taken, or, for a clean booth, once stepped in.
        const bool hasGarbage = garbage != nullptr;
        // Once isFill drops the work is over in both cases. For a clean booth a negative `stood`
        // keeps the task running and the first value of 0 or more ends it.
        auto check = [ref, hasGarbage](double stood) {
            const DressingRoom* r = ref.Get();
            if (!r || !r->isFill) return TaskState::Done;
            if (hasGarbage) return r->isCleaned ? TaskState::Done : TaskState::Running;
            return stood >= 0 ? TaskState::Done : TaskState::Running;
        };
        return Decision(BotGoal::ClearBooth, "clear booth " + room->gameObject()->name(), spot,
                        std::make_unique<VisitTask>(spot, check, kBoothLimit));
    }
    return std::nullopt;
}

}  // namespace sf::app::rules
