// Service stations through the real loop: the study chair's timing, the
// dressing rooms with their payment, garbage and cleaning, the sitting line
// customers join, the sliding doors, and the customer's phase along the way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "customers/DoorSliding.h"
#include "customers/DressingRoom.h"
#include "customers/SittingQueHandler.h"
#include "customers/StudyChair.h"
#include "platform/physics/SphereCollider.h"
#include "tests/game/CustomerTestSupport.h"

namespace sf {
namespace {

// Opens one shop scene and reaches its stations by path. OpenWith has to run before Chair, Room or
// Line is used, since these dereference what the lookup returns. The tests then drive the real
// frame loop and read the stations' and customers' public state.
class StationsTest : public ShopTest {
  protected:
    std::vector<std::string> PhasesThrough(const char* stations);
    // The shop with its chair or its rooms switched on (both groups start
    // inactive, so customers_shop's own tests are not disturbed).
    void OpenWith(const std::string& group) {
        OpenShop("stations_shop.json");
        Root(group)->SetActive(true);
        // One desk, so the player standing there serves everyone.
        Obj("Desk2")->SetActive(false);
    }
    // Searches the scene's top-level objects by name, which is how OpenWith gets hold of a group
    // that is still inactive. An unknown name gives null, so a group passed to OpenWith must
    // exist.
    SceneObject* Root(const std::string& name) {
        for (SceneObject* r : scene().roots())
            if (r->name() == name) return r;
        return nullptr;
    }
    StudyChair& Chair() { return *Obj("Chairs/Chair")->GetComponent<StudyChair>(); }
    DressingRoom& Room(int i) {
        return *Obj("Rooms/Room" + std::to_string(i))->GetComponent<DressingRoom>();
    }
    SittingQueHandler& Line() {
        return *Obj("Rooms/SittingLine")->GetComponent<SittingQueHandler>();
    }

    // Customers standing at their points with one product each on the way.
    std::vector<Customer*> ShoppersWithProducts(int n) {
        // Nothing is stocked until all the customers stand at their points at the same moment, so
        // no early arrival can be served and walk off while the others are still coming.
        std::vector<Customer*> cs;
        for (int i = 0; i < n; ++i) cs.push_back(Spawn());
        // EXPECT is used because a gtest ASSERT returns without a value and cannot stand in a
        // function that returns one.
        EXPECT_TRUE(RunUntil(
            [&] {
                for (Customer* c : cs)
                    if (!AtPoint(c)) return false;
                return true;
            },
            20));
        // The shelf is two parents above a customer's point. Each shelf gets as many products as
        // it has customers: two at ShelfA and one at ShelfB means Stock with 2 and with 1. A point
        // on any shelf not named ShelfA is counted for ShelfB.
        int onA = 0, onB = 0;
        for (Customer* c : cs)
            (c->customerPoints->transform()->parent()->parent()->name() == "ShelfA" ? onA : onB)++;
        if (onA) Stock(Shelf("ShelfA"), onA);
        if (onB) Stock(Shelf("ShelfB"), onB);
        return cs;
    }

    // Every phase `c` passes through until `done` holds, in order.
    std::vector<CustomerPhase> PhasesUntil(Customer* c, const std::function<bool()>& done,
                                           double seconds) {
        std::vector<CustomerPhase> seen{c->phase};
        Ref<Customer> ref = c;
        RunUntil(
            [&] {
                if (ref && ref->phase != seen.back()) seen.push_back(ref->phase);
                return done();
            },
            seconds);
        return seen;
    }

