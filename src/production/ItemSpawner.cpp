/*
 * Makes products from a template and tracks whether the slot is occupied. When a product is taken,
 * Item::LeaveSlot either has the slot make another at once or has it report itself empty, which
 * passes the refill on to the machine above it.
 */
#include "production/ItemSpawner.h"

#include "platform/scene/Scene.h"
#include "production/ItemSpawnerManager.h"
#include "production/SpawnStoreItems.h"
#include "state/SharedState.h"

namespace sf {

void ItemSpawner::Start() { isItemSpaceAvailable = true; }

void ItemSpawner::SpawnFood() {
    if (!item) return;
    Transform* slot = transform();
    SceneObject* product = Instantiate(item, *slot->scene(), slot->position(), slot->rotation(), slot);
    if (!product) return;  // logged by Instantiate
    // Overwritten without a test for an empty slot, because Item::LeaveSlot calls this while
    // itemObj still refers to the product just taken.
    itemObj = product;
    isItemSpaceAvailable = false;
}

void ItemSpawner::ReadyToSpawn() {
    itemObj = nullptr;
    isItemSpaceAvailable = true;
    ItemSpawnerManager* machine = transform()->GetComponentInParent<ItemSpawnerManager>();
    if (!machine) return;
    // Both flags are set before the event and the fill, so whoever reacts to them already sees the
    // free slot.
    machine->isItemSpaceAvailable = true;
    Shared(*this).SpawnStoreItems.a_OnDirectFill.Raise(machine);
    machine->SpawnAllItems();
}

std::string ItemSpawner::ItemName() const {
    if (!item || !item->root.is_object()) return "";
    auto components = item->root.find("components");
    if (components == item->root.end() || !components->is_array()) return "";
    for (const Json& c : *components) {
        // Read from the template's JSON, so no product has to be created; the first component of
        // type "Item" decides, even if it has no name.
        if (!c.is_object() || c.value("type", Json()) != "Item") continue;
        auto name = c.find("itemName");
        return name != c.end() && name->is_string() ? name->get<std::string>() : "";
    }
    return "";
}

void ItemSpawner::Describe(TypeBuilder<ItemSpawner>& t) {
    t.Name("ItemSpawner")
        .Field("item", &ItemSpawner::item)
        .Field("itemObj", &ItemSpawner::itemObj)
        .Field("isItemSpaceAvailable", &ItemSpawner::isItemSpaceAvailable);
    t.Op("SpawnFood", &ItemSpawner::SpawnFood).Op("ReadyToSpawn", &ItemSpawner::ReadyToSpawn);
}

}  // namespace sf
