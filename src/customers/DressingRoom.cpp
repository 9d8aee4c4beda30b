/*
 * Runs a customer's stay from trigger events and delayed calls. Entry charges and seats the
 * customer, then timed steps put its product down, end the stay and send it on to checkout. The
 * exit handler ends the customer's use and later frees the room when a player or cleaner steps
 * out. Use, cleanliness and availability are separate flags, so the room stays taken after its
 * customer has gone.
 */
#include "customers/DressingRoom.h"

#include "platform/math/Quat.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"
#include "production/Item.h"
#include "state/MoneyStackManager.h"
#include "state/SharedState.h"

namespace sf {

// Raising the event here lets a waiting line learn of a newly enabled room without another room
// having to be freed first.
void DressingRoom::OnEnable() {
    isFill = false;
    isCleaned = true;
    Shared(*this).SittingQueHandler.a_OnUpdateQue.Raise();
}

void DressingRoom::OnTriggerEnter(Collider* other) {
    SceneObject* o = other ? other->gameObject() : nullptr;
    if (!o || !o->CompareTag("Customer") || customer) return;
    Customer* c = o->GetComponent<Customer>();
    // Customers passing through the zone, or on their way to another room's point, are neither
    // charged nor seated.
    if (!c || c->phase != CustomerPhase::WalkingToRoom || c->stationPoint != customerPoint) return;
    customer = c;
    c->PayMoney(moneyStackManager.Get());
    c->EnterStation(CustomerPhase::InRoom, customerPoint.Get());
    Invoke("CloseCurtainInvoke", kSettleSeconds);
    // Both delays count from entry: a dressingTime of 6 puts the product down at 0.4 s, ends the
    // time at 6 s and sends the customer on at 6.4 s.
    Invoke("DressingTimeOver", static_cast<float>(dressingTime));
}

void DressingRoom::CloseCurtainInvoke() {
    Customer* c = customer.Get();
    Item* product = c ? c->collectedFood.Get() : nullptr;
    if (!product) return;
    // Must be read before the reparenting below, while the local position is still relative to the
    // customer's hold on the product.
    currCandyPos = product->transform()->localPosition();
    // Put down, it stays where it lies while the customer takes its last steps.
    product->transform()->SetParent(gameObject());
    if (Transform* at = t_candyPos.Get()) product->transform()->SetPosition(at->position());
}

void DressingRoom::DressingTimeOver() {
    Invoke("SendCustomerInvoke", kSettleSeconds);
}

// The product is handed back before the customer heads for checkout, since it is needed at the
// desk. If the customer is gone by now, only its steps are skipped; the room still gets dirty.
void DressingRoom::SendCustomerInvoke() {
    if (Customer* c = customer.Get()) {
        c->LeaveStation();
        if (Item* product = c->collectedFood.Get()) BackInHand(*product, *c, currCandyPos);
        c->GoToBillingCounter();
    }
    if (shoeGarbagePrefab) {
        const Vec3 at = garbagePoint ? garbagePoint->position() : transform()->position();
        Instantiate(shoeGarbagePrefab, *gameObject()->scene(), at, Quat::Identity(), gameObject());
    }
    if (SceneObject* sign = cleaningSign.Get()) sign->SetActive(true);
    if (SceneObject* barrier = playerBoundry.Get()) barrier->SetActive(false);
    isCleaned = false;
}

// Does not free the room by itself: isFill stays set until a player or cleaner leaves the zone.
void DressingRoom::Cleaned() {
    isCleaned = true;
    if (SceneObject* sign = cleaningSign.Get()) sign->SetActive(false);
}

void DressingRoom::OnTriggerExit(Collider* other) {
    SceneObject* o = other ? other->gameObject() : nullptr;
    if (!o) return;
    if (o->CompareTag("Customer")) {
        // Its own customer, sent on: the room is no longer in use.
        if (customer && o == customer->gameObject() && !IsInvoking("DressingTimeOver") &&
            !IsInvoking("SendCustomerInvoke")) {
            customer.Reset();
            isUsingRoom = false;
        }
        return;
    }
    if (isUsingRoom) return;
    if ((o->CompareTag("Player") || o->CompareTag("Cleaner")) && isCleaned) RoomFree();
}

void DressingRoom::RoomFree() {
    // Cleared before the event is raised, so a listener looking for a free room can already find
    // this one.
    isFill = false;
    if (SceneObject* barrier = playerBoundry.Get()) barrier->SetActive(true);
    Shared(*this).SittingQueHandler.a_OnUpdateQue.Raise();
}

void DressingRoom::Describe(TypeBuilder<DressingRoom>& t) {
    t.Name("DressingRoom")
        .Field("customerPoint", &DressingRoom::customerPoint)
        .Field("t_candyPos", &DressingRoom::t_candyPos)
        .Field("garbagePoint", &DressingRoom::garbagePoint)
        .Field("shoeGarbagePrefab", &DressingRoom::shoeGarbagePrefab)
        .Field("cleaningSign", &DressingRoom::cleaningSign)
        .Field("playerBoundry", &DressingRoom::playerBoundry)
        .Field("moneyStackManager", &DressingRoom::moneyStackManager)
        .Field("dressingTime", &DressingRoom::dressingTime)
        .Field("isFill", &DressingRoom::isFill)
        .Field("isUsingRoom", &DressingRoom::isUsingRoom)
        .Field("isCleaned", &DressingRoom::isCleaned)
        .Field("customer", &DressingRoom::customer)
        .Field("currCandyPos", &DressingRoom::currCandyPos);
    t.Op("CloseCurtainInvoke", &DressingRoom::CloseCurtainInvoke)
        .Op("DressingTimeOver", &DressingRoom::DressingTimeOver)
        .Op("SendCustomerInvoke", &DressingRoom::SendCustomerInvoke)
        .Op("Cleaned", &DressingRoom::Cleaned);
}

}  // namespace sf
