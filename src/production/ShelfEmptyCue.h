#pragma once
// An empty shelf says so: `cue` (a child of the shelf) shows exactly while
// `shelf` holds no product, and hides as soon as one is put on it.
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "production/FoodPlaceManager.h"

namespace sf {

class ShelfEmptyCue : public Component {
public:
    Ref<FoodPlaceManager> shelf;
    Ref<SceneObject> cue;

    void Update() override;

    static void Describe(TypeBuilder<ShelfEmptyCue>& t) {
        t.Name("ShelfEmptyCue").Field("shelf", &ShelfEmptyCue::shelf).Field("cue", &ShelfEmptyCue::cue);
    }
};

}  // namespace sf
