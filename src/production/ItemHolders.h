#pragma once
// The roles of the holders above production that an item reports to when
// it lands with them, so that items need no header of those folders. Each
// is filled by its holder's class in its own folder.
#include "platform/scene/Component.h"

namespace sf {

class Item;

// Takes products into its hand (the customer): told once the item has
// settled there.
class ItemTaker : public Component {
public:
    virtual void ItemInHand(Item& item) = 0;
};

// Packs products at its counter (the billing desk): told when a product it
// sent into its package box has landed.
class PackingDesk : public Component {
public:
    virtual void CollectFoodFromCustomer() = 0;
};

// Owns the trash lying under it (the dressing room): told when a carrier
// takes a piece of it. A mixin, looked for among the trash's ancestors.
class TrashOwner {
public:
    virtual ~TrashOwner() = default;
    virtual void Cleaned() = 0;
};

}  // namespace sf
