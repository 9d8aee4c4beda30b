/*
 * Picks the nearest pickup that is not cooling down and returns a VisitTask to it, whose end test
 * watches the pickup object itself.
 */
#include "app/bot/PickupRule.h"

#include "app/bot/BotRules.h"
#include "app/bot/VisitTask.h"
#include "platform/scene/SceneObject.h"

namespace sf::app::rules {

std::optional<BotDecision> TakePickup(const BotWorld& w, const BotMemory& memory) {
    const PickupView* best = nullptr;
    for (const PickupView& p : w.pickups)
        if (!memory.Cooling(*p.object) && (!best || w.DistanceTo(*p.object) < w.DistanceTo(*best->object))) best = &p;
    if (!best) return std::nullopt;
    // The end test runs on later frames, so it captures a Ref by value instead of the view pointer
    // `best`.
    const Ref<SceneObject> pickup = best->object;
    auto taken = [pickup](double) {
        const SceneObject* p = pickup.Get();
        return !p || !p->activeInHierarchy() ? TaskState::Done : TaskState::Running;
    };
    return Decision(BotGoal::TakePickup, "take the " + best->object->name() + " pickup", *best->object,
                    std::make_unique<VisitTask>(*best->object, taken, kPickupLimit));
}

}  // namespace sf::app::rules
