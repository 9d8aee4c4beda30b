#pragma once
// A trigger zone in front of a shop that is not open yet: while the player
// stands in it the locked-shop panel shows, with this zone's heading and
// description (written into the panel by StoreChangeHandler, through
// a_OnStoreLocked). Without a handler listening the panel still shows, with
// the texts its labels hold.
#include <string>

#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class StoreLocked : public Component {
  public:
    // ---- set in the scene ----
    Ref<SceneObject> panel_locked;
    std::string heading;
    std::string description;

    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;

    static void Describe(TypeBuilder<StoreLocked>& t);
};

}  // namespace sf
