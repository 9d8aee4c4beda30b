/*
 * Fills a shelf place by place: each added item jumps to the top marker, is listed, and the marker
 * then moves to the place matching the new count.
 */
#include "production/FoodPlaceManager.h"

#include "production/Item.h"

namespace sf {

void FoodPlaceManager::Awake() { collectFoodCapacity = static_cast<int>(shelfPos.size()); }

bool FoodPlaceManager::HasRoom() const { return static_cast<int>(collectedItems.size()) < collectFoodCapacity; }

bool FoodPlaceManager::Accepts(const Item& item) const { return item.itemName == shelfFoodName; }

void FoodPlaceManager::AddItem(Item& item) {
    Transform* top = shelfTopTransform.Get();
    if (!top) return;
    // PlaceItem must come first: it detaches the item from its parent, which would undo the
    // SetParent below, and it needs the marker still at this item's place.
    item.PlaceItem(top);
    collectedItems.push_back(&item);
    item.transform()->SetParent(gameObject());
    MoveShelfTopTransform();
}

void FoodPlaceManager::MoveShelfTopTransform() {
    const size_t n = collectedItems.size();
    Transform* top = shelfTopTransform.Get();
    // With three places, the first item moves the marker to shelfPos[1], and the third leaves it
    // at shelfPos[2]. The size test keeps the index valid even if the capacity exceeds the list.
    if (!top || static_cast<int>(n) >= collectFoodCapacity || n >= shelfPos.size()) return;
    if (Transform* place = shelfPos[n].Get()) top->SetPosition(place->position());
}

void FoodPlaceManager::Describe(TypeBuilder<FoodPlaceManager>& t) {
    t.Name("FoodPlaceManager")
        .Field("HelperPos", &FoodPlaceManager::HelperPos)
        .Field("collectFoodCapacity", &FoodPlaceManager::collectFoodCapacity)
        .Field("shelfFoodName", &FoodPlaceManager::shelfFoodName)
        .Field("shelfTopTransform", &FoodPlaceManager::shelfTopTransform)
        .Field("collectedItems", &FoodPlaceManager::collectedItems)
        .Field("shelfPos", &FoodPlaceManager::shelfPos);
    t.Op("MoveShelfTopTransform", &FoodPlaceManager::MoveShelfTopTransform);
}

}  // namespace sf
