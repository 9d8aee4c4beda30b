/*
 * Decides the next trash errand: fetch the nearest piece while the stack has room, else take what
 * is carried to the nearest bin. Each errand is a VisitTask with its own check for when it is
 * over. The checks run in later frames, so they hold Refs and look the objects up again instead of
 * keeping raw pointers.
 */
#include "app/bot/TrashRule.h"

#include "app/bot/BotRules.h"
#include "app/bot/VisitTask.h"
#include "platform/scene/SceneObject.h"
#include "player/PlayerManager.h"
#include "production/Item.h"

namespace sf::app::rules {
namespace {

// Things that are cooling down are skipped, and of two at the same distance the earlier one stays.
// The result points into `things`, so it is good only while that vector is unchanged; null when
// nothing qualifies.
template <class T>
const T* Nearest(const BotWorld& w, const std::vector<T>& things, const BotMemory& memory,
                 SceneObject* (*objectOf)(const T&)) {
    const T* best = nullptr;
    for (const T& t : things)
        if (!memory.Cooling(*objectOf(t)) &&
            (!best || w.DistanceTo(*objectOf(t)) < w.DistanceTo(*objectOf(*best))))
            best = &t;
    return best;
}

SceneObject* TrashObject(const TrashView& t) {
    return t.object;
}
SceneObject* BinObject(SceneObject* const& bin) {
    return bin;
}

std::optional<BotDecision> Fetch(const BotWorld& w, const TrashView& piece) {
    const Ref<SceneObject> target = piece.object;
    // A piece that is gone, or that can no longer be picked up, counts as fetched, so the visit
    // doesn't wait for something that won't come.
    auto taken = [target](double) {
        const SceneObject* o = target.Get();
        const Item* item = o ? o->GetComponent<Item>() : nullptr;
        return !item || !item->CanBePickedUp() ? TaskState::Done : TaskState::Running;
    };
    return Decision(BotGoal::ClearTrash,
                    "pick up the trash " + piece.object->name() + " (" +
                        std::to_string(w.trash.size()) + " lying)",
                    *piece.object, std::make_unique<VisitTask>(*piece.object, taken, kTrashLimit));
}

std::optional<BotDecision> ThrowAway(const BotWorld& w, SceneObject& bin) {
    const Ref<PlayerManager> stack = w.player.stack;
    auto emptied = [stack](double) {
        const PlayerManager* s = stack.Get();
        return !s || s->collectedItem.empty() ? TaskState::Done : TaskState::Running;
    };
    return Decision(BotGoal::ClearTrash,
                    "throw the trash into " + bin.name() + " (" + std::to_string(w.player.garbage) +
                        " carried)",
                    bin, std::make_unique<VisitTask>(bin, emptied, kCashLimit));
}

}  // namespace

// With 3 things on the stack, 2 of them garbage, 3 > 2 and the rule stands aside. With 2 of 2
// garbage it fetches while there is room and a piece is lying about, and otherwise looks for a
// bin.
std::optional<BotDecision> ClearTrash(const BotWorld& w, const BotMemory& memory) {
    const PlayerView& p = w.player;
    // Products on the stack go to their shelves first; only trash goes in a bin.
    if (p.count() > p.garbage) return std::nullopt;
    if (p.room() > 0)
        if (const TrashView* piece = Nearest(w, w.trash, memory, &TrashObject))
            return Fetch(w, *piece);
    if (p.garbage == 0) return std::nullopt;
    if (SceneObject* const* bin = Nearest(w, w.trashBins, memory, &BinObject))
        return ThrowAway(w, **bin);
    return std::nullopt;
}

}  // namespace sf::app::rules
