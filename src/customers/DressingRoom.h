#pragma once
// A cubicle a customer uses for a while and pays at. So far only what
// customers use of it: the sitting line's first customer takes the first
// room whose isFill is false, marks it used and walks to customerPoint.
// The room's own cycle (payment, timing, garbage, cleaning) belongs to the
// service stations.
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace sf {

class DressingRoom : public Component {
  public:
    bool isFill = false;       // taken by a customer, or dirty
    bool isUsingRoom = false;  // a customer is inside
    Ref<Transform> customerPoint;
};

}  // namespace sf
