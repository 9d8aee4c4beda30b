#pragma once
// The line of customers waiting for a dressing room: the customer at index
// i of customersForSitting is sent to sittingQue[i]. While enabled it
// answers the shared slots a_OnUpdateQue (a room came free: the first
// waiting customer takes it) and a_OnArrangeCustomersInQue.
//
// Customers join it themselves once their product is in hand, while it has
// a free place (see Customer::JoinSittingLine); the line never holds more
// customers than it has places.
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class Customer;
class SceneObject;
using Transform = SceneObject;

class SittingQueHandler : public Component {
  public:
    std::vector<Ref<Transform>> sittingQue;          // the waiting places, in order
    std::vector<Ref<Customer>> customersForSitting;  // the waiting customers, in order

    void OnEnable() override;
    void OnDisable() override;

    // Sends every waiting customer whose place changed to its place; it
    // turns to the place's facing on arrival. Customers already gone are
    // dropped from the line first.
    void ArrangeCustomersInQue();
    // The first waiting customer takes the first free room, if any.
    void UpdateQue();

    bool HasFreePlace() const;
    bool Holds(const Customer* c) const;

    static void Describe(TypeBuilder<SittingQueHandler>& t);
};

}  // namespace sf
