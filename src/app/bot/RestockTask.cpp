/*
 * Runs two phases that only go forward: a MachineCollector gathers the product, then the player
 * stands at the shelf while the carried count is watched. The collector stays in use while
 * stocking, as the counter of what is carried.
 */
#include "app/bot/RestockTask.h"

#include "platform/scene/SceneObject.h"
#include "production/FoodPlaceManager.h"

namespace sf::app {

RestockTask::RestockTask(FoodPlaceManager& shelf, ItemSpawnerManager* machine, int want)
    : shelf_(&shelf), collect_(machine, shelf.shelfFoodName, want) {}

TaskState RestockTask::Step(BotTaskContext& c) {
    if (phase_ == Phase::Collect) {
        if (collect_.Step(c)) return TaskState::Running;
        phase_ = Phase::Stock;
        // A partial load is still worth stocking; only empty hands fail the task.
        return collect_.Carried(c) > 0 ? TaskState::Running : TaskState::Failed;
    }
    return Stock(c);
}

TaskState RestockTask::Stock(BotTaskContext& c) {
    FoodPlaceManager* shelf = shelf_.Get();
    if (!shelf) {
        c.actions.Hold();
        return TaskState::Failed;
    }
    const int carried = collect_.Carried(c);
    if (carried == 0 || !shelf->HasRoom()) {
        c.actions.Hold();
        return TaskState::Done;
    }
    switch (c.actions.WalkTo(c.scene, c.player, *shelf->gameObject(), c.now)) {
        case BotActions::Walk::Walking:
            stockSince_ = -1;
            return TaskState::Running;
        case BotActions::Walk::Failed:
            return TaskState::Failed;
        case BotActions::Walk::Arrived:
            break;
    }
    // Arrival and each change of the count restart the idle clock: with the last change at 10 s,
    // the task ends on the first frame after 12 s.
    if (stockSince_ < 0 || carried != lastCarried_) {
        stockSince_ = c.now;
        lastCarried_ = carried;
    }
    return c.now - stockSince_ > kStockIdle ? TaskState::Done : TaskState::Running;
}

}  // namespace sf::app
