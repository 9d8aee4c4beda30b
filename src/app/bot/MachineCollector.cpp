/*
 * Steers the player towards filled slots and judges progress by the stack's count alone; nothing
 * here takes an item itself. Each Step first notes a change in that count, then checks the reasons
 * to stop, then walks or waits. The nearest slot is chosen anew each frame, so a slot emptied on
 * the way is simply dropped.
 */
#include "app/bot/MachineCollector.h"

#include <algorithm>

#include "app/bot/BotWorld.h"
#include "platform/scene/SceneObject.h"
#include "player/PlayerManager.h"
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

MachineCollector::MachineCollector(ItemSpawnerManager* machine, std::string product, int want)
    : machine_(machine), product_(std::move(product)), want_(want) {}

int MachineCollector::Carried(const BotTaskContext& c) const {
    return static_cast<int>(
        std::count_if(c.stack.collectedItem.begin(), c.stack.collectedItem.end(),
                      [&](const Ref<Item>& i) { return i && i->itemName == product_; }));
}

bool MachineCollector::Over(BotTaskContext& c) {
    c.actions.Hold();
    return false;
}

bool MachineCollector::Step(BotTaskContext& c) {
    // Both clocks start at the first Step, not at construction, so time spent before collecting is
    // not counted.
    if (start_ < 0) start_ = lastReady_ = c.now;
    const int carried = Carried(c);
    // A changed count restarts the refill wait, as a pickup may have emptied the last ready slot.
    if (carried != lastCarried_) {
        lastCarried_ = carried;
        lastReady_ = c.now;
    }
    if (!machine_ || carried >= want_ || c.stack.IsFull() || c.now - start_ > kCollectLimit)
        return Over(c);
    if (ItemSpawner* slot = NearestReadySlot(c.player)) {
        lastReady_ = c.now;
        if (c.actions.WalkTo(c.scene, c.player, *slot->gameObject(), c.now) ==
            BotActions::Walk::Failed)
            return Over(c);
        return true;
    }
    // Nothing ready: wait where we are; a slot refilled under the player is picked up there.
    c.actions.Hold();
    // Last ready at 10.0, it still waits at 11.5 and is over at 11.6.
    return c.now - lastReady_ <= kRefillWait || Over(c);
}

ItemSpawner* MachineCollector::NearestReadySlot(const SceneObject& player) const {
    const ItemSpawnerManager* machine = machine_.Get();
    if (!machine) return nullptr;
    ItemSpawner* best = nullptr;
    float bestDistance = 0;
    for (const Ref<ItemSpawner>& s : machine->Slots()) {
        ItemSpawner* slot = s.Get();
        if (!slot || !slot->isActiveAndEnabled() || !HoldsReady(*slot, product_)) continue;
        const float d = FlatDistance(slot->transform()->position(), player.position());
        // Only a strictly nearer slot replaces the best, so on a tie the earlier one stays.
        if (!best || d < bestDistance) {
            best = slot;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace sf::app
