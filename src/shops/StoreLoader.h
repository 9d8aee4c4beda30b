#pragma once
// A trigger zone that opens the shop panel (its buttons lead to the shops)
// while the player stands in it.
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class StoreLoader : public Component {
  public:
    Ref<SceneObject> panel_store;  // set in the scene

    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;

    static void Describe(TypeBuilder<StoreLoader>& t) {
        t.Name("StoreLoader").Field("panel_store", &StoreLoader::panel_store);
    }
};

}  // namespace sf
