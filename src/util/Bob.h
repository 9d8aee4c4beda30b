#pragma once
// A gentle up-and-down float for cues and bubbles: the object moves
// `amplitude` above and below its local resting place, once every
// `period` seconds of game time.
#include "platform/math/Vec3.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class Bob : public Component {
  public:
    float amplitude = 0.15f;
    float period = 1.0f;

    void Start() override;
    void Update() override;

    static void Describe(TypeBuilder<Bob>& t) {
        t.Name("Bob").Field("amplitude", &Bob::amplitude).Field("period", &Bob::period);
    }

  private:
    Vec3 rest_;
};

}  // namespace sf
