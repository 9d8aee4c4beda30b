#pragma once
// Hides another object each time this one is shown (a panel that takes the
// place of another, a marker that replaces a hint).
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class HideGameobject : public Component {
  public:
    Ref<SceneObject> targetObject;

    void OnEnable() override;

    static void Describe(TypeBuilder<HideGameobject>& t) {
        t.Name("HideGameobject").Field("targetObject", &HideGameobject::targetObject);
    }
};

}  // namespace sf
