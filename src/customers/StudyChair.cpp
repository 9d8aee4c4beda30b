/*
 * Seats one customer at a time and runs its reading as a chain of delayed calls: entry starts two
 * timers, and the second one's handler queues a third call, which returns the product and sends
 * the customer to checkout. The steps share `customer`, set on entry and reset on leaving the
 * zone, and each looks it up again because it may be gone by then. The names passed to Invoke are
 * the ones Describe registers, so change both together.
 */
#include "customers/StudyChair.h"

#include "platform/physics/Collider.h"
#include "production/Item.h"

namespace sf {

void StudyChair::OnTriggerEnter(Collider* other) {
    SceneObject* o = other ? other->gameObject() : nullptr;
    if (!o || !o->CompareTag("Customer") || customer) return;
    Customer* c = o->GetComponent<Customer>();
    if (!c || c->phase != CustomerPhase::WalkingToChair || c->stationPoint != customerPoint) return;
    customer = c;
    c->EnterStation(CustomerPhase::Reading, customerPoint.Get());
    Invoke("CloseCurtainInvoke", kSettleSeconds);
    // The hand-back comes at dressingTime + 0.4 s and the putting down at 0.4 s, so with a
    // dressingTime of at least 1 the product is down before it is returned.
    Invoke("DressingTimeOver", static_cast<float>(dressingTime));
}

void StudyChair::CloseCurtainInvoke() {
    Customer* c = customer.Get();
    Item* book = c ? c->collectedFood.Get() : nullptr;
    if (book) {
        // Read before SetParent, because a local position is relative to the parent and
        // SendCustomerInvoke needs the one in the hand.
        currBookPos = book->transform()->localPosition();
        // Put down, it stays where it lies while the reader takes its last steps.
        book->transform()->SetParent(gameObject());
        if (Transform* at = t_bookPoint.Get()) book->transform()->SetPosition(at->position());
        book->gameObject()->SetActive(false);
    }
    if (SceneObject* open = openBook.Get()) open->SetActive(true);
}

void StudyChair::DressingTimeOver() {
    Invoke("SendCustomerInvoke", kSettleSeconds);
}

void StudyChair::SendCustomerInvoke() {
    // Hidden before the customer is checked, so the open book does not stay on show when the
    // reader has vanished.
    if (SceneObject* open = openBook.Get()) open->SetActive(false);
    Customer* c = customer.Get();
    if (!c) return;
    c->LeaveStation();
    if (Item* book = c->collectedFood.Get()) {
        BackInHand(*book, *c, currBookPos);
        book->gameObject()->SetActive(true);
    }
    c->GoToBillingCounter();
}

void StudyChair::OnTriggerExit(Collider* other) {
    SceneObject* o = other ? other->gameObject() : nullptr;
    if (!o || !o->CompareTag("Customer") || !customer || o != customer->gameObject()) return;
    // Still reading (pushed out of the zone by a passer-by): it keeps the chair.
    if (IsInvoking("SendCustomerInvoke") || IsInvoking("DressingTimeOver")) return;
    // Reached only when neither timer is pending. DressingTimeOver queues SendCustomerInvoke as it
    // runs, so testing both names covers the whole stay.
    customer.Reset();
    isFill = false;
}

void StudyChair::Describe(TypeBuilder<StudyChair>& t) {
    t.Name("StudyChair")
        .Field("customerPoint", &StudyChair::customerPoint)
        .Field("t_bookPoint", &StudyChair::t_bookPoint)
        .Field("openBook", &StudyChair::openBook)
        .Field("dressingTime", &StudyChair::dressingTime)
        .Field("isFill", &StudyChair::isFill)
        .Field("customer", &StudyChair::customer)
        .Field("currBookPos", &StudyChair::currBookPos);
    t.Op("CloseCurtainInvoke", &StudyChair::CloseCurtainInvoke)
        .Op("DressingTimeOver", &StudyChair::DressingTimeOver)
        .Op("SendCustomerInvoke", &StudyChair::SendCustomerInvoke);
}

}  // namespace sf
