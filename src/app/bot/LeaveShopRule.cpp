/*
 * Chooses between the shop map and the road pad. mapExit and exit ask for opposite values of
 * byRoad, so at most one of them is set and the order of the two checks decides nothing.
 */
#include "app/bot/LeaveShopRule.h"

#include "app/bot/BotRules.h"
#include "app/bot/ShopMapTask.h"
#include "app/bot/VisitTask.h"
#include "platform/scene/SceneObject.h"

namespace sf::app::rules {

std::optional<BotDecision> LeaveShop(const BotWorld& w, const BotMemory& memory) {
    if (SceneObject* map = w.wayOn.mapExit(); map && !memory.Cooling(*map))
        return Decision(BotGoal::LeaveShop, "leave the shop by its map for " + w.wayOn.nextShop,
                        *map, std::make_unique<ShopMapTask>(*map, w.wayOn.GoPath()));
    SceneObject* exit = w.wayOn.exit();
    if (!exit || memory.Cooling(*exit)) return std::nullopt;
    // The lambda runs in later frames, when the world's raw pointers no longer hold, so it keeps a
    // Ref.
    const Ref<SceneObject> pad = exit;
    // The walk ends where the scene is left; a pad hidden meanwhile is no
    // way on any more.
    auto left = [pad](double) {
        const SceneObject* p = pad.Get();
        return p && p->activeInHierarchy() ? TaskState::Running : TaskState::Failed;
    };
    return Decision(BotGoal::LeaveShop,
                    "leave the shop by " + exit->name() + " for " + w.wayOn.nextShop, *exit,
                    std::make_unique<VisitTask>(*exit, left, kLeaveLimit));
}

}  // namespace sf::app::rules
