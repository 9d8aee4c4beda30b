#include "app/bot/LeaveShopRule.h"

#include "app/bot/BotRules.h"
#include "app/bot/VisitTask.h"
#include "platform/scene/SceneObject.h"

namespace sf::app::rules {

std::optional<BotDecision> LeaveShop(const BotWorld& w, const BotMemory& memory) {
    if (!w.wayOn.open() || memory.Cooling(*w.wayOn.zone)) return std::nullopt;
    const Ref<SceneObject> pad = w.wayOn.zone;
    // The walk ends where the scene is left; a pad hidden meanwhile is no
    // way on any more.
    auto left = [pad](double) {
        const SceneObject* p = pad.Get();
        return p && p->activeInHierarchy() ? TaskState::Running : TaskState::Failed;
    };
    return Decision(BotGoal::LeaveShop,
                    "leave the shop by " + w.wayOn.zone->name() + " for " + w.wayOn.nextShop,
                    *w.wayOn.zone, std::make_unique<VisitTask>(*w.wayOn.zone, left, kLeaveLimit));
}

}  // namespace sf::app::rules
