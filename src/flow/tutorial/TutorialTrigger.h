#pragma once
// A zone of the first-shop tutorial: every entry of the player advances the
// tutorial by one step (the sequence manager decides whether it may).
#include "platform/scene/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class TutorialTrigger : public Component {
public:
    void OnTriggerEnter(Collider* other) override;

    static void Describe(TypeBuilder<TutorialTrigger>& t) { t.Name("TutorialTrigger"); }
};

}  // namespace sf
