#pragma once
// A billing desk: its queue places, the counter and the package box.
// Customers holding a product queue on billingQue (place 0 at the counter);
// the customer at index i of customersForBilling is sent to billingQue[i].
// The desk's trigger zone covers place 0 only.
//
// A checkout needs both the head of the queue inside the zone with its
// product (noticed when it enters, or while it stands there once the
// counter is free) and a Cashier (the player) in the zone; once begun it
// runs to its end whether or not the player stays:
//   0.0 s  the product jumps from the hand into the box (0.6 s)
//   0.6 s  the box plays "StartProduction" (packing, 0.6 s)
//   1.2 s  the box jumps into the customer's hand (0.6 s); the first
//          purchase of the game is announced
//   1.8 s  the box travels with the customer, which pays two notes onto
//          moneyStackManager; the desk's own sound source plays
//   2.2 s  (real time) the customer is sent to the exit, the counter is
//          free and the queue moves up
// Each checkout makes a fresh box at packageBoxPos and hands it over.
//
// Only one checkout runs at a time, and each runs once: stepping out of the
// zone and in again while it runs changes nothing. A customer that vanishes
// at the counter (destroyed in any phase) frees the counter.
#include <vector>

#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"
#include "production/ItemHolders.h"

namespace sf {

class Customer;
class Item;
class MoneyStackManager;
class Routine;

class BillingDesk : public PackingDesk {
  public:
    static constexpr float kPackingSeconds = 0.6f;
    static constexpr float kBoxJumpPower = 3;
    static constexpr float kBoxJumpSeconds = 0.6f;
    static constexpr float kSeeOffSeconds = 0.4f;

    // ---- set in the scene ----
    std::vector<Ref<Transform>> billingQue;  // queue places; place 0 at the counter
    Ref<Transform> packageBoxPos;            // where the box is made and the product lands
    Prefab packageBoxPrefab;                 // has an Animator with the trigger "StartProduction"
    Ref<MoneyStackManager> moneyStackManager;
    // Off in scenes outside the chain of shops (the library behind the
    // intro): their sales must not count as the game's first one.
    bool recordsFirstSale = true;

    // ---- run time ----
    std::vector<Ref<Customer>> customersForBilling;  // queue order
    bool isCounterEmpty = true;                      // no customer is being served
    bool customer = false;  // a customer with a product stands at the counter
    bool player = false;    // the player is at the desk
    Ref<Customer> currentCustomer;
    Ref<SceneObject> packageBox;  // the box of the current checkout, if made yet
    Ref<Item> tempItem;           // the product being packed

    void OnTriggerEnter(Collider* other) override;
    void OnTriggerStay(Collider* other) override;
    void OnTriggerExit(Collider* other) override;

    // Gives every queued customer its place (those already sent there are
    // left alone). Customers already gone are dropped first.
    void ArrangeCustomersInQue();
    // The packing step: sends the current customer's product into the box,
    // or, once it is there, starts the packing and the hand-over.
    void CollectFoodFromCustomer() override;
    // Starts the checkout when both the customer and the player are there.
    void CheckPackaging();
    // Hands the packed box to the current customer (called by name).
    void DeliverBox();

    // As many customers queued as the desk has places.
    bool IsQueueFull() const;
    bool IsQueued(const Customer* c) const;
    // A customer stands at the counter and its checkout has not begun.
    bool CustomerWaiting() const { return checkout_ == Checkout::Waiting; }
    // A customer is being removed: it leaves the queue (which moves up) and,
    // if it stood at the counter, the counter is freed.
    void CustomerGone(Customer* gone);

    static void Describe(TypeBuilder<BillingDesk>& t);

  private:
    // Where a checkout stands; guards against running a step twice.
    enum class Checkout { None, Waiting, TakingProduct, Packing, HandingOver, SeeingOff };

    // A customer in the zone takes the free counter if it heads the queue.
    void NoticeCustomer(SceneObject& o);
    void CreatePackageBox();
    void StartPacking();
    void BoxInHand();
    void PlayPaymentSound();
    void FreeCounter();
    Routine GoToMyExitRoutine();

    Checkout checkout_ = Checkout::None;
};

}  // namespace sf
