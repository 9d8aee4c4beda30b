#pragma once
// The role of whatever may carry items: a carried stack (PlayerManager, for
// the player and every helper) or a cleaner. A component fills it next to
// Component
//   class Cleaner : public Component, public ItemCarrier { ... };
// and every product or piece of trash its zone touches jumps onto it if the
// carrier takes it. Items know their carriers only through this role.
#include <vector>

#include "platform/scene/Handle.h"

namespace sf {

class Item;
class SceneObject;
using Transform = SceneObject;

class ItemCarrier {
public:
    // How the carrier takes an item from where it lay:
    //   Stack    a product's machine slot refills or frees
    //   Cleaner  slots are left alone
    // Trash leaves the trash list either way (its own entry).
    enum class Kind { Stack, Cleaner };

    virtual ~ItemCarrier() = default;

    virtual Kind CarrierKind() const = 0;
    // Whether it takes this item now (room on the stack, a helper's item
    // name); a cleaner takes anything.
    virtual bool CanTake(const Item& item) const = 0;
    // The carried items, bottom first; the item appends itself.
    virtual std::vector<Ref<Item>>& CarriedItems() = 0;
    // Where the next item goes (a child of the carrier); it rises with each
    // item taken. Null: the carrier takes nothing.
    virtual Transform* CarryMarker() const = 0;
    // The item has left its source and is about to join the carrier: the
    // place for the carrier's own feedback.
    virtual void ItemTaken() {}
};

}  // namespace sf
