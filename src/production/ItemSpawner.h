#pragma once
// One slot of a production machine (a descendant of its ItemSpawnerManager):
// holds at most one pickable product, made from `item`, which the machine
// chooses at each fill. Empty (isItemSpaceAvailable) or holding itemObj.
#include <string>

#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class ItemSpawnerManager;

class ItemSpawner : public Component {
public:
    Prefab item;                       // an Item template: the product this slot makes
    Ref<SceneObject> itemObj;          // the product waiting in the slot, or null
    bool isItemSpaceAvailable = true;  // empty, may be filled

    void Start() override;

    // A new copy of `item` in the slot now, at its position and rotation, as
    // its child. Without a template the slot stays as it is.
    void SpawnFood();
    // The product was taken and the machine refills the slot: the slot is
    // free, the machine is told (its flag, a_OnDirectFill for the feeders)
    // and fills again in 0.4 s.
    void ReadyToSpawn();

    // The itemName of the `item` template ("" without one), for carriers
    // that look for a slot making a given product.
    std::string ItemName() const;

    static void Describe(TypeBuilder<ItemSpawner>& t);
};

}  // namespace sf
