#pragma once
// A piece of trash left behind by a service station (next to its Item,
// which has isGarbageItem set). Enabling it puts it on the shop's trash
// list through a_AddTrashToList, so a trash manager enabled before it
// sends a hired cleaner to it in turn; one enabled while no manager
// listens is never listed.
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class Trash : public Component {
  public:
    void OnEnable() override;

    static void Describe(TypeBuilder<Trash>& t);
};

}  // namespace sf
