#pragma once
// A production machine: its slots (the active ItemSpawners among its
// descendants, in hierarchy order) are filled with products drawn at random
// from itemPrefabs, 0.5 s of real time after the machine starts and again
// 0.4 s after each SpawnAllItems. A fill draws a fresh product for every
// free slot (so a slot may change product between fills) and leaves
// occupied slots alone. itemPrefabs[0] is also the look of the feeders'
// decorative copies.
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class ItemSpawner;

class ItemSpawnerManager : public Component {
public:
    // A slot became free since the last fill; cleared by every fill that
    // puts a product into a slot.
    bool isItemSpaceAvailable = false;
    std::vector<Prefab> itemPrefabs;  // Item templates

    void Start() override;

    // Asks for a fill 0.4 s from now (the delayed call "SpawnInvoke").
    void SpawnAllItems();
    // Starts the fill routine now.
    void SpawnInvoke();

    const std::vector<Ref<ItemSpawner>>& Slots() const { return itemSpawners; }

    static void Describe(TypeBuilder<ItemSpawnerManager>& t);

private:
    Routine FirstFill();
    Routine Fill();
    void FillFreeSlots();

    std::vector<Ref<ItemSpawner>> itemSpawners;
};

}  // namespace sf
