// The player's zone handling through the real loop: shelf stocking (one
// matching item per physics step, topmost first, the rest restacked at
// once) and cash collection (every numberOfBundlesToCount landed notes pay
// 5 into the wallet, the stack's saved count goes to 0 at once).
#include <gtest/gtest.h>

#include <vector>

#include "state/MoneyStackNotes.h"
#include "state/PrefKeys.h"
#include "tests/game/ProductLoopTest.h"

namespace sf {
namespace {

class PlayerTest : public ProductLoopTest {
protected:
    ~PlayerTest() override { shared().CandyShopSequenceManager.a_OnCustomerStartingPhase.Unsubscribe(this); }

    void CountCustomerPhase() {
        shared().CandyShopSequenceManager.a_OnCustomerStartingPhase.Subscribe(
            this, [this] { ++customerPhaseRaises; });
    }
    int SavedNotes() { return prefs().GetStoredMoney("TestShop", 1); }

    int customerPhaseRaises = 0;
};

TEST_F(PlayerTest, ShelfTakesOneMatchingItemPerStepTopmostFirstAndTheRestCloseUp) {
    LoadLoop();
    Carry({"candy", "choco", "candy"});
    const Ref<Item> lowCandy = stack().collectedItem[0];
    const Ref<Item> choco = stack().collectedItem[1];
    const Ref<Item> topCandy = stack().collectedItem[2];
    FoodPlaceManager& candyShelf = shelf("CandyShelf");

    MovePlayerTo(Obj("CandyShelf"));
    PhysicsStep();  // the zone is entered: staying rules start next step
    EXPECT_EQ(stack().collectedItem.size(), 3u);

    PhysicsStep();
    ASSERT_EQ(StackNames(), (std::vector<std::string>{"Candy", "Choco"}));
    ASSERT_EQ(candyShelf.collectedItems.size(), 1u);
    EXPECT_EQ(candyShelf.collectedItems[0], topCandy.Get()) << "the topmost match goes first";
    EXPECT_EQ(topCandy->transform()->parent(), Obj("CandyShelf"));
    EXPECT_TRUE(Vec3::Approx(candyShelf.shelfTopTransform->position(), candyShelf.shelfPos[1]->position()));
    // The gap closed at once: the items below are where they were, the
    // marker sits on top of them.
    EXPECT_FLOAT_EQ(HeightOnStack(lowCandy), 0);
    EXPECT_FLOAT_EQ(HeightOnStack(choco), 0.5f);
    EXPECT_FLOAT_EQ(marker().localPosition().y - stack().initialItemCollectPos.y, 1.0f);

    PhysicsStep();
    ASSERT_EQ(StackNames(), std::vector<std::string>{"Choco"});
    ASSERT_EQ(candyShelf.collectedItems.size(), 2u);
    EXPECT_EQ(candyShelf.collectedItems[1], lowCandy.Get());
    EXPECT_FLOAT_EQ(HeightOnStack(choco), 0) << "the choco dropped into the gap below it";
    EXPECT_FLOAT_EQ(marker().localPosition().y - stack().initialItemCollectPos.y, 0.5f);

    // Nothing else matches: the choco stays however long the player stands here.
    for (int i = 0; i < 5; ++i) PhysicsStep();
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Choco"});
    EXPECT_EQ(Requests("ItemPlace"), 2);

    Land();
    EXPECT_TRUE(Vec3::Approx(topCandy->transform()->position(), candyShelf.shelfPos[0]->position()));
    EXPECT_TRUE(Vec3::Approx(lowCandy->transform()->position(), candyShelf.shelfPos[1]->position()));
}

TEST_F(PlayerTest, FullShelfTakesNothing) {
    LoadLoop();
    Carry({"choco", "choco", "choco"});
    MovePlayerTo(Obj("ChocoShelf"));  // two places
    for (int i = 0; i < 6; ++i) PhysicsStep();
    EXPECT_EQ(shelf("ChocoShelf").collectedItems.size(), 2u);
    ASSERT_EQ(stack().collectedItem.size(), 1u);
    EXPECT_FLOAT_EQ(HeightOnStack(stack().collectedItem[0]), 0);
    // The top place stays on the last place once the shelf is full.
    EXPECT_TRUE(Vec3::Approx(shelf("ChocoShelf").shelfTopTransform->position(),
                             shelf("ChocoShelf").shelfPos[1]->position()));
}

// A pickup hop still under way when the stack closes its gaps must not
// carry the item on to the place it was heading for.
TEST_F(PlayerTest, RestackSettlesAnItemStillJumpingOntoTheStack) {
    LoadLoop();
    MakeItem("candy", playerObject()->position() + Vec3(0, 1, 0));
    MakeItem("choco", playerObject()->position() + Vec3(0, 1, 0));
    PhysicsStep();
    ASSERT_EQ(StackNames(), (std::vector<std::string>{"Candy", "Choco"}));
    const Ref<Item> choco = stack().collectedItem[1];
    MovePlayerTo(Obj("CandyShelf"));
    PhysicsStep();
    PhysicsStep();  // the candy leaves while the choco is still in the air
    ASSERT_EQ(StackNames(), std::vector<std::string>{"Choco"});
    Land();
    EXPECT_FLOAT_EQ(HeightOnStack(choco), 0);
    EXPECT_TRUE(Vec3::Approx(choco->transform()->localEulerAngles(), Vec3(0, 90, 0), 1e-3f));
}

struct CustomerPhaseCase {
    const char* name;
    const char* savedFlag;  // "IsCustomerStartingPhase"; null: absent
    ShopType shop;
    int raises;             // for two candies placed
};
void PrintTo(const CustomerPhaseCase& c, std::ostream* os) { *os << c.name; }

class PlayerCustomerPhaseTest : public PlayerTest, public ::testing::WithParamInterface<CustomerPhaseCase> {};

TEST_P(PlayerCustomerPhaseTest, EveryPlacedItemTellsTheFirstShopUntilItsCustomersCame) {
    const CustomerPhaseCase& c = GetParam();
    if (c.savedFlag) prefs().SetIsCustomerStartingPhaseDone(c.savedFlag);
    LoadLoop();
    shared().EnumHandler._shopType = c.shop;
    CountCustomerPhase();
    Carry({"candy", "candy"});
    MovePlayerTo(Obj("CandyShelf"));
    for (int i = 0; i < 4; ++i) PhysicsStep();
    ASSERT_EQ(shelf("CandyShelf").collectedItems.size(), 2u);
    EXPECT_EQ(customerPhaseRaises, c.raises);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, PlayerCustomerPhaseTest,
    ::testing::Values(CustomerPhaseCase{"FreshInstall", nullptr, ShopType::CandyShop, 2},
                      CustomerPhaseCase{"PhaseStarted", "true", ShopType::CandyShop, 0},
                      CustomerPhaseCase{"OtherShop", "false", ShopType::ChocoShop, 0},
                      CustomerPhaseCase{"UnknownText", "False", ShopType::CandyShop, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerTest, CollectingFiveNotesInPairsPaysTenAndKeepsOneCounted) {
    prefs().SetStoredMoney("TestShop", 1, 5);
    LoadLoop();
    Land();  // the five saved notes are back on the stack
    ASSERT_EQ(cashStack().money.size(), 5u);
    std::vector<Ref<SceneObject>> notes(cashStack().money.begin(), cashStack().money.end());

    MovePlayerTo(Obj("Stack"));
    PhysicsStep();  // entered
    PhysicsStep();  // collected whole in this step
    EXPECT_TRUE(cashStack().money.empty());
    EXPECT_EQ(cashStack().moneyPosCount, 0);
    EXPECT_EQ(SavedNotes(), 0) << "written at once, before the notes land";
    EXPECT_EQ(wallet().collectedMoney, 0);

    Land();
    EXPECT_EQ(wallet().collectedMoney, 10);
    EXPECT_EQ(store().GetInt("MoneyAmount", -1), 10);
    EXPECT_EQ(player().CashRegisterCollection(), 1);
    EXPECT_EQ(Requests("MoneyCollect"), 5);
    for (const Ref<SceneObject>& n : notes) EXPECT_FALSE(n) << "every landed note is destroyed";

    // One more note paid onto the stack completes the pair.
    AddNoteToStack(cashStack(), world().assets.LoadTemplate("game/cash_note"), Vec3(3, 0, -20),
                   NoteThrows::CustomerPayment);
    Land();  // lands, and the player still standing there collects it
    Land();
    EXPECT_EQ(wallet().collectedMoney, 15);
    EXPECT_EQ(player().CashRegisterCollection(), 0);
    EXPECT_EQ(SavedNotes(), 0);
}

struct BundleCase {
    const char* name;
    float numberOfBundlesToCount;
    int paid;     // for a stack of five notes
    int counted;  // notes left towards the next payment
};
void PrintTo(const BundleCase& c, std::ostream* os) { *os << c.name; }

class PlayerBundleTest : public PlayerTest, public ::testing::WithParamInterface<BundleCase> {};

// A group size that is not a whole number of at least 1 (bad scene data)
// still pays: a group is complete once the count reaches it.
TEST_P(PlayerBundleTest, FiveNotesPayFivePerCompleteGroup) {
    const BundleCase& c = GetParam();
    prefs().SetStoredMoney("TestShop", 1, 5);
    LoadLoop();
    player().numberOfBundlesToCount = c.numberOfBundlesToCount;
    Land();
    MovePlayerTo(Obj("Stack"));
    PhysicsStep();
    PhysicsStep();
    Land();
    EXPECT_EQ(wallet().collectedMoney, c.paid);
    EXPECT_EQ(player().CashRegisterCollection(), c.counted);
}

INSTANTIATE_TEST_SUITE_P(Groups, PlayerBundleTest,
                         ::testing::Values(BundleCase{"One", 1, 25, 0}, BundleCase{"Two", 2, 10, 1},
                                           BundleCase{"Five", 5, 5, 0}, BundleCase{"Six", 6, 0, 5},
                                           BundleCase{"Zero", 0, 25, 0}, BundleCase{"TwoAndAHalf", 2.5f, 5, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerTest, NotesFlyToWhereThePlayerStoodWhenCollectionBegan) {
    prefs().SetStoredMoney("TestShop", 1, 2);
    LoadLoop();
    Land();
    ASSERT_EQ(cashStack().money.size(), 2u);
    SceneObject* note = cashStack().money[0].Get();
    const Vec3 stoodAt = Obj("Stack")->position();
    MovePlayerTo(stoodAt);
    PhysicsStep();
    PhysicsStep();
    MovePlayerTo(Vec3(0, 0, 0));  // walks away while the notes fly
    engine().RunFor(0.3);  // most of the 0.4 s flight
    ASSERT_TRUE(Ref<SceneObject>(note));
    EXPECT_LT(Vec3::Distance(note->position(), stoodAt), 1.5f);
    EXPECT_GT(Vec3::Distance(note->position(), playerObject()->position()), 15.0f);
}

TEST_F(PlayerTest, AnEmptyStackIsNotCollected) {
    LoadLoop();
    MovePlayerTo(Obj("Stack"));
    for (int i = 0; i < 3; ++i) PhysicsStep();
    EXPECT_FALSE(store().HasKey("ShopNameTestShop1")) << "nothing collected, nothing written";
    EXPECT_EQ(Requests("MoneyCollect"), 0);
}

}  // namespace
}  // namespace sf
