#pragma once
// "MAX" over a full carried stack: `label` (an object with a Text3D, a
// child of the carrier) is shown exactly while the stack holds its
// capacity, standing `lift` above the stack's top marker.
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "player/PlayerManager.h"

namespace sf {

class StackMaxLabel : public Component {
public:
    Ref<PlayerManager> stack;
    Ref<SceneObject> label;
    float lift = 0.45f;

    void LateUpdate() override;

    static void Describe(TypeBuilder<StackMaxLabel>& t) {
        t.Name("StackMaxLabel")
            .Field("stack", &StackMaxLabel::stack)
            .Field("label", &StackMaxLabel::label)
            .Field("lift", &StackMaxLabel::lift);
    }
};

}  // namespace sf
