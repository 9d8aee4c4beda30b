#pragma once
// A cubicle a customer uses for a while and pays at. The sitting line's
// first customer takes the first room whose isFill is false (setting it and
// isUsingRoom) and walks to customerPoint. With the defaults:
//   0.0 s  it enters the zone and pays two notes onto moneyStackManager,
//          faces customerPoint's way, "Dressing" and "Drinking" on
//   0.4 s  its product is put down at t_candyPos
//   4.0 s  time is over ("DressingTimeOver")
//   4.4 s  the product is back in the hand, the customer heads for
//          checkout (and pays again there); garbage from shoeGarbagePrefab
//          lies at garbagePoint as a child of the room, cleaningSign shows,
//          playerBoundry hides so the player can reach the garbage
// The room is given out again only once its customer has left the zone,
// the garbage has been picked up (Cleaned, through the TrashOwner role) and
// the player or a cleaner has stepped out of the zone; then a_OnUpdateQue
// calls the next waiting customer.
//
// Only the customer that took the room is seated, and only its leaving
// ends its use of the room.
#include "customers/Customer.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"
#include "production/ItemHolders.h"

namespace sf {

class MoneyStackManager;

class DressingRoom : public Component, public TrashOwner {
  public:
    static constexpr float kSettleSeconds = 0.4f;

    // ---- set in the scene ----
    Ref<Transform> customerPoint;  // where the customer stands; its rotation is the facing inside
    Ref<Transform> t_candyPos;     // where the product lies while the customer is inside
    Ref<Transform> garbagePoint;
    Prefab shoeGarbagePrefab;        // an Item with isGarbageItem set
    Ref<SceneObject> cleaningSign;   // shown while the room needs cleaning
    Ref<SceneObject> playerBoundry;  // keeps the player out while the room is clean
    Ref<MoneyStackManager> moneyStackManager;
    int dressingTime = 4;  // seconds inside

    // ---- run time ----
    bool isFill = false;       // taken by a customer, or dirty
    bool isUsingRoom = false;  // a customer is inside
    bool isCleaned = true;     // no garbage lies in the room
    Ref<Customer> customer;
    Vec3 currCandyPos;  // the product's place in the hand before it was put down

    void OnEnable() override;
    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;

    void CloseCurtainInvoke();
    void DressingTimeOver();
    void SendCustomerInvoke();
    // The garbage was picked up.
    void Cleaned() override;

    static void Describe(TypeBuilder<DressingRoom>& t);

  private:
    void RoomFree();
};

}  // namespace sf
