#include "player/PlayerManager.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "player/PlayerController.h"
#include "production/FoodPlaceManager.h"
#include "state/AudioManager.h"
#include "state/EnumHandler.h"
#include "state/SharedState.h"
#include "state/HapticPulse.h"

namespace sf {

void PlayerManager::Start() {
    if (Transform* marker = itemCollectPos.Get()) initialItemCollectPos = marker->localPosition();
}

void PlayerManager::Update() { SetAnimation(); }

// The flag of the mode the carrier is in follows the stack; the other
// mode's flag keeps its value until that mode comes back. The skateboard
// is the player's (the carrier that moves by a PlayerController): every
// helper, of the shelves or the drive-thru, always walks.
void PlayerManager::SetAnimation() {
    Animator* animator = anim.Get();
    if (!animator) return;
    const bool skating = Shared(*this).EnumHandler._playerState != PlayerState::Idle &&
                         gameObject()->GetComponent<PlayerController>() != nullptr;
    const char* flag = skating ? "SkateCarry" : "Carry";
    const bool carrying = !collectedItem.empty();
    if (animator->GetBool(flag) != carrying) animator->SetBool(flag, carrying);
}

void PlayerManager::OnTriggerEnter(Collider* other) {
    SceneObject* zone = other ? other->gameObject() : nullptr;
    if (zone && (zone->CompareTag("TrashBin") || zone->CompareTag("StorageTrashBin"))) EmptyIntoTrashBin(zone);
}

bool PlayerManager::IsHelper() const { return gameObject()->GetComponentByTypeName("Helper") != nullptr; }

bool PlayerManager::IsFull() const { return static_cast<int>(collectedItem.size()) >= maxItemPlayerCarry; }

bool PlayerManager::CanTake(const Item& item) const {
    if (IsFull()) return false;
    return !IsHelper() || item.itemName == currentItemName;
}

void PlayerManager::ItemTaken() {
    if (!gameObject()->GetComponent<PlayerController>()) return;
    HapticPulse(*this);
    AudioManager::PlaySound(*this, "ItemCollect");
}

// Items destroyed by someone else would otherwise hold places and capacity.
void PlayerManager::DropDeadItems() {
    std::erase_if(collectedItem, [](const Ref<Item>& item) { return !item; });
}

void PlayerManager::Restack() {
    Transform* marker = itemCollectPos.Get();
    if (!marker) return;
    DropDeadItems();
    marker->SetLocalPosition(initialItemCollectPos);
    for (const Ref<Item>& ref : collectedItem) {
        Item* item = ref.Get();
        item->StopStackJump();
        item->transform()->SetLocalPosition(marker->localPosition());
        marker->SetLocalPosition(marker->localPosition() + Vec3(0, item->itemCollectPlayerYVal, 0));
    }
}

void PlayerManager::EmptyIntoTrashBin(Transform* bin) {
    DropDeadItems();
    // Taken off the stack before they fly: each item leaves the list as it goes.
    std::vector<Ref<Item>> thrown;
    thrown.swap(collectedItem);
    for (auto it = thrown.rbegin(); it != thrown.rend(); ++it) {
        AudioManager::PlaySound(*this, "ItemPlace");
        (*it)->GotoTrashBin(bin);
    }
    if (Transform* marker = itemCollectPos.Get()) marker->SetLocalPosition(initialItemCollectPos);
}

void PlayerManager::Describe(TypeBuilder<PlayerManager>& t) {
    t.Name("PlayerManager")
        .Field("collectedItem", &PlayerManager::collectedItem)
        .Field("maxItemPlayerCarry", &PlayerManager::maxItemPlayerCarry)
        .Field("minimumItemPlayerCarry", &PlayerManager::minimumItemPlayerCarry)
        .Field("initialItemCollectPos", &PlayerManager::initialItemCollectPos)
        .Field("itemCollectPos", &PlayerManager::itemCollectPos)
        .Field("currentItemName", &PlayerManager::currentItemName)
        .Field("anim", &PlayerManager::anim);
    t.Op("Restack", &PlayerManager::Restack);
}

Item* PlayerManager::PlaceOneOn(FoodPlaceManager& shelf) {
    if (!shelf.shelfTopTransform) return nullptr;  // a shelf without places takes nothing
    for (size_t i = collectedItem.size(); i-- > 0;) {
        Item* item = collectedItem[i].Get();
        if (!item || !shelf.Accepts(*item)) continue;
        shelf.AddItem(*item);
        collectedItem.erase(collectedItem.begin() + static_cast<std::ptrdiff_t>(i));
        return item;
    }
    return nullptr;
}

}  // namespace sf
