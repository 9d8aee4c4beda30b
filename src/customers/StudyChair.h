#pragma once
// A seat where a customer reads its product for a while before checkout.
// So far only what customers use of it: a customer with a product in hand
// claims the first chair whose isFill is false and walks to customerPoint.
// The seating itself (its zone, timing and the return to checkout) belongs
// to the service stations.
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace sf {

class StudyChair : public Component {
  public:
    bool isFill = false;           // claimed by a customer
    Ref<Transform> customerPoint;  // where the customer sits; its rotation is the seated facing
};

}  // namespace sf
