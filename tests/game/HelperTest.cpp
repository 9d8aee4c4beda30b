// The helper agent through the real loop (staff_shop.json): it chooses a
// shelf below half, fetches that shelf's product from a machine slot, waits
// there for its minimum, stocks the shelf one product per physics step,
// takes leftovers to another shelf or the trash bin, and never acts as the
// player (customers_shop.json: desk and cash stack).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "customers/BillingDesk.h"
#include "platform/anim/Animator.h"
#include "tests/game/CustomerTestSupport.h"
#include "tests/game/StaffTestSupport.h"

namespace sf {
namespace {

class HelperTest : public StaffTest {
  protected:
    // The shop with only these shelves active, and one helper at the spawn point.
    Helper* OpenWithHelper(const std::vector<std::string>& shelves) {
        OpenShop();
        for (const char* s : {"CandyShelfA", "CandyShelfB", "ChocoShelf"}) {
            bool keep = false;
            for (const std::string& k : shelves) keep = keep || k == s;
            Obj(s)->SetActive(keep);
        }
        engine().RunFor(0.6);  // the machines' first fill
        return MakeHelper(Obj("SpawnPoint")->position());
    }
    // Loaded at the slot, walking to its shelf.
    static bool LeftTheSlot(const Helper* h) { return !h->canCheck && h->checkReachedShelf; }
    // Done: nothing carried, looking for work again.
    static bool Idle(Helper* h) { return Carried(h) == 0 && h->IsInvoking("FindShelf"); }
};

// ---- the cycle ----

struct CycleCase {
    const char* name;
    int shelfAStart;  // of 4 places; 2 is exactly half
    int shelfAEnd;
    int thrown;  // of the 4 candies fetched
};
void PrintTo(const CycleCase& c, std::ostream* os) {
    *os << c.name;
}

class HelperCycleTest : public HelperTest, public ::testing::WithParamInterface<CycleCase> {};

// Shelf A (4 places) is not below half, so the helper works for shelf B
// (2 places): it fetches 4 candies (its minimum), stocks B, and takes the
// 2 left over to A if A has room, else into the bin.
TEST_P(HelperCycleTest, StocksTheShelfBelowHalfThenPlacesTheLeftovers) {
    const CycleCase& c = GetParam();
    Helper* h = OpenWithHelper({"CandyShelfA", "CandyShelfB"});
    Stock("CandyShelfA", c.shelfAStart);
    ASSERT_TRUE(h);

    ASSERT_TRUE(RunUntil([&] { return LeftTheSlot(h); }, 15));
    EXPECT_TRUE(h->targetShelfPos == shelf("CandyShelfB").HelperPos) << "A at half is not chosen";
    EXPECT_EQ(Stack(h).currentItemName, "Candy");
    ASSERT_EQ(Carried(h), 4) << "products jump onto a helper";
    EXPECT_TRUE(Near(h, slot("CandyMachine").transform(), 0.6f));
    EXPECT_TRUE(h->anim->GetBool("Carry"));
    const std::vector<Ref<Item>> fetched = Stack(h).collectedItem;

    ASSERT_TRUE(RunUntil([&] { return Idle(h); }, 30));
    EXPECT_EQ(shelf("CandyShelfB").collectedItems.size(), 2u);
    EXPECT_EQ(static_cast<int>(shelf("CandyShelfA").collectedItems.size()), c.shelfAEnd);
    int thrown = 0;
    for (const Ref<Item>& item : fetched) thrown += !item;
    EXPECT_EQ(thrown, c.thrown);
    EXPECT_FALSE(h->anim->GetBool("Carry"));
    EXPECT_EQ(prefs().IsPickedFirstItemFromIsle(), "false") << "a helper is not the player";

    // Both shelves at half or more: it stays and looks again every 2 s.
    const Vec3 at = h->transform()->position();
    engine().RunFor(4.5);
    EXPECT_TRUE(Vec3::Approx(h->transform()->position(), at));
    EXPECT_EQ(Carried(h), 0);
}

INSTANTIATE_TEST_SUITE_P(Leftovers, HelperCycleTest,
                         ::testing::Values(CycleCase{"ToTheShelfAtHalf", 2, 4, 0},
                                           CycleCase{"IntoTheBin", 4, 4, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelperTest, OfTwoShelvesInNeedItWorksForTheOneWhoseProductIsWaiting) {
    Helper* h = OpenWithHelper({"CandyShelfA", "ChocoShelf"});
    Obj("CandyMachine")->SetActive(false);  // no candy anywhere
    ASSERT_TRUE(RunUntil([&] { return LeftTheSlot(h); }, 20));
    EXPECT_TRUE(h->targetShelfPos == shelf("ChocoShelf").HelperPos);
    EXPECT_EQ(Stack(h).currentItemName, "Choco");
    ASSERT_TRUE(RunUntil([&] { return shelf("ChocoShelf").collectedItems.size() == 2; }, 15));
}

// A choco slot refills 0.4 s after each pickup: the helper arrives with
// fewer than its minimum and waits; it leaves in the first frame it holds
// the minimum, not waiting for its (raised) capacity.
TEST_F(HelperTest, AtASlotWithTooFewProductsItWaitsForItsMinimumOnly) {
    Helper* h = OpenWithHelper({"ChocoShelf"});
    engine().Tick();  // started
    Stack(h).maxItemPlayerCarry = 6;
    const Transform* chocoSlot = slot("ChocoMachine").transform();
    ASSERT_TRUE(
        RunUntil([&] { return h->ReachedDestinationOrGaveUp() && Near(h, chocoSlot); }, 15));
    EXPECT_LT(Carried(h), 4) << "arrives short";
    EXPECT_TRUE(h->canCheck);
    while (!LeftTheSlot(h)) {
        EXPECT_LT(Carried(h), 4) << "it stays only while it holds too few";
        EXPECT_TRUE(Near(h, chocoSlot)) << "waiting at the slot";
        ASSERT_LT(world().time.time, 30.0);
        engine().Tick();
    }
    EXPECT_EQ(Carried(h), 4);
}

// ---- stocking ----

// The helper's own work is switched off: only its zone acts.
TEST_F(HelperTest, StockingMovesTheTopmostMatchOnePerStepAndTheStackClosesUp) {
    OpenShop();
    Helper* h = MakeHelper(Vec3(0, 0, -10));
    h->SetEnabled(false);
    PlayerManager& stack = Stack(h);
    for (const char* kind : {"Candy", "Choco", "Candy"}) {
        stack.currentItemName = kind;
        MakeItem(kind == std::string("Candy") ? "candy" : "choco",
                 h->transform()->position() + Vec3(0, 1, 0));
        PhysicsSteps(1);
    }
    engine().RunFor(0.5);  // landed
    ASSERT_EQ(Carried(h), 3);
    const std::vector<Ref<Item>> carried = stack.collectedItem;

    h->transform()->SetPosition(shelf("CandyShelfA").HelperPos->position());
    PhysicsSteps(2);  // the zones meet, then stay together
    ASSERT_EQ(Carried(h), 2);
    EXPECT_TRUE(shelf("CandyShelfA").collectedItems[0] == carried[2]) << "the top candy first";
    PhysicsSteps(1);
    ASSERT_EQ(Carried(h), 1);
    EXPECT_TRUE(shelf("CandyShelfA").collectedItems[1] == carried[0]);
    EXPECT_TRUE(carried[0]->transform()->parent() == Obj("CandyShelfA"));
    PhysicsSteps(3);
    ASSERT_EQ(Carried(h), 1) << "a choco stays on a candy shelf";
    EXPECT_TRUE(stack.collectedItem[0] == carried[1]);
    EXPECT_TRUE(Vec3::Approx(carried[1]->transform()->localPosition(), stack.initialItemCollectPos))
        << "closed up to the bottom";
    EXPECT_TRUE(
        Vec3::Approx(stack.itemCollectPos->localPosition(),
                     stack.initialItemCollectPos + Vec3(0, carried[1]->itemCollectPlayerYVal, 0)));
    EXPECT_TRUE(Vec3::Approx(shelf("CandyShelfA").shelfTopTransform->position(),
                             shelf("CandyShelfA").shelfPos[2]->position()));
}

TEST_F(HelperTest, WhileThePlayerSkatesAHelperStillCarriesOnFoot) {
    OpenShop();
    shared().EnumHandler._playerState = PlayerState::Skateboard;
    Helper* h = MakeHelper(Vec3(0, 0, -10));
    h->SetEnabled(false);
    Stack(h).currentItemName = "Candy";
    MakeItem("candy", h->transform()->position() + Vec3(0, 1, 0));
    PhysicsSteps(2);
    ASSERT_EQ(Carried(h), 1);
    EXPECT_TRUE(h->anim->GetBool("Carry"));
    EXPECT_FALSE(h->anim->GetBool("SkateCarry"));
}

// ---- faults of the scene ----

TEST_F(HelperTest, AHelperOffTheNavigationMeshStaysPutAndKeepsLooking) {
    OpenShop();
    engine().RunFor(0.6);
    const size_t errors = ErrorLines().size();
    Helper* h = MakeHelper(Vec3(100, 0, 100));
    engine().RunFor(5);
    EXPECT_TRUE(Vec3::Approx(h->transform()->position(), Vec3(100, 0, 100)));
    EXPECT_TRUE(h->IsInvoking("FindShelf"));
    EXPECT_EQ(Carried(h), 0);
    EXPECT_EQ(ErrorLines().size(), errors + 1) << "said once";
}

// Leftovers no shelf takes, and no bin: they stay on the stack until a
// shelf has room again.
TEST_F(HelperTest, WithoutATrashBinLeftoversWaitForRoomOnAShelf) {
    Helper* h = OpenWithHelper({"CandyShelfA", "CandyShelfB"});
    Obj("TrashBin")->SetActive(false);
    Stock("CandyShelfA", 4);
    ASSERT_TRUE(RunUntil([&] { return LeftTheSlot(h); }, 15));
    ASSERT_TRUE(RunUntil([&] { return shelf("CandyShelfB").collectedItems.size() == 2; }, 15));
    engine().RunFor(6);
    EXPECT_EQ(Carried(h), 2);

    // A customer's worth of room on A.
    FoodPlaceManager& a = shelf("CandyShelfA");
    for (int i = 0; i < 2; ++i) {
        Component::Destroy(a.collectedItems.back()->gameObject());
        a.collectedItems.pop_back();
    }
    a.MoveShelfTopTransform();
    ASSERT_TRUE(RunUntil([&] { return Carried(h) == 0; }, 20));
    EXPECT_EQ(a.collectedItems.size(), 4u);
}

// ---- not the player ----

class HelperInTheShopTest : public ShopTest {};

TEST_F(HelperInTheShopTest, AtTheDeskAndOnTheCashStackAHelperNeitherServesNorCollects) {
    OpenShop();
    KeepShelves({"ShelfA"});
    Obj("Desk2")->SetActive(false);
    Customer* c = Spawn();
    ASSERT_TRUE(RunUntil([&] { return AtPoint(c); }, 15));
    Stock(Shelf("ShelfA"), 1);
    ASSERT_TRUE(RunUntil([&] { return Desk().currentCustomer == c; }, 15));

    SceneObject* helper = Instantiate(world().assets.LoadTemplate("game/staff/helper"), scene(),
                                      Obj("Desk")->position(), Quat::Identity());
    ASSERT_TRUE(helper && helper->GetComponent<Helper>());
    engine().RunFor(1);
    EXPECT_FALSE(Desk().player) << "a helper is not the cashier";
    EXPECT_TRUE(c->collectedFood) << "not served";

    PlayerTo("Desk");
    ASSERT_TRUE(RunUntil([&] { return SavedNotes(1) == 2; }, 10)) << "the player serves";
    PlayerAway();
    helper->SetPosition(Obj("Stack1")->position());
    engine().RunFor(1);
    EXPECT_EQ(Stack("Stack1").money.size(), 2u) << "a helper collects no cash";
    EXPECT_EQ(SavedNotes(1), 2);
    EXPECT_EQ(scene().FindObjectOfType<CoinsManager>()->collectedMoney, 0);
}

}  // namespace
}  // namespace sf
