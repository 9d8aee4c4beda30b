// Checkout at the billing desk through the real loop: the customer and the
// player both needed, the timeline of one checkout, boxes, payments and the
// saved note count, and customers that vanish at the counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "customers/Cashier.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/SphereCollider.h"
#include "platform/tween/Tweens.h"
#include "state/CoinsManager.h"
#include "tests/game/CustomerTestSupport.h"

namespace sf {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class BillingDeskTest : public ShopTest {
  protected:
    ~BillingDeskTest() override {
        shared().CandyShopSequenceManager.a_OnFirstPurchaseComplete.Unsubscribe(this);
    }

    // The shop with one desk ("Desk") and two shelves; `n` customers holding
    // their products, queued at the desk in order; the player away unless
    // it waits at the desk from the start.
    std::vector<Customer*> QueuedCustomers(int n, bool playerAtDesk = false) {
        OpenShop();
        if (playerAtDesk) PlayerTo("Desk");
        KeepShelves({"ShelfA", "ShelfB"});
        Obj("Desk2")->SetActive(false);
        std::vector<Customer*> cs;
        for (int i = 0; i < n; ++i) cs.push_back(Spawn());
        EXPECT_TRUE(RunUntil([&] { return std::all_of(cs.begin(), cs.end(), AtPoint); }, 15));
        for (Customer* c : cs)
            Stock(Shelf(c->customerPoints->transform()->parent()->parent()->name()), 1);
        EXPECT_TRUE(RunUntil(
            [&] { return Desk().customersForBilling.size() == static_cast<size_t>(n); }, 5));
        std::vector<Customer*> queue;
        for (const Ref<Customer>& q : Desk().customersForBilling) queue.push_back(q.Get());
        return queue;
    }
    bool AtCounter(Customer* c) { return Desk().currentCustomer == c; }
    std::vector<SceneObject*> Notes() { return scene().FindAllWithTag("Money"); }
};

TEST_F(BillingDeskTest, CheckoutWaitsForThePlayerThenRunsItsTimelineToTheEnd) {
    std::vector<Customer*> queue = QueuedCustomers(1);
    Customer* c = queue[0];
    BillingDesk& desk = Desk();
    ASSERT_TRUE(RunUntil([&] { return AtCounter(c); }, 10));
    EXPECT_FALSE(desk.isCounterEmpty);
    EXPECT_TRUE(desk.customer);
    engine().RunFor(3);  // no player: nothing happens
    EXPECT_TRUE(c->collectedFood);
    EXPECT_FALSE(desk.packageBox);
    EXPECT_EQ(prefs().IsFirstItemSold(), "false");

    std::optional<double> announced;
    shared().CandyShopSequenceManager.a_OnFirstPurchaseComplete.Subscribe(
        this, [&] { announced = world().time.time; });
    Item* product = c->collectedFood.Get();
    Ref<SceneObject> productObj = product->gameObject();
    PlayerTo("Desk");
    ASSERT_TRUE(RunUntil([&] { return desk.player; }, 0.1));
    const double begun = world().time.time;  // the physics step of this frame began it
    PlayerAway();                     // and it runs on without the player
    EXPECT_EQ(prefs().IsFirstItemSold(), "true");
    ASSERT_TRUE(desk.packageBox);
    Ref<SceneObject> box = desk.packageBox;
    EXPECT_TRUE(Vec3::Approx(box->position(), desk.packageBoxPos->position()));
    EXPECT_FALSE(c->collectedFood) << "the product is on its way into the box";
    EXPECT_TRUE(desk.tempItem == product);

    // Times at which each step is first seen.
    std::optional<double> packing, boxFlying, paid, sentOff;
    Animator* boxAnim = box->GetComponent<Animator>();
    while (world().time.time - begun < 3.0) {
        engine().Tick();
        const double t = world().time.time - begun;
        if (!packing && boxAnim->IsTriggerSet("StartProduction")) packing = t;
        if (!boxFlying && !productObj) boxFlying = t;
        if (!paid && box->parent() == c->gameObject()) paid = t;
        if (!sentOff && desk.isCounterEmpty) sentOff = t;
    }
    ASSERT_TRUE(packing && boxFlying && paid && sentOff && announced);
    // Each step waits for the one before, so the steps' frame rounding adds up.
    EXPECT_NEAR(*packing, 0.6, 2 * kFrame) << "the product lands in the box";
    EXPECT_NEAR(*boxFlying, 1.2, 3 * kFrame) << "packing over: product gone, box thrown";
    EXPECT_NEAR(*announced - begun, *boxFlying, kFrame / 2)
        << "first purchase announced at the throw";
    EXPECT_NEAR(*paid, 1.8, 4 * kFrame) << "the box lands in the hand";
    EXPECT_NEAR(*sentOff, 2.2, 5 * kFrame) << "counter free, customer sent off";

    EXPECT_FALSE(desk.packageBox) << "the next checkout makes a new box";
    EXPECT_TRUE(Vec3::Approx(box->position(), c->handPos->position(), 0.05f));
    EXPECT_FALSE(Queued(c));
    EXPECT_TRUE(Vec3::Approx(c->agent->destination(), Obj("Spawner/Exit")->position(), 0.3f));
    EXPECT_EQ(SavedNotes(1), 2);
    EXPECT_EQ(Stack("Stack1").money.size(), 2u);
    EXPECT_TRUE(c->anim->GetBool("Carry")) << "it carries the box out";
}

TEST_F(BillingDeskTest, ThePaymentSoundPlaysOnTheDesksOwnSource) {
    std::vector<Customer*> queue = QueuedCustomers(1);
    PlayerTo("Desk");
    AudioSource* source = Obj("Desk")->GetComponent<AudioSource>();
    ASSERT_FALSE(source->isPlaying());
    ASSERT_TRUE(RunUntil([&] { return source->isPlaying(); }, 12));
    EXPECT_FALSE(Desk().customer) << "it plays once the box has landed";
    EXPECT_EQ(Notes().size(), 2u) << "with the payment";
}

TEST_F(BillingDeskTest, APlayerAlreadyWaitingServesEachCustomerAsItWalksInWithAFreshBox) {
    std::vector<Customer*> queue = QueuedCustomers(2, true);
    std::vector<Ref<SceneObject>> boxes;
    for (Customer* c : queue) {
        ASSERT_TRUE(RunUntil([&] { return AtCounter(c) && Desk().packageBox; }, 10));
        boxes.push_back(Desk().packageBox);
        ASSERT_TRUE(RunUntil([&] { return Desk().isCounterEmpty; }, 3));
        EXPECT_EQ(boxes.back()->parent(), c->gameObject()) << "each box leaves with its customer";
    }
    engine().RunFor(0.5);  // the last notes land
    EXPECT_NE(boxes[0].Get(), boxes[1].Get());
    EXPECT_EQ(SavedNotes(1), 4);
    EXPECT_TRUE(Desk().customersForBilling.empty());

    // Both walk out through the exit, box in hand, and are replaced.
    std::vector<Ref<Customer>> served(queue.begin(), queue.end());
    ASSERT_TRUE(RunUntil([&] { return !served[0] && !served[1]; }, 15));
    EXPECT_FALSE(boxes[0] || boxes[1]) << "the boxes leave with them";
    EXPECT_EQ(Customers().size(), 2u);
}

TEST_F(BillingDeskTest, SteppingOutAndBackInDuringACheckoutStartsNothingTwice) {
    std::vector<Customer*> queue = QueuedCustomers(1);
    ASSERT_TRUE(RunUntil([&] { return AtCounter(queue[0]); }, 10));
    PlayerTo("Desk");
    // In and out of the zone during every step of the checkout.
    for (int i = 0; i < 12; ++i) {
        engine().RunFor(0.1);
        PlayerAway();
        engine().RunFor(0.1);
        PlayerTo("Desk");
    }
    engine().RunFor(1);
    EXPECT_TRUE(Desk().isCounterEmpty);
    EXPECT_EQ(SavedNotes(1), 2) << "paid once";
    EXPECT_EQ(Notes().size(), 2u);
    int boxes = 0;
    for (SceneObject* r : scene().roots()) boxes += r->name() == "PackageBox";
    for (SceneObject* ch : queue[0]->gameObject()->children()) boxes += ch->name() == "PackageBox";
    EXPECT_EQ(boxes, 1);
}

TEST_F(BillingDeskTest, ServesInQueueOrderAlsoWhenTheOneBehindStandsInTheZone) {
    std::vector<Customer*> queue = QueuedCustomers(2, true);
    Customer* front = queue[0];
    Customer* back = queue[1];
    // The front is held up; the one behind wanders into the counter zone
    // and stays there.
    front->agent->isStopped = true;
    back->agent->SetDestination(Obj("Desk")->position() + Vec3(0.6f, 0, 0));
    ASSERT_TRUE(RunUntil([&] { return back->ReachedDestinationOrGaveUp(); }, 10));
    engine().RunFor(0.5);
    EXPECT_TRUE(Desk().isCounterEmpty) << "not its turn";
    EXPECT_TRUE(back->collectedFood);

    front->agent->isStopped = false;
    ASSERT_TRUE(RunUntil([&] { return AtCounter(front); }, 10));
    // Once the front is sent off, the one behind is served where it stands:
    // it never enters the zone again.
    ASSERT_TRUE(RunUntil([&] { return AtCounter(back); }, 5));
    ASSERT_TRUE(RunUntil([&] { return Desk().isCounterEmpty; }, 5));
    engine().RunFor(0.5);
    EXPECT_EQ(SavedNotes(1), 4);
}

TEST_F(BillingDeskTest, EachPaymentAddsTwoToTheSavedCountAlsoWhenCollectedMidFlight) {
    std::vector<Customer*> queue = QueuedCustomers(2, true);
    MoneyStackManager& stack = Stack("Stack1");
    ASSERT_TRUE(RunUntil([&] { return SavedNotes(1) == 2; }, 10)) << "the first payment";
    ASSERT_EQ(stack.money.size(), 2u);
    // The second customer's box lands: its notes are in the air.
    ASSERT_TRUE(RunUntil([&] { return Notes().size() == 4; }, 10));
    ASSERT_EQ(SavedNotes(1), 2);
    PlayerObj().SetPosition(Obj("Stack1")->position());  // collects the two landed notes
    ASSERT_TRUE(RunUntil([&] { return SavedNotes(1) == 0; }, 0.2));
    PlayerAway();  // before the flying notes land
    engine().RunFor(1);
    EXPECT_EQ(SavedNotes(1), 2) << "only the notes landed after the collection";
    EXPECT_EQ(stack.money.size(), 2u);
    EXPECT_EQ(Obj("Wallet")->GetComponent<CoinsManager>()->collectedMoney, 10);
}

TEST_F(BillingDeskTest, TwoPayersAtOnceAddFourNotes) {
    std::vector<Customer*> queue = QueuedCustomers(2);
    prefs().SetStoredMoney("Test", 1, 5);
    MoneyStackManager& stack = Stack("Stack1");
    queue[0]->PayMoney(&stack);
    queue[1]->PayMoney(&stack);
    EXPECT_EQ(stack.moneyPosCount, 4) << "places advance at once";
    EXPECT_EQ(SavedNotes(1), 5) << "counted on landing";
    engine().RunFor(0.7);
    EXPECT_EQ(SavedNotes(1), 9);
    EXPECT_EQ(stack.money.size(), 4u);
    EXPECT_TRUE(Vec3::Approx(stack.money[3]->position(), stack.moneyPos[3]->position(), 1e-3f));
    EXPECT_TRUE(Vec3::Approx(stack.money[0]->eulerAngles(), Vec3(0, 90, 0), 1e-3f));
}

TEST_F(BillingDeskTest, ACustomerThatVanishesAtTheCounterFreesItForTheNext) {
    std::vector<Customer*> queue = QueuedCustomers(2);
    ASSERT_TRUE(RunUntil([&] { return AtCounter(queue[0]); }, 10));
    Component::Destroy(queue[0]->gameObject());
    engine().Tick();
    EXPECT_TRUE(Desk().isCounterEmpty);
    ASSERT_EQ(Desk().customersForBilling.size(), 1u);
    EXPECT_EQ(queue[1]->target.Get(), Desk().billingQue[0].Get());
    PlayerTo("Desk");
    ASSERT_TRUE(RunUntil([&] { return AtCounter(queue[1]); }, 10));
    ASSERT_TRUE(RunUntil([&] { return Desk().isCounterEmpty; }, 3));
    engine().RunFor(0.5);
    EXPECT_EQ(SavedNotes(1), 2);
}

TEST_F(BillingDeskTest, ACustomerVanishingWhileItsBoxFliesLeavesNoDeskStuck) {
    std::vector<Customer*> queue = QueuedCustomers(2);
    PlayerTo("Desk");
    ASSERT_TRUE(RunUntil(
        [&] {
            return AtCounter(queue[0]) && Desk().packageBox &&
                   Tweens::IsTweening(Desk().packageBox.Get()) && !Desk().tempItem;
        },
        10));
    Ref<SceneObject> box = Desk().packageBox;
    Component::Destroy(queue[0]->gameObject());
    engine().Tick();
    EXPECT_FALSE(box) << "the box of a customer that is gone is thrown away";
    ASSERT_TRUE(RunUntil([&] { return AtCounter(queue[1]); }, 10));
    ASSERT_TRUE(RunUntil([&] { return Desk().isCounterEmpty; }, 3));
    engine().RunFor(0.5);
    EXPECT_EQ(SavedNotes(1), 2) << "only the second customer paid";
}

// Who serves is the Cashier role, not the tag: a walker with the tag but
// without the role leaves the customer waiting, one with the role and any
// tag serves.
struct ServerCase {
    const char* name;
    const char* tag;
    bool cashier;
    bool serves;
};
void PrintTo(const ServerCase& c, std::ostream* os) { *os << c.name; }

class BillingDeskServerTest : public BillingDeskTest, public ::testing::WithParamInterface<ServerCase> {
  protected:
    // A walker whose trigger zone stands on the desk, like the player's.
    void WalkerAtDesk(const ServerCase& c) {
        SceneObject* walker = scene().CreateObject("Walker");
        walker->SetActive(false);  // the collider enters the world as a trigger
        walker->SetTag(c.tag);
        walker->SetPosition(Obj("Desk")->position());
        auto* zone = walker->AddComponent<SphereCollider>();
        zone->isTrigger = true;
        zone->radius = 0.4f;
        zone->center = Vec3(0, 1, 0);
        if (c.cashier) walker->AddComponent<Cashier>();
        walker->SetActive(true);
    }
};

TEST_P(BillingDeskServerTest, TheDeskServesWhileACashierStandsInItsZone) {
    const ServerCase& c = GetParam();
    std::vector<Customer*> queue = QueuedCustomers(1);
    Customer* customer = queue[0];
    ASSERT_TRUE(RunUntil([&] { return AtCounter(customer); }, 10));
    WalkerAtDesk(c);
    engine().RunFor(0.5);
    EXPECT_EQ(Desk().player, c.serves);
    EXPECT_EQ(static_cast<bool>(customer->collectedFood), !c.serves) << "served: the product went into the box";
}

INSTANTIATE_TEST_SUITE_P(Walkers, BillingDeskServerTest,
                         ::testing::Values(ServerCase{"TaggedPlayerWithoutTheRole", "Player", false, false},
                                           ServerCase{"CashierTaggedOtherwise", "Helper", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sf
