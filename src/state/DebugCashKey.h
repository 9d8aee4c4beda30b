#pragma once
// Debug shortcut: key M adds 500 to the wallet on this object. Kept apart
// from the wallet so that a build or a scene can leave the shortcut out.
#include "platform/scene/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class DebugCashKey : public Component {
public:
    static constexpr int kGrant = 500;

    void Update() override;

    static void Describe(TypeBuilder<DebugCashKey>& t) { t.Name("DebugCashKey"); }
};

}  // namespace sf
