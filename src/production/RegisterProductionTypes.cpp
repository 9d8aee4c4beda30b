/*
 * Hands the production components to the type registry, one Add for each type.
 */
#include "production/RegisterProductionTypes.h"

#include "platform/scene/TypeRegistry.h"
#include "production/FoodPlaceManager.h"
#include "production/Item.h"
#include "production/ItemSpawner.h"
#include "production/ItemSpawnerManager.h"
#include "production/ShelfEmptyCue.h"
#include "production/ShelfRestocker.h"
#include "production/SpawnStoreItems.h"
#include "production/StorageCrew.h"
#include "production/WaypointManager.h"

namespace sf {

// A new production component needs its own Add here. ProductThrow has no entry because it is a
// free function and not a component.
void RegisterProductionTypes() {
    TypeRegistry::Add<Item>();
    TypeRegistry::Add<ItemSpawner>();
    TypeRegistry::Add<ItemSpawnerManager>();
    TypeRegistry::Add<SpawnStoreItems>();
    TypeRegistry::Add<FoodPlaceManager>();
    TypeRegistry::Add<ShelfEmptyCue>();
    TypeRegistry::Add<WaypointManager>();
    TypeRegistry::Add<StorageCrew>();
    TypeRegistry::Add<ShelfRestocker>();
}

}  // namespace sf
