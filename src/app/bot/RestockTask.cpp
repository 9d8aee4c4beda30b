#include "app/bot/RestockTask.h"

#include <algorithm>

#include "app/bot/BotWorld.h"
#include "platform/scene/SceneObject.h"
#include "player/PlayerManager.h"
#include "production/FoodPlaceManager.h"
#include "production/Item.h"
#include "production/ItemSpawner.h"
#include "production/ItemSpawnerManager.h"

namespace sf::app {
namespace {

bool HoldsReady(const ItemSpawner& slot, const std::string& product) {
    const SceneObject* o = slot.itemObj.Get();
    const Item* item = o ? o->GetComponent<Item>() : nullptr;
    return item && item->CanBePickedUp() && item->itemName == product;
}

}  // namespace

RestockTask::RestockTask(FoodPlaceManager& shelf, ItemSpawnerManager* machine, int want)
    : shelf_(&shelf), machine_(machine), product_(shelf.shelfFoodName), want_(want) {}

TaskState RestockTask::Step(BotTaskContext& c) {
    return phase_ == Phase::Collect ? Collect(c) : Stock(c);
}

int RestockTask::Carried(const BotTaskContext& c) const {
    return static_cast<int>(std::count_if(c.stack.collectedItem.begin(), c.stack.collectedItem.end(),
                                          [&](const Ref<Item>& i) { return i && i->itemName == product_; }));
}

TaskState RestockTask::StartStocking(BotTaskContext& c) {
    phase_ = Phase::Stock;
    c.actions.Hold();
    return Carried(c) > 0 ? TaskState::Running : TaskState::Failed;
}

TaskState RestockTask::Collect(BotTaskContext& c) {
    if (collectStart_ < 0) collectStart_ = lastReady_ = c.now;
    const int carried = Carried(c);
    if (carried != lastCarried_) {
        lastCarried_ = carried;
        lastReady_ = c.now;
    }
    if (!machine_ || carried >= want_ || c.stack.IsFull() || c.now - collectStart_ > kCollectLimit)
        return StartStocking(c);
    if (ItemSpawner* slot = NearestReadySlot(c.player)) {
        lastReady_ = c.now;
        if (c.actions.WalkTo(c.scene, c.player, *slot->gameObject(), c.now) == BotActions::Walk::Failed)
            return StartStocking(c);
        return TaskState::Running;
    }
    // Nothing ready: wait where we are; a slot refilled under the player is picked up there.
    c.actions.Hold();
    return c.now - lastReady_ > kRefillWait ? StartStocking(c) : TaskState::Running;
}

TaskState RestockTask::Stock(BotTaskContext& c) {
    FoodPlaceManager* shelf = shelf_.Get();
    if (!shelf) {
        c.actions.Hold();
        return TaskState::Failed;
    }
    const int carried = Carried(c);
    if (carried == 0 || !shelf->HasRoom()) {
        c.actions.Hold();
        return TaskState::Done;
    }
    switch (c.actions.WalkTo(c.scene, c.player, *shelf->gameObject(), c.now)) {
        case BotActions::Walk::Walking: stockSince_ = -1; return TaskState::Running;
        case BotActions::Walk::Failed: return TaskState::Failed;
        case BotActions::Walk::Arrived: break;
    }
    if (stockSince_ < 0 || carried != lastCarried_) {
        stockSince_ = c.now;
        lastCarried_ = carried;
    }
    return c.now - stockSince_ > kStockIdle ? TaskState::Done : TaskState::Running;
}

ItemSpawner* RestockTask::NearestReadySlot(const SceneObject& player) const {
    const ItemSpawnerManager* machine = machine_.Get();
    if (!machine) return nullptr;
    ItemSpawner* best = nullptr;
    float bestDistance = 0;
    for (const Ref<ItemSpawner>& s : machine->Slots()) {
        ItemSpawner* slot = s.Get();
        if (!slot || !slot->isActiveAndEnabled() || !HoldsReady(*slot, product_)) continue;
        const float d = FlatDistance(slot->transform()->position(), player.position());
        if (!best || d < bestDistance) {
            best = slot;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace sf::app
