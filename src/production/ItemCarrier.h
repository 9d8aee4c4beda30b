#pragma once
// A carrier that keeps its own carried list instead of a PlayerManager
// stack: the cleaner. A component implements it next to Component
//   class Cleaner : public Component, public ItemCarrier { ... };
// and every product or piece of trash its zone (tagged "Cleaner") touches
// jumps onto it with no capacity or name test.
#include <vector>

#include "platform/scene/Handle.h"

namespace sf {

class Item;
class SceneObject;
using Transform = SceneObject;

class ItemCarrier {
public:
    virtual ~ItemCarrier() = default;

    // The carried items, bottom first; the item appends itself.
    virtual std::vector<Ref<Item>>& CarriedItems() = 0;
    // Where the next item goes (a child of the carrier); it rises with each
    // item taken. Null: the carrier takes nothing.
    virtual Transform* CarryMarker() const = 0;
};

}  // namespace sf
