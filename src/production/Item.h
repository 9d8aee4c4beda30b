#pragma once
// One product, or one piece of trash, travelling between holders: a machine
// slot, a carrier's stack, a shelf, a customer's hand, the billing desk's
// package box or a trash bin. The item owns its pickup (when a carrier's
// zone enters its trigger zone) and one motion per destination, each a
// single jump arc with a completion step; the holders decide when to call
// them. Starting a motion does not stop a tween still running on the item.
//
// Pickup, in order:
//   tutorial  the first touch of any item by an object tagged "Player" sets
//             "IsPickedFirstItemFromIsle" and raises a_OnUpdateTutorial;
//   once      an item that was picked up (or sent to a customer) is never
//             taken again;
//   carrier   an object with the ItemCarrier role: a carried stack (the
//             player, a helper: capacity and the helper's item name decide)
//             or a cleaner (no test);
//   source    trash tells its owner (a TrashOwner among its ancestors, the
//             dressing room) it is cleaned and takes its own entry off the
//             trash list; a product frees or refills its machine slot
//             (cleaners leave slots alone);
//   feedback  the carrier's own (the player: a 30 ms vibration and
//             "ItemCollect");
//   motion    child of the carrier, jump to its stack marker, which rises
//             by itemCollectPlayerYVal at once.
#include <string>

#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "production/ItemHolders.h"

namespace sf {

class ItemCarrier;

class Item : public Component {
public:
    // ---- scene fields ----
    std::string itemName;  // matched by exact, case-sensitive equality
    bool isGarbageItem = false;
    // Taking it frees the slot for the machine's next fill (true) or puts
    // an identical product into the slot at once (false).
    bool notSpawnAuto = false;
    float speed = 0;      // seconds of the jump onto a stack
    float jumpPower = 0;  // height of that jump
    float itemCollectPlayerYVal = 0.5f;  // height this item adds to a stack

    // The billing desk of the customer holding the item, told when the
    // item lands in its box.
    Ref<PackingDesk> _BillingDesk;

    void OnTriggerEnter(Collider* other) override;

    // From a carrier's stack onto a shelf place: detached, one jump of
    // power 3 in 0.6 s, turned like the place at once; the stack marker
    // drops by this item's step at once. The caller parents it to the
    // shelf and lists it there.
    void PlaceItem(Transform* targetPos);

    // From a shelf into a customer's hand (power 3, 0.6 s). On landing the
    // item sits exactly in the hand (identity local rotation) and tells the
    // customer's ItemInHand (which gives it the customer's desk as its
    // _BillingDesk and calls FoodColected()).
    void GotoCustomer(Transform* target, ItemTaker* customer);

    // From the hand into the package box: shrinks to 0.7 (0.4 s, linear)
    // and straightens (0.4 s) while it jumps (power 3, 0.6 s); on landing
    // it calls CollectFoodFromCustomer() of its _BillingDesk.
    void GotoBillingCounterBox(Transform* target);

    // Into a trash bin (power 3, 0.6 s); the item is destroyed on landing.
    void GotoTrashBin(Transform* target);

    // Ends a pickup motion still under way because the stack is rebuilt
    // under it: the item takes its final stack rotation at once; the caller
    // puts it in its new place.
    void StopStackJump();

    // Whether a carrier may still take it.
    bool CanBePickedUp() const { return goToPlayer; }

    static void Describe(TypeBuilder<Item>& t);

private:
    void NoteFirstTouch(const SceneObject& toucher);
    void PickUp(ItemCarrier& carrier, SceneObject& carrierObject);
    void LeaveSlot();
    void LeaveTrashSpot();
    void JumpOntoStack(Transform& marker);

    bool goToPlayer = true;        // still pickable
    Ref<Transform> itemCollectPos; // the marker of the stack it was put on
};

}  // namespace sf
