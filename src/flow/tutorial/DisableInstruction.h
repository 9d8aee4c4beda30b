#pragma once
// A zone that hides the tutorial's instruction panel when the player enters
// it (no effect without a sequence manager listening).
#include "platform/scene/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class DisableInstruction : public Component {
public:
    void OnTriggerEnter(Collider* other) override;

    static void Describe(TypeBuilder<DisableInstruction>& t) { t.Name("DisableInstruction"); }
};

}  // namespace sf
