#pragma once
// Shows a notice when an animation trigger fires: the controller only
// holds its parameters, so this is what makes a trigger such as "Toast"
// visible. Each frame a pending `trigger` on `anim` is consumed and
// `notice` is shown (again); the notice hides itself (AutoClose).
#include <string>

#include "platform/anim/Animator.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class TriggerNotice : public Component {
  public:
    Ref<Animator> anim;
    std::string trigger;
    Ref<SceneObject> notice;

    void Update() override;

    static void Describe(TypeBuilder<TriggerNotice>& t) {
        t.Name("TriggerNotice")
            .Field("anim", &TriggerNotice::anim)
            .Field("trigger", &TriggerNotice::trigger)
            .Field("notice", &TriggerNotice::notice);
    }
};

}  // namespace sf
