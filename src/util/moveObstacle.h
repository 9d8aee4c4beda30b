#pragma once
// A turning obstacle: spins about its own vertical axis, `speed` degrees
// a second of game time.
#include "platform/scene/TypeRegistry.h"

namespace sf {

class moveObstacle : public Component {
  public:
    float speed = 5;

    void Update() override;

    static void Describe(TypeBuilder<moveObstacle>& t) {
        t.Name("moveObstacle").Field("speed", &moveObstacle::speed);
    }
};

}  // namespace sf
