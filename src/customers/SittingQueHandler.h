#pragma once
// The queue of customers waiting for a sitting place or dressing room: the
// customer at index i of customersForSitting is sent to sittingQue[i].
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace sf {

class Customer;
class SceneObject;
using Transform = SceneObject;

class SittingQueHandler : public Component {
  public:

    std::vector<Ref<Transform>> sittingQue;          // the waiting places, in order
    std::vector<Ref<Customer>> customersForSitting;  // the waiting customers, in order

    // Sends every waiting customer whose place changed to its place; it
    // turns to the place's facing on arrival. Customers already gone are
    // dropped from the line first.
    void ArrangeCustomersInQue();
};

}  // namespace sf
