#include "production/SpawnStoreItems.h"

#include "platform/math/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "production/Item.h"
#include "production/ItemSpawnerManager.h"
#include "state/CustomHelper.h"
#include "state/SharedState.h"

namespace sf {
namespace {
constexpr float kFirstThrowDelay = 0.1f;
constexpr float kThrowInterval = 0.08f;
constexpr float kThrowJumpPower = 4;
constexpr float kMinFlightSeconds = 0.4f;
constexpr float kMaxFlightSeconds = 0.9f;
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

Routine SpawnStoreItems::Throw(Ref<ItemSpawnerManager> machine) {
    co_await Shared(*this).CustomHelper.GetWait(kFirstThrowDelay);
    for (int i = 0; i < kCopiesPerThrow; ++i) {
        if (ItemSpawnerManager* m = machine.Get()) ThrowCopy(*m);
        co_await Shared(*this).CustomHelper.GetWait(kThrowInterval);
    }
    spawnOnce = false;
}

// A look-alike of the machine's first product that nothing can pick up or
// touch, destroyed when it lands in the machine.
void SpawnStoreItems::ThrowCopy(ItemSpawnerManager& machine) {
    Transform* from = itemSpawnPoint.Get();
    if (!from || machine.itemPrefabs.empty()) return;
    SceneObject* copy = Instantiate(machine.itemPrefabs[0], *gameObject()->scene(),
                                    from->position(), Quat::Identity());
    if (!copy) return;
    copy->SetTag("Untagged");
    if (Item* item = copy->GetComponent<Item>()) Destroy(item);
    if (BoxCollider* box = copy->GetComponent<BoxCollider>()) {
        box->SetEnabled(false);  // out of the physics world now, not at frame end
        Destroy(box);
    }
    const float flight = world().random.Range(kMinFlightSeconds, kMaxFlightSeconds);
    Tweens::Jump(copy, machine.transform()->position(), kThrowJumpPower, 1, flight)
        ->OnComplete([copyRef = Ref<SceneObject>(copy)] {
            if (SceneObject* c = copyRef.Get()) Destroy(c);
        });
}

void SpawnStoreItems::Describe(TypeBuilder<SpawnStoreItems>& t) {
    t.Name("SpawnStoreItems")
        .Field("itemSpawnPoint", &SpawnStoreItems::itemSpawnPoint)
        .Field("spawnOnce", &SpawnStoreItems::spawnOnce);
}

}  // namespace sf
