/*
 * Runs the queue and the counter of a desk as a chain of steps, with checkout_ deciding which step
 * may run next. The zone's trigger callbacks set the flags customer and player, and CheckPackaging
 * starts the chain once both hold. From there control moves on through callbacks: the landing of
 * the product, a delayed Invoke, the end of a tween and a coroutine. FreeCounter closes a
 * checkout, whether it was finished or cut short by CustomerGone, and leaves the counter open to
 * the next head of the queue.
 */
#include "customers/BillingDesk.h"

#include <algorithm>

#include "customers/Cashier.h"
#include "customers/Customer.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Routine.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "production/Item.h"
#include "state/MoneyStackManager.h"
#include "state/PrefKeys.h"
#include "state/SharedState.h"

namespace sf {
namespace {

SceneObject* ObjectOf(Collider* other) {
    return other ? other->gameObject() : nullptr;
}

// A handle can still resolve while its object is already marked destroyed, so both are tested.
bool Gone(const Ref<Customer>& c) {
    return !c || c->gameObject()->IsDestroyed();
}

}  // namespace

// ---- the zone ----

void BillingDesk::OnTriggerEnter(Collider* other) {
    if (SceneObject* o = ObjectOf(other); o && o->CompareTag("Customer")) NoticeCustomer(*o);
}

void BillingDesk::OnTriggerStay(Collider* other) {
    SceneObject* o = ObjectOf(other);
    if (!o) return;
    if (o->CompareTag("Customer")) {
        NoticeCustomer(*o);
    } else if (!player && o->GetComponent<Cashier>()) {
        // Set once per arrival, so CheckPackaging is not called again on each further stay.
        player = true;
        CheckPackaging();
    }
}

// Also while staying: the head of the queue may already stand in the zone
// when the counter frees up (it walked through on its way to a place
// further back), and must not wait there for an entry that never comes.
void BillingDesk::NoticeCustomer(SceneObject& o) {
    if (!isCounterEmpty) return;
    Customer* c = o.GetComponent<Customer>();
    // A customer on its way out holds no product; one passing through on its
    // way to a place further back is not at the counter yet.
    if (!c || !c->collectedFood) return;
    // A destroyed customer left at the front would keep the next one from counting as the head.
    std::erase_if(customersForBilling, Gone);
    if (customersForBilling.empty() || customersForBilling.front() != c) return;
    currentCustomer = c;
    isCounterEmpty = false;
    customer = true;
    // Must come before CheckPackaging, which does nothing in another state; with a cashier already
    // in the zone the checkout begins within this call.
    checkout_ = Checkout::Waiting;
    CheckPackaging();
}

void BillingDesk::OnTriggerExit(Collider* other) {
    SceneObject* o = ObjectOf(other);
    // When two cashiers stand here, the first to leave clears the flag, and the next OnTriggerStay
    // for the other sets it again.
    if (o && o->GetComponent<Cashier>()) player = false;
}

// ---- the queue ----

void BillingDesk::ArrangeCustomersInQue() {
    std::erase_if(customersForBilling, Gone);
    // With five customers and four places the first four are sent; the fifth gets no place until
    // the list shortens.
    const size_t places = std::min(customersForBilling.size(), billingQue.size());
    for (size_t i = 0; i < places; ++i) {
        Customer* c = customersForBilling[i].Get();
        Transform* place = billingQue[i].Get();
        if (!place || c->target == place) continue;
        if (NavAgent* a = c->agent.Get()) a->SetDestination(place->position());
        c->target = place;
        // Makes Customer::Update turn the customer to the rotation of its place once it arrives.
        c->counterLook = true;
    }
}

bool BillingDesk::IsQueueFull() const {
    // This method is const and cannot drop gone customers from the list, so it leaves them out of
    // the count.
    const auto queued = std::count_if(customersForBilling.begin(), customersForBilling.end(),
                                      [](const Ref<Customer>& c) { return !Gone(c); });
    // A desk without any places gives 0 >= 0 and so counts as full.
    return static_cast<size_t>(queued) >= billingQue.size();
}

bool BillingDesk::IsQueued(const Customer* c) const {
    return std::find(customersForBilling.begin(), customersForBilling.end(), c) !=
           customersForBilling.end();
}

void BillingDesk::CustomerGone(Customer* gone) {
    // The queue is rearranged at the end only if an entry went; a customer that had already left
    // through GoToExit changes nothing there.
    const size_t before = customersForBilling.size();
    std::erase_if(customersForBilling, [gone](const Ref<Customer>& c) { return !c || c == gone; });
    if (currentCustomer == gone) {
        // Whatever was under way for it stops; the next checkout starts afresh.
        CancelInvoke("DeliverBox");
        StopAllCoroutines();
        if (Item* item = tempItem.Get()) Destroy(item->gameObject());
        // Only a box on its way to the hand is destroyed. One still at its place stays in
        // packageBox, and the next CheckPackaging uses it instead of making another.
        if (checkout_ == Checkout::HandingOver)
            if (SceneObject* box = packageBox.Get()) Destroy(box);
        FreeCounter();
    }
    if (customersForBilling.size() != before) ArrangeCustomersInQue();
}

// ---- checkout ----

void BillingDesk::CheckPackaging() {
    // Called when either side arrives, so customer and cashier may come in any order; the state
    // test stops a second start.
    if (!customer || !player || checkout_ != Checkout::Waiting) return;
    checkout_ = Checkout::TakingProduct;
    if (recordsFirstSale && Prefs(*this).IsFirstItemSold() == "false")
        Prefs(*this).SetIsFirstItemSold("true");
    if (!packageBox) CreatePackageBox();
    CollectFoodFromCustomer();
}

void BillingDesk::CreatePackageBox() {
    if (!packageBoxPrefab) return;  // checkout goes on without a box to hand over
    const Transform* at = packageBoxPos ? packageBoxPos.Get() : transform();
    packageBox =
        Instantiate(packageBoxPrefab, *gameObject()->scene(), at->position(), at->rotation());
}

// Runs twice in a checkout with a box place. The first call finds the product in the customer's
// hand and sends it off; the second, made on landing, finds collectedFood empty and starts the
// packing.
void BillingDesk::CollectFoodFromCustomer() {
    if (checkout_ != Checkout::TakingProduct) return;  // a late or stray landing
    Customer* c = currentCustomer.Get();
    Item* product = c ? c->collectedFood.Get() : nullptr;
    if (!product) {  // the product is in the box by now
        StartPacking();
        return;
    }
    tempItem = product;
    // The empty handle is what tells the second call that the product has left the hand, so
    // tempItem has to take it over first.
    c->collectedFood.Reset();
    c->phase = CustomerPhase::Paying;
    product->_BillingDesk = this;
    if (Transform* boxPlace = packageBoxPos.Get())
        product->GotoBillingCounterBox(boxPlace);  // lands and calls back here
    else
        StartPacking();
}

void BillingDesk::StartPacking() {
    // Leaving TakingProduct first makes any further landing stop at the guard in
    // CollectFoodFromCustomer.
    checkout_ = Checkout::Packing;
    if (SceneObject* box = packageBox.Get())
        if (Animator* a = box->GetComponentInChildren<Animator>()) a->SetTrigger("StartProduction");
    Invoke("DeliverBox", kPackingSeconds);
}

void BillingDesk::DeliverBox() {
    Customer* c = currentCustomer.Get();
    if (checkout_ != Checkout::Packing || !c) return;
    checkout_ = Checkout::HandingOver;
    if (Item* item = tempItem.Get()) Destroy(item->gameObject());
    tempItem.Reset();
    SceneObject* box = packageBox.Get();
    Transform* hand = c->handPos.Get();
    if (box && hand) {
        Tweens::Rotate(box, hand->rotation().EulerAngles(), kBoxJumpSeconds);
        // The tween calls back later, when the desk may be gone, so it holds a handle and not a
        // bare pointer.
        Tweens::Jump(box, hand->position(), kBoxJumpPower, 1, kBoxJumpSeconds)
            ->OnComplete([self = Ref<BillingDesk>(this)] {
                if (BillingDesk* desk = self.Get()) desk->BoxInHand();
            });
    }
    if (recordsFirstSale && Prefs(*this).IsFirstPurchaseComplete() == "false")
        Shared(*this).CandyShopSequenceManager.a_OnFirstPurchaseComplete.Raise();
    if (!box || !hand) BoxInHand();  // nothing to throw: pay at once
}

void BillingDesk::BoxInHand() {
    Customer* c = currentCustomer.Get();
    if (checkout_ != Checkout::HandingOver || !c) return;
    if (SceneObject* box = packageBox.Get()) {
        // The jump aimed at where the hand was when it began; this puts the box where the hand is
        // now.
        if (Transform* hand = c->handPos.Get()) box->SetPosition(hand->position());
        box->SetParent(c->gameObject());
    }
    // CheckPackaging makes a box only while this handle is empty, so the one given away must be
    // let go here.
    packageBox.Reset();
    c->PayMoney(moneyStackManager.Get());
    PlayPaymentSound();
    customer = false;
    checkout_ = Checkout::SeeingOff;
    StartCoroutine(GoToMyExitRoutine());
}

void BillingDesk::PlayPaymentSound() {
    if (AudioSource* source = gameObject()->GetComponent<AudioSource>()) source->Play();
}

Routine BillingDesk::GoToMyExitRoutine() {
    co_await WaitForSecondsRealtime(kSeeOffSeconds);
    // GoToExit takes the customer off the list and moves the queue up, so the next head is already
    // in front when the counter becomes free.
    if (Customer* c = currentCustomer.Get()) c->GoToExit();
    FreeCounter();
}

void BillingDesk::FreeCounter() {
    currentCustomer.Reset();
    tempItem.Reset();
    isCounterEmpty = true;
    customer = false;
    checkout_ = Checkout::None;
}

void BillingDesk::Describe(TypeBuilder<BillingDesk>& t) {
    t.Name("BillingDesk")
        .Field("billingQue", &BillingDesk::billingQue)
        .Field("packageBoxPos", &BillingDesk::packageBoxPos)
        .Field("packageBoxPrefab", &BillingDesk::packageBoxPrefab)
        .Field("moneyStackManager", &BillingDesk::moneyStackManager)
        .Field("recordsFirstSale", &BillingDesk::recordsFirstSale)
        .Field("customersForBilling", &BillingDesk::customersForBilling)
        .Field("isCounterEmpty", &BillingDesk::isCounterEmpty)
        .Field("customer", &BillingDesk::customer)
        .Field("player", &BillingDesk::player)
        .Field("currentCustomer", &BillingDesk::currentCustomer)
        .Field("packageBox", &BillingDesk::packageBox)
        .Field("tempItem", &BillingDesk::tempItem);
    // The name DeliverBox has to match the strings given to Invoke in StartPacking and to
    // CancelInvoke in CustomerGone.
    t.Op("ArrangeCustomersInQue", &BillingDesk::ArrangeCustomersInQue)
        .Op("CollectFoodFromCustomer", &BillingDesk::CollectFoodFromCustomer)
        .Op("CheckPackaging", &BillingDesk::CheckPackaging)
        .Op("DeliverBox", &BillingDesk::DeliverBox);
}

}  // namespace sf
