#pragma once
// Shows its popup for as long as the device is offline: every frame the
// popup is activated while there is no internet reachability and hidden
// (if it is showing) once there is.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class CheckInternetConnection : public Component {
public:
    Ref<SceneObject> popupPanel;  // the offline popup

    void Update() override;

    static void Describe(TypeBuilder<CheckInternetConnection>& t);
};

}  // namespace sf
