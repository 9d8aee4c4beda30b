/*
 * Puts products on a shelf on a repeating timer, without any carrier. Each Restock creates one
 * copy, checks that the shelf accepts it, sends it jumping to the shelf's current top place, lists
 * it there and moves that place on for the next one.
 */
#include "production/ShelfRestocker.h"

#include "platform/math/Quat.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "production/FoodPlaceManager.h"
#include "production/Item.h"

namespace sf {

void ShelfRestocker::Start() {
    // With 1.5 the first product comes after 1.5 s and the next at 3 s; an interval of zero or
    // less starts no timer.
    if (interval > 0) InvokeRepeating("Restock", interval, interval);
}

void ShelfRestocker::Restock() {
    FoodPlaceManager* shelf = _shelf.Get();
    if (!shelf || !itemPrefab || !shelf->HasRoom()) return;
    const Transform* from = t_spawnPoint ? t_spawnPoint.Get() : transform();
    SceneObject* o =
        Instantiate(itemPrefab, *gameObject()->scene(), from->position(), Quat::Identity());
    Item* item = o ? o->GetComponent<Item>() : nullptr;
    // Accepts needs an actual Item, so the copy is made first and destroyed again when it is
    // refused.
    if (!item || !shelf->Accepts(*item)) {
        if (o) Destroy(o);
        return;
    }
    // Not through a carrier's placing, which counts for the first shop's
    // tutorial: the same jump onto the next place, and the shelf lists it.
    Transform* place = shelf->shelfTopTransform.Get();
    if (!place) {
        Destroy(o);
        return;
    }
    // The place is read before MoveShelfTopTransform runs below; the other way round this product
    // would take the next one's place.
    Tweens::Jump(o, place->position(), kJumpPower, 1, kJumpSeconds);
    o->SetRotation(place->rotation());
    shelf->collectedItems.push_back(item);
    o->SetParent(shelf->gameObject());
    shelf->MoveShelfTopTransform();
}

void ShelfRestocker::Describe(TypeBuilder<ShelfRestocker>& t) {
    t.Name("ShelfRestocker")
        .Field("_shelf", &ShelfRestocker::_shelf)
        .Field("itemPrefab", &ShelfRestocker::itemPrefab)
        .Field("t_spawnPoint", &ShelfRestocker::t_spawnPoint)
        .Field("interval", &ShelfRestocker::interval);
    t.Op("Restock", &ShelfRestocker::Restock);
}

}  // namespace sf
