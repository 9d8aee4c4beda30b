#pragma once
// A shelf of one product: accepts items whose itemName equals shelfFoodName
// into the places shelfPos, in order, up to as many as it has places.
// shelfTopTransform marks where the next product goes; it starts at the
// first place and follows the count (MoveShelfTopTransform). Carriers add
// from their stacks, customers take from the top (the last of
// collectedItems), so products leave in the reverse order of arrival.
// The shelf's trigger zone (tag "Shelf") is on the same object.
#include <string>
#include <vector>

#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class Item;

class FoodPlaceManager : public Component {
public:
    Ref<Transform> HelperPos;             // where a helper stands to stock it
    int collectFoodCapacity = 0;          // set when created: shelfPos.size()
    std::string shelfFoodName;            // the one itemName accepted
    Ref<Transform> shelfTopTransform;     // where the next product jumps to
    std::vector<Ref<Item>> collectedItems;  // in arrival order; the last is the top
    std::vector<Ref<Transform>> shelfPos;   // the places, in fill order

    void Awake() override;

    // Room for one more product.
    bool HasRoom() const;
    // The product this shelf takes (by name; room is asked separately).
    bool Accepts(const Item& item) const;

    // A carrier puts `item` on the shelf: it jumps to the top place, joins
    // collectedItems as a child of the shelf and the top place moves on.
    // The carrier checks HasRoom and Accepts first and removes the item from
    // its own stack. Nothing happens without a top place (bad scene data).
    void AddItem(Item& item);

    // Puts shelfTopTransform at shelfPos[count] while the shelf has room;
    // a full shelf leaves it where it is.
    void MoveShelfTopTransform();

    static void Describe(TypeBuilder<FoodPlaceManager>& t);
};

}  // namespace sf
