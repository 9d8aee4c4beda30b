#pragma once
// A seat where a customer reads its product (a book) before checkout. A
// customer with its product in hand claims the first chair whose isFill is
// false and walks to customerPoint, where the chair's trigger zone lies.
// With the defaults it spends 10.4 s there, from entering the zone to
// heading for checkout:
//   0.0 s   seated: facing customerPoint's way, "Dressing" and "Drinking" on
//   0.4 s   the product is put down at t_bookPoint and hidden; openBook shows
//   10.0 s  time is over ("DressingTimeOver")
//   10.4 s  the product is back in the hand, openBook hidden, the customer
//           heads for checkout ("SendCustomerInvoke")
// The chair is free again once its customer has left the zone.
//
// Only the customer that claimed the chair is seated, and only its leaving
// frees the chair: others walking through the zone are no business of it.
#include "customers/Customer.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class StudyChair : public Component {
  public:
    static constexpr float kSettleSeconds = 0.4f;

    // ---- set in the scene ----
    Ref<Transform> customerPoint;  // where the customer sits; its rotation is the seated facing
    Ref<Transform> t_bookPoint;    // where the product lies while it is read
    Ref<SceneObject> openBook;     // shown while the customer reads
    int dressingTime = 10;         // seconds of reading

    // ---- run time ----
    bool isFill = false;  // claimed by a customer
    Ref<Customer> customer;
    Vec3 currBookPos;  // the product's place in the hand before it was put down

    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;

    void CloseCurtainInvoke();
    void DressingTimeOver();
    void SendCustomerInvoke();

    static void Describe(TypeBuilder<StudyChair>& t);
};

}  // namespace sf
