#pragma once
// Reveals the cleaner's video button once its own object is enabled: it
// sits on what makes trash (the service stations' group), so the offer
// appears with the first station that can leave any.
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class ShowCleanerButton : public Component {
  public:
    Ref<SceneObject> cleanerVideoBtn;

    void OnEnable() override;

    static void Describe(TypeBuilder<ShowCleanerButton>& t);
};

}  // namespace sf
