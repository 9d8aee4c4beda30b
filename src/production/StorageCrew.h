#pragma once
// The storage crew's decisions: while it waits at the start of its route
// (canMove), it sets out as soon as any machine of the scene has a free
// slot; on its way, every machine it touches that has free slots is
// refilled (SpawnAllItems) with a show of five products thrown from
// itemSpawnPoint, and every pass through the shutter door (tag
// "StorageShutterDoor") flips the door's "Open" flag: open on the first
// pass, closed on the next. The walking is the WaypointManager's on the
// same object.
#include "platform/engine/Routine.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class ItemSpawnerManager;

class StorageCrew : public Component {
  public:
    static constexpr int kProductsPerRefill = 5;

    bool canMove = true;            // waiting at the start of the route, free to set out
    Ref<Transform> itemSpawnPoint;  // where the thrown products start

    void Update() override;
    void OnTriggerEnter(Collider* other) override;

    static void Describe(TypeBuilder<StorageCrew>& t);

  private:
    Routine SetOut();
    void Refill(ItemSpawnerManager& machine);
    void PassDoor(SceneObject& door);

    Ref<ItemSpawnerManager> itemSpawnerManager;  // the machine touched last
    bool myBool = false;                         // the open state last given to the door
};

}  // namespace sf
