#pragma once
// The feeder that refills production machines: when a slot of a machine
// becomes free (a_OnDirectFill) it throws three decorative copies of the
// machine's first product from itemSpawnPoint into the machine, 0.1 s,
// 0.18 s and 0.26 s after the request. Requests that arrive while a throw
// sequence runs are ignored; the next is accepted 0.34 s after one began.
// Every enabled feeder reacts to every machine.
#include "platform/engine/EventSlot.h"
#include "platform/engine/Routine.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class ItemSpawnerManager;

class SpawnStoreItems : public Component {
public:
    static constexpr int kCopiesPerThrow = 3;

    // Throws copies when Shared(*this).SpawnStoreItems.a_OnDirectFill says a
    // slot of a machine became free.

    Ref<Transform> itemSpawnPoint;  // where the copies start

    void OnEnable() override;
    void OnDisable() override;

    // Starts a throw sequence towards the machine if it has free room and
    // no sequence is running.
    void DirectFill(ItemSpawnerManager* _spawnerManager);

    static void Describe(TypeBuilder<SpawnStoreItems>& t);

private:
    Routine Throw(Ref<ItemSpawnerManager> machine);
    void ThrowCopy(ItemSpawnerManager& machine);

    bool spawnOnce = false;  // a throw sequence is running
};

}  // namespace sf
