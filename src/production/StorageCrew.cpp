/*
 * Decides when the crew sets out and reacts to what it touches on the way. While canMove holds, a
 * SetOut routine searches the scene's machines for free room, starts the WaypointManager on the
 * same object and clears canMove; the WaypointManager sets it again at the end of the round.
 * Trigger contacts lead to Refill for machines and PassDoor for the shutter door.
 */
#include "production/StorageCrew.h"

#include <vector>

#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"
#include "production/ItemSpawnerManager.h"
#include "production/ProductThrow.h"
#include "production/WaypointManager.h"

namespace sf {

// A routine a frame: each looks at one machine a frame, so a scene with
// many machines spreads its looks over several frames.
void StorageCrew::Update() {
    StartCoroutine(SetOut());
}

Routine StorageCrew::SetOut() {
    if (!canMove) {
        co_await NextFrame();
        co_return;
    }
    // Kept as Refs because the loop yields a frame after each machine, and one may be destroyed in
    // the meantime.
    std::vector<Ref<ItemSpawnerManager>> machines;
    for (ItemSpawnerManager* m : gameObject()->scene()->FindObjectsOfType<ItemSpawnerManager>())
        machines.emplace_back(m);
    for (const Ref<ItemSpawnerManager>& ref : machines) {
        ItemSpawnerManager* machine = ref.Get();
        if (machine && machine->isItemSpaceAvailable) {
            if (WaypointManager* walker = gameObject()->GetComponent<WaypointManager>())
                walker->StartMove();
            // Routines begun after this return at the check above, while those already under way
            // go through the rest of their lists.
            canMove = false;
        }
        co_await NextFrame();
    }
}

void StorageCrew::OnTriggerEnter(Collider* other) {
    SceneObject* touched = other ? other->gameObject() : nullptr;
    if (!touched) return;
    if (ItemSpawnerManager* machine = touched->GetComponent<ItemSpawnerManager>()) Refill(*machine);
    if (touched->CompareTag("StorageShutterDoor")) PassDoor(*touched);
}

void StorageCrew::Refill(ItemSpawnerManager& machine) {
    itemSpawnerManager = &machine;
    if (!machine.isItemSpaceAvailable) return;
    // Asked for before the spawn point is checked, so the machine is refilled even when there is
    // nowhere to throw from.
    machine.SpawnAllItems();
    const Transform* from = itemSpawnPoint.Get();
    if (!from) return;
    for (int i = 0; i < kProductsPerRefill; ++i) ThrowProductInto(*this, machine, from->position());
}

void StorageCrew::PassDoor(SceneObject& door) {
    myBool = !myBool;
    Animator* anim = door.GetComponent<Animator>();
    // The animator may sit on the door or below it. If there is none, myBool has still flipped, so
    // it keeps counting passes.
    if (!anim) anim = door.GetComponentInChildren<Animator>();
    if (anim) anim->SetBool("Open", myBool);
}

void StorageCrew::Describe(TypeBuilder<StorageCrew>& t) {
    t.Name("StorageCrew")
        .Field("canMove", &StorageCrew::canMove)
        .Field("itemSpawnPoint", &StorageCrew::itemSpawnPoint)
        .Field("myBool", &StorageCrew::myBool);
}

}  // namespace sf
