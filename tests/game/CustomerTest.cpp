// Customers through the real loop: the start wave, standing points, taking
// products, desks handed out in turn, queues, leaving and being replaced.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "customers/StudyChair.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelRenderer.h"
#include "tests/game/CustomerTestSupport.h"

namespace sf {
namespace {

// Runs customers through spawning, shelf, desk queue and exit in a small shop, advancing frames
// until a state is reached or a time limit passes. A customer claims a standing point, takes a
// product there, frees the point and joins a desk's customersForBilling, whose order decides its
// place in billingQue. Shelves are chosen before customers spawn, since points are claimed as
// customers start. Some tests write queues or flags directly to reach a full or late state without
// playing it through. The last ones swap the asset root to cover missing templates and the game's
// own.
constexpr double kFrame = 1.0 / 60.0;

class CustomerTest : public ShopTest {};

// ---- start wave ----

struct WaveCase {
    const char* name;
    std::vector<std::string> shelves;
    int customers;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name in place of
// the struct's raw bytes.
void PrintTo(const WaveCase& c, std::ostream* os) { *os << c.name; }

class StartWaveTest : public ShopTest, public ::testing::WithParamInterface<WaveCase> {};

TEST_P(StartWaveTest, FourPerActiveShelfAtZeroThenFiveSixSeven) {
    OpenShop();
    // The shelves are set before the spawner is enabled, because the size of the wave depends on
    // how many are active when it starts.
    KeepShelves(GetParam().shelves);
    Spawner().SetEnabled(true);
    engine().Tick();  // the spawner starts in this frame
    const double start = world().time.time;
    EXPECT_EQ(prefs().IsCustomerStartingPhaseDone(), "true");
    EXPECT_EQ(Spawner().prefabCount, 2);

    std::vector<double> arrivals;
    std::set<std::string> looks;
    size_t seen = 0;
    // The longest case has its last arrival at 15 s, so running to 20 s also shows that nobody
    // comes after the wave.
    while (world().time.time - start < 20) {
        engine().Tick();
        std::vector<Customer*> now = Customers();
        // Nobody leaves in this scene: the list only grows, newest last.
        for (; seen < now.size(); ++seen) {
            arrivals.push_back(world().time.time - start);
            looks.insert(now[seen]->gameObject()->name());
            EXPECT_TRUE(now[seen]->exitTransform == Obj("Spawner/Exit"));
        }
    }
    const int n = GetParam().customers;
    ASSERT_EQ(static_cast<int>(arrivals.size()), n);
    for (int i = 0; i < n; ++i) {
        // Customer 0 comes at once and the rest follow a second apart from 5 s on: customer 1 at
        // 5, customer 2 at 6, customer 11 at 15.
        const double expected = i == 0 ? 0.0 : i + 4.0;
        // A delayed call fires in the first frame at or after its time.
        EXPECT_NEAR(arrivals[static_cast<size_t>(i)], expected, 2 * kFrame) << "customer " << i;
    }
    EXPECT_EQ(looks.size(), 2u) << "both templates are drawn";
}

// Four customers per active shelf: 2 give 8, 3 give 12 and 1 gives 4; an inactive shelf adds none.
INSTANTIATE_TEST_SUITE_P(
    Shelves, StartWaveTest,
    ::testing::Values(WaveCase{"TwoActiveOneInactive", {"ShelfA", "ShelfB"}, 8},
                      WaveCase{"ThreeActive", {"ShelfA", "ShelfB", "ShelfC"}, 12},
                      WaveCase{"OneActive", {"ShelfB"}, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- standing points and products ----

TEST_F(CustomerTest, WaitsAtAnEmptyShelfThenTakesTheProductPlacedLast) {
    OpenShop();
    KeepShelves({"ShelfA"});
    Customer* c = Spawn();
    ASSERT_TRUE(c->customerPoints);
    CustomerPoints* point = c->customerPoints.Get();
    EXPECT_TRUE(point->fill);
    EXPECT_TRUE(point->gameObject()->IsChildOf(Obj("ShelfA")));
    EXPECT_TRUE(Vec3::Approx(c->targetShelfPos, point->transform()->position()));

    engine().RunFor(0.5);
    EXPECT_TRUE(c->anim->GetBool("Run")) << "walking";
    ASSERT_TRUE(RunUntil([&] { return AtPoint(c); }, 10));
    engine().Tick();
    EXPECT_FALSE(c->anim->GetBool("Run")) << "arrived";
    const float yaw = c->transform()->eulerAngles().y;
    const float pointYaw = point->transform()->eulerAngles().y;
    // The remainder call folds the difference into -180 to 180, so yaws of 359.5 and 0.5 count as
    // 1 degree apart rather than 359.
    EXPECT_NEAR(std::remainder(yaw - pointYaw, 360.0f), 0.0f, 1.0f) << "faces its point's way";

    engine().RunFor(3);  // an empty shelf: it keeps waiting
    EXPECT_FALSE(c->collectedFood);
    EXPECT_TRUE(c->canCollect);
    EXPECT_FALSE(c->anim->GetBool("Carry"));

    FoodPlaceManager& shelf = Shelf("ShelfA");
    std::vector<Item*> placed = Stock(shelf, 3);
    engine().RunFor(0.05);  // the next physics steps
    ASSERT_TRUE(c->collectedFood);
    EXPECT_EQ(c->collectedFood.Get(), placed[2]) << "the top of the shelf";
    EXPECT_FALSE(c->canCollect);
    EXPECT_TRUE(c->anim->GetBool("Carry"));
    ASSERT_EQ(shelf.collectedItems.size(), 2u);
    // With three placed and the last one taken, the shelf's top marker steps back to slot 2, the
    // one just emptied.
    EXPECT_TRUE(Vec3::Approx(shelf.shelfTopTransform->position(), shelf.shelfPos[2]->position()));

    engine().RunFor(0.65);  // the jump into the hand
    EXPECT_EQ(placed[2]->transform()->parent(), c->handPos.Get());
    EXPECT_TRUE(Vec3::Approx(placed[2]->transform()->localPosition(), Vec3::Zero()));
    EXPECT_TRUE(placed[2]->_BillingDesk == c->billingDesk);

    engine().RunFor(2);  // still in the shelf zone, it takes no second product
    EXPECT_EQ(shelf.collectedItems.size(), 2u);
    EXPECT_TRUE(c->goToBillingCounter) << "0.5 s after the product landed";
    EXPECT_FALSE(point->fill) << "the point is released for the next customer";
    const std::string deskName = c->billingDesk->gameObject()->name();
    EXPECT_TRUE(Queued(c, deskName));
    c->GoToBillingCounter();  // sent again (a station and a retry): still queued once
    EXPECT_EQ(Desk(deskName).customersForBilling.size(), 1u);
}

TEST_F(CustomerTest, TwoCustomersAtOneShelfWithOneProductOnlyOneGetsIt) {
    OpenShop();
    KeepShelves({"ShelfA"});
    Customer* a = Spawn();
    engine().RunFor(1);
    Customer* b = Spawn();
    ASSERT_TRUE(a->customerPoints && b->customerPoints);
    EXPECT_NE(a->customerPoints.Get(), b->customerPoints.Get());
    ASSERT_TRUE(RunUntil([&] { return AtPoint(a) && AtPoint(b); }, 15));

    Stock(Shelf("ShelfA"), 1);
    engine().RunFor(0.3);
    // Compared as booleans, the two differ only when one customer holds a product and the other
    // does not; both or neither would fail.
    EXPECT_NE(static_cast<bool>(a->collectedFood), static_cast<bool>(b->collectedFood))
        << "exactly one";
    Customer* waiting = a->collectedFood ? b : a;
    EXPECT_TRUE(waiting->canCollect);
    Stock(Shelf("ShelfA"), 1);
    engine().RunFor(0.3);
    EXPECT_TRUE(waiting->collectedFood) << "the other one gets the next";
}

TEST_F(CustomerTest, WithNoFreePointACustomerWaitsAndTakesTheFirstPointFreed) {
    OpenShop();
    KeepShelves({"ShelfA"});
    Customer* a = Spawn();
    Customer* b = Spawn();
    Customer* late = Spawn();  // both points of the only shelf are taken
    EXPECT_FALSE(late->customerPoints);
    ASSERT_TRUE(RunUntil([&] { return AtPoint(a) && AtPoint(b); }, 15));
    Stock(Shelf("ShelfA"), 3);  // one each, and one the late customer must not take
    engine().RunFor(1.5);
    EXPECT_FALSE(late->collectedFood);
    EXPECT_TRUE(late->canCollect);
    // a and b head for checkout; the late one claims a freed point and is served.
    ASSERT_TRUE(
        RunUntil([&] { return late->customerPoints && AtPoint(late) && late->collectedFood; }, 15));
    EXPECT_EQ(Shelf("ShelfA").collectedItems.size(), 0u);
}

TEST_F(CustomerTest, OwnPointTurnsOthersPointsAndCheckoutDoNot) {
    OpenShop();
    KeepShelves({"ShelfA"});
    Customer* c = Spawn();
    CustomerPoints* own = c->customerPoints.Get();
    CustomerPoints* other = nullptr;
    for (CustomerPoints* p : Obj("ShelfA")->GetComponentsInChildren<CustomerPoints>())
        if (p != own) other = p;
    ASSERT_TRUE(other);
    ASSERT_TRUE(RunUntil([&] { return AtPoint(c); }, 10));
    engine().Tick();
    const Quat facing = c->transform()->rotation();

    // Walked into the other point's zone: no turn.
    c->agent->Warp(other->transform()->position());
    engine().RunFor(0.1);
    EXPECT_TRUE(Quat::Angle(c->transform()->rotation(), facing) < 0.5f);

    // Heading for checkout, even its own point does not turn it.
    c->goToBillingCounter = true;
    // Moving it clear first makes the later warp a fresh entry into its own point's zone.
    c->agent->Warp(Vec3(-5, 0, 0));
    engine().RunFor(0.1);
    // The facing is reset outside the zone, so a turn made on entering would show as an angle from
    // identity.
    c->transform()->SetRotation(Quat::Identity());
    c->agent->Warp(own->transform()->position());
    engine().RunFor(0.1);
    EXPECT_TRUE(Quat::Angle(c->transform()->rotation(), Quat::Identity()) < 0.5f);
}

TEST_F(CustomerTest, AFreeStudyChairIsClaimedInsteadOfQueuing) {
    OpenShop();
    KeepShelves({"ShelfA"});
    SceneObject* chairObj = scene().CreateObject("Chair");
    SceneObject* seat = scene().CreateObject("Seat", chairObj);
    seat->SetPosition(Vec3(-8, 0, 0));
    auto* chair = chairObj->AddComponent<StudyChair>();
    chair->customerPoint = seat;
    Customer* first = Spawn();
    Customer* second = Spawn();
    ASSERT_TRUE(RunUntil([&] { return AtPoint(first) && AtPoint(second); }, 15));
    Stock(Shelf("ShelfA"), 2);
    engine().RunFor(1.5);
    ASSERT_TRUE(first->collectedFood && second->collectedFood);
    EXPECT_TRUE(chair->isFill);
    // Either customer may get the chair, depending on who is done first, so the seated one is
    // recognised by its flag or by heading within 0.5 of the seat.
    Customer* seated = first->gotoStudyChair ||
                               Vec3::Distance(first->agent->destination(), seat->position()) < 0.5f
                           ? first
                           : second;
    Customer* queued = seated == first ? second : first;
    EXPECT_TRUE(Vec3::Approx(seated->agent->destination(), seat->position(), 0.3f));
    EXPECT_FALSE(seated->goToBillingCounter) << "the chair sends it on when its time is over";
    EXPECT_TRUE(seated->customerPoints) << "it keeps its point while at the chair";
    EXPECT_TRUE(queued->goToBillingCounter);
}

// ---- desks in turn ----

TEST_F(CustomerTest, DesksAreHandedOutInTurnSkippingFullQueues) {
    OpenShop();
    std::vector<std::string> got;
    for (int i = 0; i < 4; ++i) got.push_back(Spawn()->billingDesk->gameObject()->name());
    // The counter steps from 0 to 1 before the first pick, giving Desk2, then wraps to 0 for Desk,
    // and the pair repeats.
    EXPECT_EQ(got, (std::vector<std::string>{"Desk2", "Desk", "Desk2", "Desk"}))
        << "the cursor moves before it is read";

    // Fill Desk2's queue: every newcomer gets Desk.
    std::vector<Customer*> all = Customers();
    // Three entries fill a queue; they are put in directly, so nobody has to walk or carry a
    // product.
    for (int i = 0; i < 3; ++i)
        Desk("Desk2").customersForBilling.push_back(all[static_cast<size_t>(i)]);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Spawn()->billingDesk.Get(), &Desk()) << i;
    // Each of these spawns steps to 1, finds Desk2 full and goes on to 0 for Desk, so the counter
    // ends at 0 every time.
    EXPECT_EQ(shared().CustomHelper.billingDeskCounter, 0);
}

TEST_F(CustomerTest, WithEveryQueueFullItKeepsItsPointAndProductAndJoinsWhenAPlaceFrees) {
    OpenShop();
    KeepShelves({"ShelfA"});
    // Three customers nobody serves fill each desk's queue.
    std::vector<Customer*> fillers;
    for (int i = 0; i < 6; ++i) fillers.push_back(Spawn());
    for (int i = 0; i < 6; ++i)
        Desk(i < 3 ? "Desk" : "Desk2")
            .customersForBilling.push_back(fillers[static_cast<size_t>(i)]);
    // The fillers are there just to take up queue places. Their points are freed so the customer
    // under test can claim one, and they stop collecting so that the single product goes to it.
    // The fill flag has to be cleared while the reference is still held.
    for (Customer* f : fillers) {
        if (CustomerPoints* p = f->customerPoints.Get()) p->fill = false;
        f->customerPoints.Reset();
        f->canCollect = false;
    }
    Customer* c = Spawn();
    ASSERT_TRUE(RunUntil([&] { return AtPoint(c); }, 10));
    Stock(Shelf("ShelfA"), 1);
    // Long enough for the product to land and the 0.5 s delay after it to pass, so staying at the
    // point is due to the full queues and not to time.
    engine().RunFor(3);
    ASSERT_TRUE(c->collectedFood);
    EXPECT_FALSE(c->goToBillingCounter);
    EXPECT_FALSE(Queued(c, "Desk") || Queued(c, "Desk2"));
    EXPECT_TRUE(c->customerPoints && c->customerPoints->fill) << "it waits at its point";
    EXPECT_EQ(Desk().customersForBilling.size(), 3u);
    EXPECT_EQ(Desk("Desk2").customersForBilling.size(), 3u);

    // Removing the middle entry leaves two of three places taken at Desk, while Desk2 stays full,
    // so Desk is the one queue it can join.
    Desk("Desk").customersForBilling.erase(Desk("Desk").customersForBilling.begin() + 1);
    // The list was edited directly, so nothing tells the customer of the free place; it has to
    // find it by trying again within 2.5 s.
    ASSERT_TRUE(RunUntil([&] { return c->goToBillingCounter; }, 2.5));
    EXPECT_TRUE(Queued(c, "Desk"));
    EXPECT_EQ(c->billingDesk.Get(), &Desk());
    EXPECT_TRUE(c->collectedFood->_BillingDesk == &Desk()) << "the product follows the desk switch";
}

// ---- queue and exit ----

TEST_F(CustomerTest, QueuedCustomersGetTheirPlacesAndMoveUpWhenTheFrontLeaves) {
    OpenShop();
    KeepShelves({"ShelfA", "ShelfB"});
    Obj("Desk2")->SetActive(false);
    std::vector<Customer*> cs;
    for (int i = 0; i < 3; ++i) cs.push_back(Spawn());
    ASSERT_TRUE(RunUntil([&] { return std::all_of(cs.begin(), cs.end(), AtPoint); }, 15));
    // Three customers split two and one over the shelves, so two products on each cover the split
    // whichever shelf gets the pair.
    for (const char* s : {"ShelfA", "ShelfB"}) Stock(Shelf(s), 2);
    ASSERT_TRUE(RunUntil([&] { return Desk().customersForBilling.size() == 3; }, 5));
    BillingDesk& desk = Desk();
    for (size_t i = 0; i < 3; ++i) {
        Customer* q = desk.customersForBilling[i].Get();
        EXPECT_EQ(q->target.Get(), desk.billingQue[i].Get()) << i;
        EXPECT_TRUE(Vec3::Approx(q->agent->destination(), desk.billingQue[i]->position(), 0.2f))
            << i;
    }
    Customer* front = desk.customersForBilling[0].Get();
    Customer* second = desk.customersForBilling[1].Get();
    Customer* third = desk.customersForBilling[2].Get();
    // The front must be at the counter and the last one settled before anyone is served, so later
    // movement comes from the queue moving up and not from first arrivals.
    ASSERT_TRUE(RunUntil(
        [&] { return desk.currentCustomer == front && third->ReachedDestinationOrGaveUp(); }, 10));

    // A Ref tests false once its object is destroyed, while the raw pointer would still look set,
    // so this is what shows at the end that the customer still exists.
    Ref<Customer> leaving = front;
    PlayerTo("Desk");  // serves the front, which then leaves
    ASSERT_TRUE(RunUntil([&] { return !Queued(front); }, 5));
    // Leaving shifts the rest by one: the second customer goes from place 1 to 0 and the third
    // from 2 to 1.
    EXPECT_EQ(second->target.Get(), desk.billingQue[0].Get());
    EXPECT_EQ(third->target.Get(), desk.billingQue[1].Get());
    EXPECT_TRUE(second->counterLook && third->counterLook)
        << "they turn to their new places on arrival";
    EXPECT_TRUE(Vec3::Approx(front->agent->destination(), Obj("Spawner/Exit")->position(), 0.3f));
    // The new front walks into the counter zone and is served next.
    ASSERT_TRUE(RunUntil([&] { return desk.currentCustomer == second; }, 5));
    EXPECT_TRUE(leaving) << "still on its way out";
}

TEST_F(CustomerTest, ACustomerReachingTheExitIsReplacedAtOnceInAnyPhase) {
    OpenShop();
    KeepShelves({"ShelfA"});
    Obj("Desk2")->SetActive(false);
    Customer* a = Spawn();
    Customer* b = Spawn();
    ASSERT_TRUE(RunUntil([&] { return AtPoint(a) && AtPoint(b); }, 15));
    Stock(Shelf("ShelfA"), 2);
    ASSERT_TRUE(RunUntil([&] { return Desk().customersForBilling.size() == 2; }, 5));
    Customer* front = Desk().customersForBilling[0].Get();
    Customer* back = Desk().customersForBilling[1].Get();

    // The front customer, queued with its product, steps into the exit zone.
    Ref<Customer> gone = front;
    // Warping to the exit skips serving, so the customer is still in the queue when it is removed,
    // and its entry has to be cleared on that path too.
    front->agent->Warp(Obj("Spawner/Exit")->position());
    ASSERT_TRUE(RunUntil([&] { return !gone; }, 1));
    std::vector<Customer*> now = Customers();
    ASSERT_EQ(now.size(), 2u) << "one new customer for the one that left";
    // One of the two is the customer that stayed, so the other is the replacement, with no
    // reliance on list order.
    Customer* fresh = now[0] == back ? now[1] : now[0];
    EXPECT_TRUE(Vec3::Approx(fresh->transform()->position(), Obj("Spawner")->position(), 0.5f));
    EXPECT_TRUE(fresh->exitTransform == Obj("Spawner/Exit"));
    ASSERT_EQ(Desk().customersForBilling.size(), 1u) << "it left the queue";
    EXPECT_EQ(back->target.Get(), Desk().billingQue[0].Get()) << "the queue moved up";
    engine().Tick();  // the new customer starts and claims the freed point
    EXPECT_TRUE(fresh->customerPoints);
}

TEST_F(CustomerTest, SpawningWithoutTemplatesDoesNothingAndLogs) {
    OpenShop();
    world().assets.SetRoot(FixtureAssets() / "nav");  // no resources folder
    Spawner().prefabCount = 0;
    EXPECT_EQ(Spawner().SpawnCustomer(), nullptr);
    engine().Tick();
    EXPECT_TRUE(Customers().empty());
    EXPECT_EQ(ErrorLines().size(), 1u);
}

// ---- the game's own templates ----

TEST_F(CustomerTest, TheGamesCustomerTemplatesAreCompleteAndLookDifferent) {
    world().assets.SetRoot(std::filesystem::path(SHOPFLOOR_SOURCE_DIR) / "assets");
    // The count sets the range of indices to load: with 3 the loop asks for 0, 1 and 2, so files
    // numbered 0, 1 and 3 would fail at 2.
    const int count = world().assets.CountResources(CustomerSpawner::kTemplateFolder);
    ASSERT_GE(count, 3);
    std::set<std::tuple<float, float, float, float>> looks;
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE("Customer " + std::to_string(i));
        Prefab p = world().assets.LoadResource("Customers_New/Customer " + std::to_string(i));
        ASSERT_TRUE(p) << "indices run from 0 without gaps";
        SceneObject* o = Instantiate(p, scene(), Vec3::Zero(), Quat::Identity());
        ASSERT_TRUE(o);
        EXPECT_EQ(o->tag(), "Customer");
        Customer* c = o->GetComponent<Customer>();
        ASSERT_TRUE(c);
        EXPECT_TRUE(o->GetComponent<NavAgent>());
        Collider* zone = o->GetComponent<Collider>();
        ASSERT_TRUE(zone);
        EXPECT_TRUE(zone->isTrigger);
        ASSERT_TRUE(c->anim);
        c->anim->SetBool("Run", true);
        c->anim->SetBool("Carry", true);
        // Both flags are read back while both are set, as a customer walking to the desk with its
        // product needs the two at once.
        EXPECT_TRUE(c->anim->GetBool("Run") && c->anim->GetBool("Carry"));
        EXPECT_TRUE(c->handPos && c->handPos->IsChildOf(o));
        EXPECT_TRUE(c->moneyPrefab);
        // One character model, tinted and sized per template; it loads.
        const std::vector<ModelRenderer*> models = o->GetComponentsInChildren<ModelRenderer>();
        ASSERT_EQ(models.size(), 1u);
        EXPECT_EQ(models[0]->model, "models/characters/Character.gltf");
        std::string error;
        EXPECT_TRUE(models[0]->Resolve(&error)) << error;
        const Color tint = models[0]->color;
        // Equal looks collapse in the set, so its size reaches count only if any two templates
        // differ in red, green, blue or height scale.
        looks.insert({tint.r, tint.g, tint.b, models[0]->gameObject()->localScale().y});
    }
    EXPECT_EQ(static_cast<int>(looks.size()), count) << "each template has its own colour and size";
    EXPECT_TRUE(ErrorLines().empty());
}

}  // namespace
}  // namespace sf
