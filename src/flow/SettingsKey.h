#pragma once
// Escape, the back key, opens the settings panel of the game manager on
// this object, or closes it when it is open, as the pause button and the
// panel's X do.
#include "platform/scene/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class SettingsKey : public Component {
public:
    void Update() override;

    static void Describe(TypeBuilder<SettingsKey>& t) { t.Name("SettingsKey"); }
};

}  // namespace sf
