/*
 * Fills a machine's free slots with randomly drawn products. Start gathers the slots and begins a
 * short real-time wait, while later refills arrive through a delayed call by name. Both paths end
 * in the same Fill routine, which does its work in FillFreeSlots at once and then yields one
 * frame.
 */
#include "production/ItemSpawnerManager.h"

#include "platform/math/Random.h"
#include "production/ItemSpawner.h"

namespace sf {
namespace {
constexpr float kFirstFillRealSeconds = 0.5f;
constexpr float kRefillDelaySeconds = 0.4f;
}  // namespace

void ItemSpawnerManager::Start() {
    isItemSpaceAvailable = true;
    // Emptied first so that entries already in the list are not doubled by the search.
    itemSpawners.clear();
    for (ItemSpawner* slot : gameObject()->GetComponentsInChildren<ItemSpawner>()) itemSpawners.push_back(slot);
    StartCoroutine(FirstFill());
}

// Real time: the first products appear even while the game is paused.
Routine ItemSpawnerManager::FirstFill() {
    co_await WaitForSecondsRealtime(kFirstFillRealSeconds);
    StartCoroutine(Fill());
}

// The string names the Op registered in Describe, so rename the two together.
void ItemSpawnerManager::SpawnAllItems() { Invoke("SpawnInvoke", kRefillDelaySeconds); }

void ItemSpawnerManager::SpawnInvoke() { StartCoroutine(Fill()); }

Routine ItemSpawnerManager::Fill() {
    FillFreeSlots();
    co_await NextFrame();
}

void ItemSpawnerManager::FillFreeSlots() {
    // A machine without templates has nothing to make.
    if (itemPrefabs.empty()) return;
    const int templates = static_cast<int>(itemPrefabs.size());
    for (const Ref<ItemSpawner>& ref : itemSpawners) {
        ItemSpawner* slot = ref.Get();
        if (!slot || !slot->isItemSpaceAvailable) continue;
        // With three templates the draw must give 0, 1 or 2, so the upper bound has to be
        // exclusive.
        slot->item = itemPrefabs[static_cast<size_t>(world().random.Range(0, templates))];
        slot->SpawnFood();
        // Cleared only once a slot gets a product; a fill that finds no free slot leaves the flag
        // as it was.
        isItemSpaceAvailable = false;
    }
}

void ItemSpawnerManager::Describe(TypeBuilder<ItemSpawnerManager>& t) {
    t.Name("ItemSpawnerManager")
        .Field("isItemSpaceAvailable", &ItemSpawnerManager::isItemSpaceAvailable)
        .Field("itemPrefabs", &ItemSpawnerManager::itemPrefabs)
        .Field("itemSpawners", &ItemSpawnerManager::itemSpawners);
    t.Op("SpawnAllItems", &ItemSpawnerManager::SpawnAllItems).Op("SpawnInvoke", &ItemSpawnerManager::SpawnInvoke);
}

}  // namespace sf
