#pragma once
// A label or sign that keeps facing the main camera, every frame.
#include "platform/scene/TypeRegistry.h"

namespace sf {

class LookAtCam : public Component {
  public:
    void Update() override;

    static void Describe(TypeBuilder<LookAtCam>& t) { t.Name("LookAtCam"); }
};

}  // namespace sf
