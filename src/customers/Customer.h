#pragma once
// A customer: walks on the navigation mesh to a free standing point beside
// a shelf, waits there until the shelf holds a product, takes the top one,
// may read it at a study chair, queues at a billing desk, is served and
// pays there, walks to its spawner's exit and is replaced by a new customer.
// The flags drive it; `phase` names the step it is in (set at every
// transition, see CustomerPhase):
//
//   WalkingToShelf    customerPoints claimed, canCollect
//   WaitingAtShelf    arrived, canCollect (tries every physics step)
//   ReceivingProduct  collectedFood set, "Carry" on, product in flight
//   WalkingToChair    gotoStudyChair: a free study chair was claimed
//   Reading           seated; the chair sends it on after its time
//   InSittingLine     no free chair, the scene's sitting line had a free
//                     place: it left its point and waits in line
//   WalkingToRoom     gotoDressingRoom: the line's first took a free room
//   InRoom            inside; paid on entering, the room sends it on
//   AboutToQueue      heading for checkout, no desk queue has room yet
//   Queued            goToBillingCounter, listed in its desk's queue
//   Paying            the desk took the product, box and notes follow
//   Leaving           out of every queue, destination the exit
//
// A customer from a room pays again at the desk.
//
// Two situations the shop layout can run into are settled here:
// - No free standing point on any active shelf: the customer stays where
//   it is and looks again every kRetrySeconds (seeing shelves unlocked
//   meanwhile); it takes no product before it has a point.
// - Every desk queue full when it heads for checkout: it keeps its point
//   and its product and tries again every kRetrySeconds, so no queue ever
//   holds more customers than it has places.
// A customer removed in any phase (the exit zone, or destroyed otherwise)
// frees its standing point and its queue place, so nobody waits for it.
#include <vector>

#include "customers/CustomerPhase.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"
#include "production/ItemHolders.h"

namespace sf {

class Animator;
class BillingDesk;
class CustomerPoints;
class Item;
class MoneyStackManager;
class NavAgent;
class SittingQueHandler;

class Customer : public ItemTaker {
  public:
    static constexpr int kNotesPerPayment = 2;
    static constexpr float kQueueDelaySeconds = 0.5f;
    static constexpr float kRetrySeconds = 2.0f;

    // ---- set in the template ----
    Ref<Transform> handPos;  // where the product, later the box, is held
    Prefab moneyPrefab;      // the cash note it pays with
    Ref<Animator> anim;      // bools "Run" and "Carry" ("Dressing", "Drinking" at stations)

    // ---- run time ----
    Ref<NavAgent> agent;
    std::vector<Ref<SceneObject>> availableShelfs;  // active "Shelf" objects when it looked
    Ref<CustomerPoints> customerPoints;             // the claimed point; empty once released
    Vec3 targetShelfPos;
    std::vector<Ref<BillingDesk>> billingDesks;  // every desk when it started
    Ref<BillingDesk> billingDesk;                // the desk it will queue at
    Ref<Item> collectedFood;                     // the product in hand
    bool canCollect = true;                      // it may still take a product (one only)
    bool goToBillingCounter = false;             // heading for checkout
    Ref<Transform> target;                       // queue place last given by the desk
    bool counterLook = false;                    // turn to target's facing on arrival
    Ref<Transform> sittingTarget;                // the same for the sitting line
    bool sittingAreaLook = false;
    bool gotoStudyChair = false;
    bool gotoDressingRoom = false;
    Ref<Transform> exitTransform;  // copied from the spawner that made it
    CustomerPhase phase = CustomerPhase::WalkingToShelf;
    // The customerPoint of the chair or room it claimed; that station seats
    // only this customer.
    Ref<Transform> stationPoint;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider* other) override;
    void OnTriggerStay(Collider* other) override;
    void OnDestroy() override;

    // The product landed in the hand: it takes this customer's desk as its
    // own, then FoodColected().
    void ItemInHand(Item& item) override;
    // The product landed in the hand: a free study chair, else checkout in 0.5 s.
    void FoodColected();
    // Joins the queue of its desk (another one if that queue is full).
    void GoToBillingCounter();
    // Paid: leaves its desk's queue and walks to the exit.
    void GoToExit();
    // Two notes from here onto the stack, each counted when it lands.
    void PayMoney(MoneyStackManager* moneyStackManager);
    // The sitting line's first customer takes the first free dressing room.
    void WaitForSittingArea();
    // A chair or room seats it: it stops turning with its walk, faces
    // `facing`'s way and plays "Dressing" and "Drinking".
    void EnterStation(CustomerPhase seatedPhase, const Transform* facing);
    // The station lets it go: back to carrying its product.
    void LeaveStation();
    // The shared arrival test of the agent (true without an agent).
    bool ReachedDestinationOrGaveUp() const;
    // The desks in turn from the shared CustomHelper.billingDeskCounter,
    // skipping full queues, one pass at most; when all are full, the desk at
    // the cursor.
    BillingDesk* GetBillingDesk();
    // Claims the first free point of a randomly picked shelf (shelves
    // without one are dropped from the draw) and returns its position;
    // without any free point returns the customer's own position and
    // leaves customerPoints empty.
    Vec3 FindShelf();
    // The scene's sitting line, looked up on first use.
    SittingQueHandler* QueHandler();

    static void Describe(TypeBuilder<Customer>& t);

  private:
    // FindShelf and walk there, or look again later.
    void GoToShelf();
    void TakeProduct(SceneObject& shelfZone);
    bool ClaimStudyChair();
    // Joins the scene's sitting line when it has a free place; the line's
    // first is sent to a free room at once.
    bool JoinSittingLine();
    // A desk with a free queue place, or null when every queue is full.
    BillingDesk* DeskWithRoom();
    void ReleaseStandingPoint();
    void Leave(SceneObject& exitZone);
    void SetAnimation();
    // Turns to `place`'s facing once arrived; clears `flag` then.
    void FaceOnArrival(bool& flag, const Transform* place);
    void ClearOnArrival(bool& flag);

    Ref<SittingQueHandler> _queHandler;
    // Entered its own point: face the point's way once the agent has
    // stopped too, so the last steps of the walk do not turn it back.
    bool pointLook_ = false;
};

// A product a station put down goes back into the customer's hand, at
// `localPosition` (where it was held).
void BackInHand(Item& product, Customer& customer, Vec3 localPosition);

}  // namespace sf
