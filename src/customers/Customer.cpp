/*
 * Takes a customer through the shop by arrival checks, trigger zones and timed retries, with phase
 * recording how far it has come. It claims a point at a shelf, receives a product there, and goes
 * on to a study chair, the sitting line or a billing desk. The desk sends it to the exit, whose
 * zone asks the spawner for a successor and destroys it. Shelf points, desk queues and the sitting
 * line are shared with other customers, so OnDestroy gives up whatever it still holds of them.
 */
#include "customers/Customer.h"

#include <algorithm>

#include "customers/BillingDesk.h"
#include "customers/CustomerPoints.h"
#include "customers/CustomerSpawner.h"
#include "customers/DressingRoom.h"
#include "customers/SittingQueHandler.h"
#include "customers/StudyChair.h"
#include "platform/anim/Animator.h"
#include "platform/math/Random.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"
#include "production/FoodPlaceManager.h"
#include "production/Item.h"
#include "state/CustomHelper.h"
#include "state/MoneyStackManager.h"
#include "state/MoneyStackNotes.h"
#include "state/SharedState.h"

namespace sf {
namespace {

SceneObject* ObjectOf(Collider* other) {
    return other ? other->gameObject() : nullptr;
}

// The first active point of the shelf (depth first) nobody has claimed.
CustomerPoints* FreePointOn(SceneObject& shelf) {
    for (CustomerPoints* p : shelf.GetComponentsInChildren<CustomerPoints>())
        if (!p->fill) return p;
    return nullptr;
}

}  // namespace

// ---- start ----

void Customer::Start() {
    for (BillingDesk* d : gameObject()->scene()->FindObjectsOfType<BillingDesk>())
        billingDesks.push_back(d);
    // Needs the list filled above. The choice is provisional: GoToBillingCounter looks for another
    // desk if this one is full by then.
    billingDesk = GetBillingDesk();
    agent = gameObject()->GetComponent<NavAgent>();
    if (NavAgent* a = agent.Get()) a->updateRotation = true;
    GoToShelf();
}

void Customer::GoToShelf() {
    // Rebuilt on each try, so a retry also sees shelves that appeared since the last one.
    availableShelfs.clear();
    for (SceneObject* s : gameObject()->scene()->FindAllWithTag("Shelf"))
        availableShelfs.push_back(s);
    targetShelfPos = FindShelf();
    // FindShelf reports success through customerPoints. Its return value cannot tell, since it is
    // the customer's own position when nothing is free.
    if (!customerPoints) {
        Invoke("GoToShelf", kRetrySeconds);
        return;
    }
    if (NavAgent* a = agent.Get()) a->SetDestination(targetShelfPos);
}

// Picks like drawing shelves until one has a free point, but without
// drawing a full shelf twice, so the search ends when every point is taken.
Vec3 Customer::FindShelf() {
    std::vector<SceneObject*> candidates;
    for (const Ref<SceneObject>& s : availableShelfs)
        if (SceneObject* shelf = s.Get()) candidates.push_back(shelf);
    while (!candidates.empty()) {
        const int pick = world().random.Range(0, static_cast<int>(candidates.size()));
        if (CustomerPoints* point = FreePointOn(*candidates[static_cast<size_t>(pick)])) {
            // Claimed when chosen and not on arrival, so two customers never walk to the same
            // point.
            point->fill = true;
            customerPoints = point;
            return point->transform()->position();
        }
        // A full shelf leaves the draw, so three shelves take at most three draws.
        candidates.erase(candidates.begin() + pick);
    }
    return transform()->position();
}

BillingDesk* Customer::GetBillingDesk() {
    const int desks = static_cast<int>(billingDesks.size());
    if (desks == 0) return nullptr;
    // The cursor is shared, so customers are dealt out in turn and not all to the first desk. It
    // moves before it is used: with three desks and the cursor at 2 it becomes 3, wraps to 0, and
    // desk 0 is tried first. The loop tries each desk once.
    int& cursor = Shared(*this).CustomHelper.billingDeskCounter;
    for (int tried = 0; tried < desks; ++tried) {
        ++cursor;
        if (cursor >= desks || cursor < 0) cursor = 0;
        BillingDesk* desk = billingDesks[static_cast<size_t>(cursor)].Get();
        if (desk && !desk->IsQueueFull()) return desk;
    }
    // Every queue is full: keep the desk at the cursor; the customer asks
    // again when it heads for checkout.
    return billingDesks[static_cast<size_t>(cursor)].Get();
}

// ---- every frame ----

void Customer::Update() {
    CustomerPoints* point = customerPoints.Get();
    // A customer still waiting for a free point has no walk to finish, so it must not count as
    // having arrived at a shelf.
    if (phase == CustomerPhase::WalkingToShelf && point && ReachedDestinationOrGaveUp())
        phase = CustomerPhase::WaitingAtShelf;
    FaceOnArrival(pointLook_, point ? point->transform() : nullptr);
    FaceOnArrival(counterLook, target.Get());
    ClearOnArrival(gotoDressingRoom);
    ClearOnArrival(gotoStudyChair);
    FaceOnArrival(sittingAreaLook, sittingTarget.Get());
    SetAnimation();
}

// The flag is a one-time request: it is cleared on arrival even when there is no place to copy a
// rotation from, so the customer is turned once per walk and not on each frame.
void Customer::FaceOnArrival(bool& flag, const Transform* place) {
    if (!flag || !ReachedDestinationOrGaveUp()) return;
    if (place) transform()->SetRotation(place->rotation());
    flag = false;
}

void Customer::ClearOnArrival(bool& flag) {
    if (flag && ReachedDestinationOrGaveUp()) flag = false;
}

// "Run" follows whether the agent still has ground to cover; written only
// when it changes.
void Customer::SetAnimation() {
    NavAgent* a = agent.Get();
    Animator* animator = anim.Get();
    if (!a || !animator) return;
    const bool run = a->RemainingDistanceExceeds(a->stoppingDistance);
    if (animator->GetBool("Run") != run) animator->SetBool("Run", run);
}

bool Customer::ReachedDestinationOrGaveUp() const {
    const NavAgent* a = agent.Get();
    // Without an agent there is no walk to wait for, so the customer counts as arrived and its
    // flags still clear.
    return a ? a->ReachedDestinationOrGaveUp() : true;
}

// ---- zones ----

void Customer::OnTriggerEnter(Collider* other) {
    SceneObject* zone = ObjectOf(other);
    if (!zone || gameObject()->IsDestroyed()) return;
    if (zone->CompareTag("CustomerPoint")) {
        // Only its own point turns it; others' points are walked through.
        CustomerPoints* own = customerPoints.Get();
        if (!goToBillingCounter && own && own->gameObject() == zone) {
            // Turned at once, and again by Update on arrival, because the agent may still steer it
            // over the last stretch into the point.
            transform()->SetRotation(zone->rotation());
            pointLook_ = true;
        }
    } else if (zone->CompareTag("Exit")) {
        Leave(*zone);
    }
}

void Customer::OnTriggerStay(Collider* other) {
    SceneObject* zone = ObjectOf(other);
    if (zone && zone->CompareTag("Shelf")) TakeProduct(*zone);
}

void Customer::TakeProduct(SceneObject& shelfZone) {
    // The flags first: asking the crowd whether it arrived costs more.
    if (!canCollect || !customerPoints || !ReachedDestinationOrGaveUp()) return;
    FoodPlaceManager* shelf = shelfZone.GetComponent<FoodPlaceManager>();
    if (!shelf) return;
    // Drops empty handles, so that back() below yields a live item.
    std::erase_if(shelf->collectedItems, [](const Ref<Item>& i) { return !i; });
    if (shelf->collectedItems.empty()) return;  // waits for the shelf to be stocked
    Item* product = shelf->collectedItems.back().Get();
    // Removed from the shelf in the same call that picks it, so no other customer can be given
    // this product.
    shelf->collectedItems.pop_back();
    shelf->MoveShelfTopTransform();
    product->GotoCustomer(handPos.Get(), this);
    // The desk reads this handle to tell a customer with a product from one without, and
    // FoodColected stops if it is empty.
    collectedFood = product;
    if (Animator* a = anim.Get()) a->SetBool("Carry", true);
    // OnTriggerStay keeps coming while the customer stands here; this stops it from taking a
    // second product.
    canCollect = false;
    phase = CustomerPhase::ReceivingProduct;
}

// Whatever its phase: a new customer comes from the spawner owning the exit.
void Customer::Leave(SceneObject& exitZone) {
    if (CustomerSpawner* spawner = exitZone.GetComponentInParent<CustomerSpawner>())
        spawner->SpawnCustomer();
    // The cleanup of queue, line and shelf point is left to OnDestroy, which serves every way of
    // being removed.
    Destroy(gameObject());
}

// Removed in any phase: nobody may keep waiting for this customer.
void Customer::OnDestroy() {
    ReleaseStandingPoint();
    // A desk that is itself being destroyed is left alone; otherwise it may have to stop a
    // checkout under way for this customer.
    if (BillingDesk* desk = billingDesk.Get(); desk && !desk->gameObject()->IsDestroyed())
        desk->CustomerGone(this);
    // Reads the stored handle and does not search the scene: joining the line goes through
    // QueHandler, which stores it, so an empty handle means there is no line to leave.
    if (SittingQueHandler* line = _queHandler.Get()) {
        const size_t before = line->customersForSitting.size();
        std::erase_if(line->customersForSitting,
                      [this](const Ref<Customer>& c) { return !c || c == this; });
        if (line->customersForSitting.size() != before && !line->gameObject()->IsDestroyed())
            line->ArrangeCustomersInQue();
    }
}

// ---- product and checkout ----

void Customer::ItemInHand(Item& item) {
    // Tells the product which desk it belongs to; GoToBillingCounter rewrites this if the customer
    // changes desk.
    item._BillingDesk = billingDesk;
    FoodColected();
}

void Customer::FoodColected() {
    if (!collectedFood) return;
    // Tried in this order, and the first to accept decides the route: a free chair, then the
    // sitting line, and only if both refuse the billing desk.
    if (ClaimStudyChair() || JoinSittingLine()) return;
    phase = CustomerPhase::AboutToQueue;
    Invoke("GoToBillingCounter", kQueueDelaySeconds);
}

bool Customer::ClaimStudyChair() {
    for (StudyChair* chair : gameObject()->scene()->FindObjectsOfType<StudyChair>()) {
        if (chair->isFill) continue;
        // Taken before the walk begins, so the next customer to look passes over this chair.
        chair->isFill = true;
        if (NavAgent* a = agent.Get()) {
            a->updateRotation = true;
            if (Transform* seat = chair->customerPoint.Get()) a->SetDestination(seat->position());
        }
        gotoStudyChair = true;
        stationPoint = chair->customerPoint;
        phase = CustomerPhase::WalkingToChair;
        return true;
    }
    return false;
}

void Customer::GoToBillingCounter() {
    // A second call (a station and a retry both sending it) must not queue it twice.
    if (BillingDesk* queuedAt = billingDesk.Get(); queuedAt && queuedAt->IsQueued(this)) return;
    BillingDesk* desk = DeskWithRoom();
    if (!desk) {
        // Every queue is full: stay where it is with the product and ask again.
        phase = CustomerPhase::AboutToQueue;
        Invoke("GoToBillingCounter", kRetrySeconds);
        return;
    }
    goToBillingCounter = true;
    phase = CustomerPhase::Queued;
    if (NavAgent* a = agent.Get()) {
        // EnterStation switches this off, and without switching it on again the customer would
        // walk to the desk without turning.
        a->updateRotation = true;
        a->isStopped = false;
    }
    // Given up only now that a desk has room. A customer asking again and again keeps its shelf
    // point, so nobody else is sent to where it stands.
    ReleaseStandingPoint();
    if (desk != billingDesk.Get()) {
        billingDesk = desk;
        // The landing in the box is reported to the desk named here, which must be the one that
        // serves this customer.
        if (Item* product = collectedFood.Get()) product->_BillingDesk = desk;
    }
    // Has to be on the list before the rearranging, which gives out places by index: the third on
    // the list goes to billingQue[2].
    desk->customersForBilling.push_back(this);
    desk->ArrangeCustomersInQue();
}

// Stays with the assigned desk while that has room, which leaves the shared cursor alone.
// GetBillingDesk may fall back to a full desk, so its answer is tested again.
BillingDesk* Customer::DeskWithRoom() {
    BillingDesk* desk = billingDesk.Get();
    if (desk && !desk->IsQueueFull()) return desk;
    desk = GetBillingDesk();
    return desk && !desk->IsQueueFull() ? desk : nullptr;
}

// Forgets the point too: once released it may be claimed by someone else.
void Customer::ReleaseStandingPoint() {
    if (CustomerPoints* point = customerPoints.Get()) point->fill = false;
    customerPoints.Reset();
}

void Customer::GoToExit() {
    BillingDesk* desk = billingDesk.Get();
    // Off the list before ArrangeCustomersInQue runs, so the customers behind move up by one index
    // and this one is not given a place again.
    if (desk)
        std::erase_if(desk->customersForBilling,
                      [this](const Ref<Customer>& c) { return c == this; });
    phase = CustomerPhase::Leaving;
    if (NavAgent* a = agent.Get(); a && exitTransform) a->SetDestination(exitTransform->position());
    if (desk) desk->ArrangeCustomersInQue();
}

void Customer::PayMoney(MoneyStackManager* moneyStackManager) {
    // Without a stack no notes are thrown, and the checkout carries on as usual.
    if (!moneyStackManager) return;
    for (int i = 0; i < kNotesPerPayment; ++i)
        AddNoteToStack(*moneyStackManager, moneyPrefab, transform()->position(),
                       NoteThrows::CustomerPayment);
}

// ---- sitting line ----

SittingQueHandler* Customer::QueHandler() {
    // The search is repeated only while no line has been found; after that the stored handle
    // answers.
    if (!_queHandler) _queHandler = gameObject()->scene()->FindObjectOfType<SittingQueHandler>();
    return _queHandler.Get();
}

// Only a customer standing in the line takes a room.
void Customer::WaitForSittingArea() {
    SittingQueHandler* line = QueHandler();
    if (!line || !line->Holds(this)) return;
    for (DressingRoom* room : gameObject()->scene()->FindObjectsOfType<DressingRoom>()) {
        if (room->isFill) continue;
        // Marked before the walk, so two customers are not sent to one room.
        room->isFill = true;
        room->isUsingRoom = true;
        if (NavAgent* a = agent.Get(); a && room->customerPoint)
            a->SetDestination(room->customerPoint->position());
        gotoDressingRoom = true;
        stationPoint = room->customerPoint;
        phase = CustomerPhase::WalkingToRoom;
        // Leaves the line only once a room is taken. If all rooms are filled, the loop ends
        // without a change and the customer keeps its place until this is called again.
        std::erase_if(line->customersForSitting,
                      [this](const Ref<Customer>& c) { return c == this; });
        line->ArrangeCustomersInQue();
        return;
    }
}

// Only where the scene has rooms for the line to lead to: a line without
// rooms would hold its customers for good.
bool Customer::JoinSittingLine() {
    SittingQueHandler* line = QueHandler();
    if (!line || !line->isActiveAndEnabled() || !line->HasFreePlace()) return false;
    if (gameObject()->scene()->FindObjectsOfType<DressingRoom>().empty()) return false;
    // It leaves the shelf for the line: the point is free for the next shopper.
    ReleaseStandingPoint();
    if (NavAgent* a = agent.Get()) a->updateRotation = true;
    phase = CustomerPhase::InSittingLine;
    // Joining comes before UpdateQue, because WaitForSittingArea turns away a customer the line
    // does not hold.
    line->customersForSitting.push_back(this);
    line->ArrangeCustomersInQue();
    // A room may be free already; it would otherwise wait for the next
    // room to come free, which may never happen.
    line->UpdateQue();
    return true;
}

void Customer::EnterStation(CustomerPhase seatedPhase, const Transform* facing) {
    phase = seatedPhase;
    // The agent must stop steering the rotation, or it could undo the facing set next.
    if (NavAgent* a = agent.Get()) a->updateRotation = false;
    if (facing) transform()->SetRotation(facing->rotation());
    if (Animator* a = anim.Get()) {
        // Both flags are set whatever the station, and LeaveStation clears both, so neither needs
        // to know which kind it was.
        a->SetBool("Dressing", true);
        a->SetBool("Drinking", true);
    }
}

void Customer::LeaveStation() {
    if (Animator* a = anim.Get()) {
        a->SetBool("Dressing", false);
        a->SetBool("Drinking", false);
        // The agent's rotation is not restored here; GoToBillingCounter does that once a desk has
        // room.
        a->SetBool("Carry", true);
    }
}

void BackInHand(Item& product, Customer& customer, Vec3 localPosition) {
    Transform* hand = customer.handPos ? customer.handPos.Get() : customer.transform();
    // Parent first: the local position is measured from the parent, so it has to be set after the
    // hand, or the customer itself if it has no hand, has become that parent.
    product.transform()->SetParent(hand);
    product.transform()->SetLocalPosition(localPosition);
}

void Customer::Describe(TypeBuilder<Customer>& t) {
    t.Name("Customer")
        .Field("handPos", &Customer::handPos)
        .Field("moneyPrefab", &Customer::moneyPrefab)
        .Field("anim", &Customer::anim)
        .Field("agent", &Customer::agent)
        .Field("availableShelfs", &Customer::availableShelfs)
        .Field("customerPoints", &Customer::customerPoints)
        .Field("targetShelfPos", &Customer::targetShelfPos)
        .Field("billingDesks", &Customer::billingDesks)
        .Field("billingDesk", &Customer::billingDesk)
        .Field("collectedFood", &Customer::collectedFood)
        .Field("canCollect", &Customer::canCollect)
        .Field("goToBillingCounter", &Customer::goToBillingCounter)
        .Field("target", &Customer::target)
        .Field("counterLook", &Customer::counterLook)
        .Field("sittingTarget", &Customer::sittingTarget)
        .Field("sittingAreaLook", &Customer::sittingAreaLook)
        .Field("gotoStudyChair", &Customer::gotoStudyChair)
        .Field("gotoDressingRoom", &Customer::gotoDressingRoom)
        .Field("exitTransform", &Customer::exitTransform)
        .Field("_queHandler", &Customer::_queHandler)
        .Field("phase", &Customer::phase)
        .Field("stationPoint", &Customer::stationPoint);
    // GoToBillingCounter and GoToShelf are also started by name through Invoke, so these strings
    // and the ones in those calls have to change together.
    t.Op("GoToBillingCounter", &Customer::GoToBillingCounter)
        .Op("GoToExit", &Customer::GoToExit)
        .Op("FoodColected", &Customer::FoodColected)
        .Op("WaitForSittingArea", &Customer::WaitForSittingArea)
        .Op("GoToShelf", &Customer::GoToShelf);
}

}  // namespace sf
