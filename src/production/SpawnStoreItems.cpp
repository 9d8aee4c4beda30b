/*
 * Turns refill requests into short bursts of decorative throws. The event subscription lives from
 * OnEnable to OnDisable and leads to DirectFill, which starts one Throw routine at a time.
 * spawnOnce is the lock between them: DirectFill sets it, and either the end of the routine or
 * OnDisable releases it.
 */
#include "production/SpawnStoreItems.h"

#include "production/ItemSpawnerManager.h"
#include "production/ProductThrow.h"
#include "state/CustomHelper.h"
#include "state/SharedState.h"

namespace sf {
namespace {
constexpr float kFirstThrowDelay = 0.1f;
constexpr float kThrowInterval = 0.08f;
}  // namespace

void SpawnStoreItems::OnEnable() {
    Shared(*this).SpawnStoreItems.a_OnDirectFill.Subscribe(
        this, [this](ItemSpawnerManager* machine) { DirectFill(machine); });
}

void SpawnStoreItems::OnDisable() {
    Shared(*this).SpawnStoreItems.a_OnDirectFill.Unsubscribe(this);
    // Deactivation stops the throw routine; without this the feeder would
    // ignore every later request.
    spawnOnce = false;
}

void SpawnStoreItems::DirectFill(ItemSpawnerManager* _spawnerManager) {
    if (!_spawnerManager || !_spawnerManager->isItemSpaceAvailable || spawnOnce) return;
    spawnOnce = true;
    StartCoroutine(Throw(_spawnerManager));
}

// The machine is held as a Ref because it may be destroyed between two throws; the loop then keeps
// its timing and throws nothing.
Routine SpawnStoreItems::Throw(Ref<ItemSpawnerManager> machine) {
    co_await Shared(*this).CustomHelper.GetWait(kFirstThrowDelay);
    for (int i = 0; i < kCopiesPerThrow; ++i) {
        if (ItemSpawnerManager* m = machine.Get()) ThrowCopy(*m);
        // This wait follows the last copy too, which keeps the feeder locked for another 0.08 s.
        co_await Shared(*this).CustomHelper.GetWait(kThrowInterval);
    }
    spawnOnce = false;
}

void SpawnStoreItems::ThrowCopy(ItemSpawnerManager& machine) {
    // Without a spawn point the sequence still runs its full length but shows nothing.
    if (Transform* from = itemSpawnPoint.Get()) ThrowProductInto(*this, machine, from->position());
}

void SpawnStoreItems::Describe(TypeBuilder<SpawnStoreItems>& t) {
    t.Name("SpawnStoreItems")
        .Field("itemSpawnPoint", &SpawnStoreItems::itemSpawnPoint)
        .Field("spawnOnce", &SpawnStoreItems::spawnOnce);
}

}  // namespace sf
