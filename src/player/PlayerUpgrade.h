#pragma once
// The player upgrade zone: sits on the floor zone tagged "PlayerUpgrade"
// and shows the upgrade window while the player stands in it (the player's
// PlayerUpgradeZoneRule calls OpenWindow on entering, CloseWindow on
// leaving). Without a window both do nothing.
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class PlayerUpgrade : public Component {
  public:
    Ref<SceneObject> window;  // the upgrade window, set in the scene

    void OpenWindow();
    void CloseWindow();

    static void Describe(TypeBuilder<PlayerUpgrade>& t) {
        t.Name("PlayerUpgrade")
            .Field("window", &PlayerUpgrade::window)
            .Op("OpenWindow", &PlayerUpgrade::OpenWindow)
            .Op("CloseWindow", &PlayerUpgrade::CloseWindow);
    }
};

}  // namespace sf
