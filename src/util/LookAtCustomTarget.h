#pragma once
// An object that keeps facing the object set in the scene, every frame.
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class LookAtCustomTarget : public Component {
  public:
    Ref<SceneObject> t_target;

    void Update() override;

    static void Describe(TypeBuilder<LookAtCustomTarget>& t) {
        t.Name("LookAtCustomTarget").Field("t_target", &LookAtCustomTarget::t_target);
    }
};

}  // namespace sf