    // A bare object with a tag and a trigger sphere but no Customer component. It sets off zones
    // that look at tags without taking part in the shop as a customer.
    SceneObject* Visitor(const std::string& tag, Vec3 at) {
        SceneObject* o = scene().CreateObject(tag + "Visitor");
        o->SetTag(tag);
        auto* col = o->AddComponent<SphereCollider>();
        col->radius = 0.4f;
        col->isTrigger = true;
        o->SetPosition(at);
        return o;
    }
};

// Turns the phases into text, so a failed comparison prints readable names.
std::vector<std::string> Names(const std::vector<CustomerPhase>& ps) {
    std::vector<std::string> out;
    for (CustomerPhase p : ps) out.push_back(PhaseName(p));
    return out;
}

// ---- study chair ----

TEST_F(StationsTest, AChairSeatsItsCustomerTenPointFourSecondsWithTheBookOutOfHand) {
    OpenWith("Chairs");
    KeepShelves({"ShelfA"});
    Customer* c = ShoppersWithProducts(1)[0];
    // The wait ends in the step where reading begins, which makes this moment the zero point for
    // the times below.
    ASSERT_TRUE(RunUntil([&] { return c->phase == CustomerPhase::Reading; }, 20));
    Item* book = c->collectedFood.Get();
    ASSERT_TRUE(book);
    SceneObject* openBook = Chair().openBook.Get();
    EXPECT_EQ(Chair().customer, c);
    EXPECT_TRUE(c->anim->GetBool("Dressing") && c->anim->GetBool("Drinking"));
    EXPECT_FALSE(c->agent->updateRotation);

    // The two runs bracket the hand-over at 0.4 s: the book is still in hand at 0.35 s and on the
    // chair's book point by 0.45 s.
    engine().RunFor(0.35);
    EXPECT_TRUE(book->gameObject()->activeSelf()) << "still in hand just before 0.4 s";
    engine().RunFor(0.1);
    EXPECT_FALSE(book->gameObject()->activeSelf());
    EXPECT_TRUE(openBook->activeSelf());
    EXPECT_TRUE(
        Vec3::Approx(book->transform()->position(), Chair().t_bookPoint->position(), 0.01f));
    // The same bracket around the end at 10.4 s: 0.45 + 9.85 = 10.3 s is still seated, and 0.15 s
    // later the book is back in hand and the customer is bound for checkout.
    engine().RunFor(9.85);  // 10.3 s
    EXPECT_FALSE(book->gameObject()->activeSelf());
    EXPECT_FALSE(c->goToBillingCounter);
    engine().RunFor(0.15);  // 10.45 s
    EXPECT_TRUE(book->gameObject()->activeSelf());
    EXPECT_FALSE(openBook->activeSelf());
    EXPECT_TRUE(Vec3::Approx(book->transform()->position(), c->handPos->position(), 0.05f));
    EXPECT_TRUE(c->goToBillingCounter);
    EXPECT_FALSE(c->anim->GetBool("Dressing"));
    EXPECT_TRUE(c->anim->GetBool("Carry"));
    EXPECT_TRUE(Chair().isFill) << "taken until its customer has left the zone";
    // The chair is released by the customer walking out of its zone, not by the end of the
    // reading, so this takes some further time.
    ASSERT_TRUE(RunUntil([&] { return !Chair().isFill; }, 10));
    EXPECT_FALSE(Chair().customer);
}

TEST_F(StationsTest, WithOneChairTheSecondCustomerHeadsForCheckoutHalfASecondLater) {
    OpenWith("Chairs");
    KeepShelves({"ShelfA"});
    std::vector<Customer*> cs = ShoppersWithProducts(2);
    // A time of -1 means not seen yet, so each moment is recorded once, at its first occurrence.
    double aboutToQueueAt = -1, queuedAt = -1;
    Customer* other = nullptr;
    RunUntil(
        [&] {
            for (Customer* c : cs) {
                // Which of the two misses the chair is not fixed. The first one seen in
                // AboutToQueue is taken, and only that customer's Queued phase stops the clock.
                if (c->phase == CustomerPhase::AboutToQueue && aboutToQueueAt < 0) {
                    aboutToQueueAt = world().time.time;
                    other = c;
                }
                if (c == other && c->phase == CustomerPhase::Queued && queuedAt < 0)
                    queuedAt = world().time.time;
            }
            return queuedAt >= 0;
        },
        10);
    ASSERT_TRUE(other);
    // The tolerance is two steps of 1/60 s, about 0.033 s, because a phase change is only noticed
    // when the condition is next polled.
    EXPECT_NEAR(queuedAt - aboutToQueueAt, 0.5, 2.0 / 60);
    Customer* seated = other == cs[0] ? cs[1] : cs[0];
    EXPECT_EQ(seated->phase, CustomerPhase::WalkingToChair);
    EXPECT_TRUE(seated->gotoStudyChair);
}

TEST_F(StationsTest, APassingCustomerIsNotSeatedAndDoesNotFreeTheChair) {
    OpenWith("Chairs");
    KeepShelves({"ShelfA"});
    Customer* reader = ShoppersWithProducts(1)[0];
    ASSERT_TRUE(RunUntil([&] { return reader->phase == CustomerPhase::Reading; }, 20));
    // The passer starts 5 units away, so moving in and out again makes a real entry and a real
    // exit. The frames after each move let physics report it before the next one.
    SceneObject* passer = Visitor("Customer", Chair().transform()->position() + Vec3(0, 0, 5));
    engine().RunFor(0.1);
    passer->SetPosition(Chair().transform()->position());
    engine().RunFor(0.2);
    passer->SetPosition(Chair().transform()->position() + Vec3(0, 0, 5));
    engine().RunFor(0.2);
    // The exit of someone other than the seated customer must leave both fields alone, otherwise
    // the chair would be given out while its reader still sits there.
    EXPECT_EQ(Chair().customer, reader);
    EXPECT_TRUE(Chair().isFill);
}

// ---- the customer's phases ----

// Every phase one customer passes through, from its spawn until it is
// gone, in a shop whose only stations are the group `stations`.
std::vector<std::string> StationsTest::PhasesThrough(const char* stations) {
    OpenWith(stations);
    KeepShelves({"ShelfA"});
    // The desk serves only while the player stands at it, and without that the customer would
    // never get past Queued.
    PlayerTo("Desk");
    Customer* c = Spawn();
    Ref<Customer> ref = c;
    // Starts with the phase at spawn and adds one only when it differs from the last, so a phase
    // that lasts many steps appears once. A phase entered and left between two polls does not
    // appear.
    std::vector<CustomerPhase> seen{c->phase};
    bool stocked = false;
    RunUntil(
        [&] {
            // The customer is destroyed at the end of its visit, so it is read through the Ref,
            // and the Ref turning empty is what ends the run.
            if (!ref) return true;
            if (ref->phase != seen.back()) seen.push_back(ref->phase);
            // The product comes only once the customer is seen waiting, so WaitingAtShelf is sure
            // to be in the list. The flag keeps it to one product, as the condition holds for more
            // than one step.
            if (!stocked && ref->phase == CustomerPhase::WaitingAtShelf) {
                Stock(Shelf("ShelfA"), 1);
                stocked = true;
            }
            return false;
        },
        60);
    return Names(seen);
}

TEST_F(StationsTest, PhasesThroughAChairToTheExit) {
    // AboutToQueue is missing on purpose: that half-second phase belongs to customers who found no
    // station free, while a reader goes from the chair straight to Queued.
    EXPECT_EQ(
        PhasesThrough("Chairs"),
        (std::vector<std::string>{"WalkingToShelf", "WaitingAtShelf", "ReceivingProduct",
                                  "WalkingToChair", "Reading", "Queued", "Paying", "Leaving"}));
}

TEST_F(StationsTest, PhasesThroughADressingRoomToTheExit) {
    // A room is free: it joins the line and is sent on in the same step.
    EXPECT_EQ(PhasesThrough("Rooms"),
              (std::vector<std::string>{"WalkingToShelf", "WaitingAtShelf", "ReceivingProduct",
                                        "WalkingToRoom", "InRoom", "Queued", "Paying", "Leaving"}));
}

// ---- dressing rooms ----

TEST_F(StationsTest, ARoomTakesTwoNotesOnEntryAndTheDeskTwoMoreThenItIsDirty) {
    OpenWith("Rooms");
    KeepShelves({"ShelfA"});
    Customer* c = ShoppersWithProducts(1)[0];
    ASSERT_TRUE(RunUntil([&] { return c->phase == CustomerPhase::InRoom; }, 20));
    // Either room may be given out, so the one holding this customer is looked up, and the next
    // check confirms the choice.
    DressingRoom& room = Room(1).customer == c ? Room(1) : Room(2);
    EXPECT_EQ(room.customer, c);
    EXPECT_TRUE(room.isFill && room.isUsingRoom);
    engine().RunFor(0.7);
    // Stack 2 belongs to the rooms and stack 1 to the desk. The two are read separately, so a
    // payment that went to the wrong place would show.
    EXPECT_EQ(SavedNotes(2), 2) << "paid into the room's stack on entering";
    EXPECT_EQ(SavedNotes(1), 0);
    const Vec3 put = c->collectedFood->transform()->position(), at = room.t_candyPos->position();
    EXPECT_TRUE(Vec3::Approx(put, at, 0.01f))
        << put.x << " " << put.y << " " << put.z << " / " << at.x << " " << at.y << " " << at.z;

    ASSERT_TRUE(RunUntil([&] { return c->goToBillingCounter; }, 5));
    EXPECT_TRUE(room.cleaningSign->activeSelf());
    EXPECT_FALSE(room.playerBoundry->activeSelf());
    EXPECT_FALSE(room.isCleaned);
    std::vector<Item*> garbage;
    // Exactly one item may hang under the room by now: the garbage. The customer's own product
    // must no longer be among the room's children.
    for (Item* i : room.gameObject()->GetComponentsInChildren<Item>()) garbage.push_back(i);
    ASSERT_EQ(garbage.size(), 1u);
    EXPECT_TRUE(garbage[0]->isGarbageItem);
    EXPECT_TRUE(
        Vec3::Approx(garbage[0]->transform()->position(), room.garbagePoint->position(), 0.01f));

    // The player goes to the desk only now, so that no desk payment can mix with the room checks
    // above.
    PlayerTo("Desk");
    ASSERT_TRUE(RunUntil([&] { return c->phase == CustomerPhase::Leaving; }, 30));
    engine().RunFor(0.7);
    EXPECT_EQ(SavedNotes(1), 2) << "and again at the desk";
    EXPECT_EQ(SavedNotes(2), 2);
    // Two flags with different meanings: isUsingRoom ends when the customer walks out, while
    // isFill stays set until the room has been cleaned, so no one is sent into a dirty room.
    ASSERT_TRUE(RunUntil([&] { return !room.isUsingRoom; }, 10)) << "it left the room";
    EXPECT_TRUE(room.isFill) << "dirty: not given out";
}

TEST_F(StationsTest, ADirtyRoomWaitsForItsGarbageAndForTheCleanerToStepOut) {
    OpenWith("Rooms");
    // With a single room the second customer has to wait in line, and its phase then shows when
    // the room is given out again.
    Obj("Rooms/Room2")->SetActive(false);
    KeepShelves({"ShelfA"});
    std::vector<Customer*> cs = ShoppersWithProducts(2);
    ASSERT_TRUE(RunUntil(
        [&] {
            return cs[0]->phase == CustomerPhase::InRoom || cs[1]->phase == CustomerPhase::InRoom;
        },
        20));
    Customer* first = cs[0]->phase == CustomerPhase::InRoom ? cs[0] : cs[1];
    Customer* waiting = first == cs[0] ? cs[1] : cs[0];
    EXPECT_EQ(waiting->phase, CustomerPhase::InSittingLine);
    ASSERT_TRUE(RunUntil([&] { return !Room(1).isUsingRoom; }, 20));
    SceneObject& p = PlayerObj();
    const Vec3 inside = Room(1).transform()->position();

    // Walking through without taking the garbage changes nothing.
    p.SetPosition(inside);
    // These frames let the room notice the entry before the player is moved away. Two moves within
    // one step would be neither an entry nor an exit.
    engine().RunFor(0.2);
    PlayerAway();
    engine().RunFor(0.2);
    EXPECT_TRUE(Room(1).isFill);
    EXPECT_EQ(waiting->phase, CustomerPhase::InSittingLine);

    // The garbage is taken (its owner is told through the TrashOwner role).
    p.SetPosition(inside);
    engine().RunFor(0.2);
    Item* garbage = Room(1).gameObject()->GetComponentInChildren<Item>();
    ASSERT_TRUE(garbage);
    // Called before the garbage is destroyed, because the owner is found by walking up from the
    // garbage's parent.
    garbage->transform()->parent()->GetComponentInParent<TrashOwner>()->Cleaned();
    Component::Destroy(garbage->gameObject());
    engine().RunFor(0.2);
    EXPECT_TRUE(Room(1).isCleaned);
    EXPECT_FALSE(Room(1).cleaningSign->activeSelf());
    EXPECT_EQ(waiting->phase, CustomerPhase::InSittingLine) << "until the player steps out";

    PlayerAway();
    engine().RunFor(0.1);
    // The freed room may be given to the waiting customer in the same step, which sets isFill
    // again, so isFill alone proves nothing. Only a filled room with the customer still sitting in
    // line would be wrong.
    EXPECT_FALSE(Room(1).isFill && waiting->phase == CustomerPhase::InSittingLine);
    EXPECT_EQ(waiting->phase, CustomerPhase::WalkingToRoom);
    EXPECT_TRUE(Room(1).playerBoundry->activeSelf());
}

TEST_F(StationsTest, ThePlayerSteppingOutWhileACustomerIsInsideChangesNothing) {
    OpenWith("Rooms");
    Obj("Rooms/Room2")->SetActive(false);
    KeepShelves({"ShelfA"});
    Customer* c = ShoppersWithProducts(1)[0];
    ASSERT_TRUE(RunUntil([&] { return c->phase == CustomerPhase::InRoom; }, 20));
    PlayerObj().SetPosition(Room(1).transform()->position() + Vec3(0.5f, 0, 0));
    engine().RunFor(0.2);
    PlayerAway();
    engine().RunFor(0.2);
    // The same step out frees a cleaned room in the test before. Here the room is still in use, so
    // it must not be released and its boundary must stay up.
    EXPECT_TRUE(Room(1).isFill);
    EXPECT_TRUE(Room(1).isUsingRoom);
    EXPECT_TRUE(Room(1).playerBoundry->activeSelf());
    EXPECT_EQ(c->phase, CustomerPhase::InRoom);
}

// ---- the sitting line ----

// Room 1 only, two places in line: the first customer goes straight into
// the free room, the next two wait in line, the fourth finds the line full
// and queues at a desk.
TEST_F(StationsTest, CustomersJoinTheLineWhileItHasAPlaceAndAFreeRoomTakesTheFirstAtOnce) {
    OpenWith("Rooms");
    Obj("Rooms/Room2")->SetActive(false);
    KeepShelves({"ShelfA", "ShelfB"});
    std::vector<Customer*> cs;
    for (int i = 0; i < 4; ++i) cs.push_back(Spawn());
    ASSERT_TRUE(RunUntil(
        [&] {
            for (Customer* c : cs)
                if (!AtPoint(c)) return false;
            return true;
        },
        20));
    // One product at a time, so the order they join in is known.
    std::vector<CustomerPhase> after;
    for (Customer* c : cs) {
        const std::string shelf = c->customerPoints->transform()->parent()->parent()->name();
        Stock(Shelf(shelf), 1);
        // Waits until the customer has taken its product and chosen where to go. The phase is then
        // recorded at once, since AboutToQueue lasts only half a second and would otherwise be
        // missed.
        ASSERT_TRUE(RunUntil(
            [&] {
                return c->phase != CustomerPhase::WaitingAtShelf &&
                       c->phase != CustomerPhase::ReceivingProduct;
            },
            5));
        after.push_back(c->phase);
        engine().RunFor(0.1);
    }
    EXPECT_EQ(Names(after), (std::vector<std::string>{"WalkingToRoom", "InSittingLine",
                                                      "InSittingLine", "AboutToQueue"}));
    // Asserted because the entries are indexed below. The first customer is not in the list, as it
    // has already been sent on to the room, so the line starts with the second.
    ASSERT_EQ(Line().customersForSitting.size(), 2u);
    EXPECT_EQ(Line().customersForSitting[0], cs[1]);
    EXPECT_EQ(cs[1]->sittingTarget, Line().sittingQue[0]);
    EXPECT_EQ(cs[2]->sittingTarget, Line().sittingQue[1]);
    EXPECT_FALSE(cs[1]->customerPoints) << "the line frees the shelf's point";
    // One second is enough, as the pause before queueing is half a second.
    EXPECT_TRUE(RunUntil([&] { return cs[3]->phase == CustomerPhase::Queued; }, 1));
}

TEST_F(StationsTest, TheLineListensToTheSharedSlotsOnlyWhileEnabled) {
    OpenWith("Rooms");
    EXPECT_EQ(shared().SittingQueHandler.a_OnUpdateQue.Count(), 1u);
    EXPECT_EQ(shared().SittingQueHandler.a_OnArrangeCustomersInQue.Count(), 1u);
    // Disabling the component must remove both listeners, or a line that is switched off would
    // still be called to move customers.
    Line().SetEnabled(false);
    EXPECT_EQ(shared().SittingQueHandler.a_OnUpdateQue.Count(), 0u);
    EXPECT_EQ(shared().SittingQueHandler.a_OnArrangeCustomersInQue.Count(), 0u);
}

// ---- sliding doors ----

TEST_F(StationsTest, DoorsStayOpenWhileAnyoneStandsInThemAndCloseWhenTheLastLeaves) {
    OpenShop("stations_shop.json");
    SceneObject* doorObj = Obj("Door");
    DoorSliding& door = *doorObj->GetComponent<DoorSliding>();
    const Vec3 in = doorObj->position(), out = in + Vec3(0, 0, 6);
    auto angleR = [&] { return door.doorR->localEulerAngles().y; };
    SceneObject* customer = Visitor("Customer", out);
    SceneObject* player = Visitor("Player", out);
    // The stranger goes into the doorway first and stays there to the end, so the doors closing at
    // the last step also proves that an untagged visitor cannot hold them open.
    SceneObject* stranger = Visitor("Untagged", out);

    stranger->SetPosition(in);
    engine().RunFor(0.6);
    EXPECT_FALSE(door.IsOpen()) << "only customers and the player open it";

    customer->SetPosition(in);
    engine().RunFor(0.6);
    EXPECT_NEAR(angleR(), 90, 1);
    // Angles are read in the range from 0 to 360, so the left door's -90 comes back as -90 + 360 =
    // 270.
    EXPECT_NEAR(door.doorL->localEulerAngles().y, 270, 1);  // -90

    // The player steps in before the customer leaves, with frames between, so the doorway is never
    // empty. Doors that closed on any exit, without regard to who remains, would fail the next
    // check.
    player->SetPosition(in);
    engine().RunFor(0.2);
    customer->SetPosition(out);
    engine().RunFor(0.6);
    EXPECT_TRUE(door.IsOpen()) << "the player is still in the doorway";
    EXPECT_NEAR(angleR(), 90, 1);

    player->SetPosition(out);
    engine().RunFor(0.6);
    EXPECT_FALSE(door.IsOpen());
    EXPECT_NEAR(angleR(), 0, 1);
}

}  // namespace
}  // namespace sf
