#pragma once
// Keyboard switches for the footprint line: S hides it, A draws it again.
#include "platform/scene/Handle.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class NavmeshPathDraw;

class DrawAndStopInputs : public Component {
public:
    Ref<NavmeshPathDraw> navmeshDraw;

    void Update() override;

    static void Describe(TypeBuilder<DrawAndStopInputs>& t);
};

}  // namespace sf
