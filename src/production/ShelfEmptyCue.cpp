/*
 * Checks the shelf's product list each frame and switches the cue only when its active state
 * disagrees.
 */
#include "production/ShelfEmptyCue.h"

#include <algorithm>

#include "production/FoodPlaceManager.h"
#include "production/Item.h"

namespace sf {

void ShelfEmptyCue::Update() {
    const FoodPlaceManager* s = shelf.Get();
    SceneObject* shown = cue.Get();
    if (!s || !shown) return;
    // Refs whose item is gone count as no product, so a list of nothing but those is empty too.
    const bool empty = std::none_of(s->collectedItems.begin(), s->collectedItems.end(),
                                    [](const Ref<Item>& item) { return static_cast<bool>(item); });
    if (shown->activeSelf() != empty) shown->SetActive(empty);
}

}  // namespace sf
