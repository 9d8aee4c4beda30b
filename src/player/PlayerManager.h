#pragma once
// A carrier's stack (the player's, and every helper's): the carried items
// in front of the carrier, bottom first, as children of the carrier, with a
// marker transform (itemCollectPos, a child of the carrier) where the next
// item goes. The marker starts at initialItemCollectPos (its local position
// when started) and rises by each item's itemCollectPlayerYVal.
//
// The stack is the ItemCarrier of the player and of every helper: items put
// themselves on it (Item's pickup, through CanTake); takers remove them and
// then Restack. Entering a zone tagged "TrashBin" or "StorageTrashBin"
// throws the whole stack into that bin, one "ItemPlace" per item. Every
// frame the animation flag of the current mode ("Carry" walking,
// "SkateCarry" on the skateboard; a helper always walks) follows whether
// the stack holds anything; the other mode's flag keeps its value.
// The stack is not saved; capacity is restored by the upgrade code.
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "production/Item.h"
#include "production/ItemCarrier.h"

namespace sf {

class FoodPlaceManager;

class PlayerManager : public Component, public ItemCarrier {
public:
    std::vector<Ref<Item>> collectedItem;  // bottom first; the last is the top
    int maxItemPlayerCarry = 0;            // full when collectedItem holds this many
    int minimumItemPlayerCarry = 0;        // the capacity before any upgrade
    Vec3 initialItemCollectPos;            // marker's local position when started
    Ref<Transform> itemCollectPos;         // the stack marker
    std::string currentItemName;           // helpers: the only item name they take
    Ref<Animator> anim;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider* other) override;

    // ---- as a carrier ----
    Kind CarrierKind() const override { return Kind::Stack; }
    // The capacity rule of the pickup: room on the stack and, for a helper
    // (a carrier with a "Helper" component), the helper's item name.
    bool CanTake(const Item& item) const override;
    std::vector<Ref<Item>>& CarriedItems() override { return collectedItem; }
    Transform* CarryMarker() const override { return itemCollectPos.Get(); }
    // The player's pickup (a carrier with a PlayerController): a 30 ms
    // vibration and "ItemCollect". Helpers take silently.
    void ItemTaken() override;

    bool IsFull() const;
    bool IsHelper() const;

    // Closes the gaps left by removed items at once: the marker goes back to
    // the bottom and each item, bottom first, is put at the marker, which
    // rises by the item's step. A pickup jump still under way ends at once
    // in the item's new place (its tween would otherwise carry it to the
    // place it was heading for before the gap closed).
    void Restack();

    // Puts the topmost carried item the shelf accepts onto it (one per
    // physics step, so the caller restacks); null when none matches or the
    // shelf has no places.
    Item* PlaceOneOn(FoodPlaceManager& shelf);

    // Throws every carried item, top first, into `bin` (one "ItemPlace"
    // each) and puts the marker back at the bottom.
    void EmptyIntoTrashBin(Transform* bin);

    static void Describe(TypeBuilder<PlayerManager>& t);

private:
    void SetAnimation();
    void DropDeadItems();
};

}  // namespace sf
