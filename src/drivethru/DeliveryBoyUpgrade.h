#pragma once
// The drive-thru staff station's floor zone (tag "DeliveryBoyUpgrade"): the
// player's drive-thru staff rule opens its window on entering and closes it
// on leaving. The window carries the DeliveryBoySpawner.
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class DeliveryBoyUpgrade : public Component {
  public:
    Ref<SceneObject> window;

    void OpenWindow();
    void CloseWindow();

    static void Describe(TypeBuilder<DeliveryBoyUpgrade>& t);
};

}  // namespace sf
