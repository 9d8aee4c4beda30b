// Cash stacks: adding notes (layout, layers, saved count), restoring a
// stack from its saved count, and emptying it, through the real loop.
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "state/LoadSavedMoney.h"
#include "state/MoneyStackManager.h"
#include "state/MoneyStackNotes.h"
#include "state/PrefKeys.h"
#include "tests/game/StateTestSupport.h"

namespace sf {
namespace {

// Throws notes onto cash stacks and checks where they land, what is saved and how a stack is
// rebuilt or emptied. A note claims its place when thrown, but joins the money list and, for
// customer and car payments, the saved count only on landing. That is why the tests look once
// before and once after Land(). Places are reused layer by layer: when the last is filled, their
// common parent rises by kLayer and counting restarts at place 0.
constexpr float kLayer = MoneyStackManager::kLayerHeight;

class MoneyStackTest : public GameTest {
protected:
    MoneyStackManager& Stack(const char* name = "Stack") {
        return *scene().FindObject(name)->GetComponent<MoneyStackManager>();
    }
    // Gives the place's position now. It moves with the parent, so notes of a finished layer lie
    // below the value returned.
    Vec3 PlacePos(MoneyStackManager& s, int i) { return s.moneyPos[static_cast<size_t>(i)]->position(); }
    Prefab Note() { return world().assets.LoadTemplate("game/cash_note"); }
    // Reads the shop and stack number that the tests save under; a scene with another key would
    // need its own reader.
    int SavedCount() { return prefs().GetStoredMoney("ChocoShop", 2); }
    // Long enough for any note flight (0.6 s at most) to land.
    void Land() { engine().RunFor(0.8); }
};

TEST_F(MoneyStackTest, ThirteenSavedNotesRestoreTwelvePlusOneOnASecondLayer) {
    prefs().SetStoredMoney("ChocoShop", 2, 13);
    ASSERT_EQ(Load("cash_stack.json"), "");
    MoneyStackManager& s = Stack();
    // Taken before the first tick, because restoring raises the parent within that frame.
    const Vec3 parentStart = s.moneyPosParent->position();
    engine().Tick();  // Start: all thirteen leave the loader in this frame
    // Thirteen notes fill places 0 to 11, the count wraps to 0 and the parent goes up one layer;
    // the thirteenth then takes place 0 and leaves the count at 1.
    EXPECT_EQ(s.moneyPosCount, 1);
    EXPECT_TRUE(Vec3::Approx(s.moneyPosParent->position(), parentStart + Vec3(0, kLayer, 0)));
    EXPECT_TRUE(s.money.empty()) << "notes join the stack on landing, not before";
    Land();
    ASSERT_EQ(s.money.size(), 13u);
    // The first twelve were laid before the parent rose, so they lie one layer below where their
    // places are now.
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(Vec3::Approx(s.money[static_cast<size_t>(i)]->position(), PlacePos(s, i) - Vec3(0, kLayer, 0)))
            << "note " << i;
    EXPECT_TRUE(Vec3::Approx(s.money[12]->position(), PlacePos(s, 0))) << "13th note: place 0, one layer up";
    EXPECT_TRUE(Vec3::Approx(s.money[0]->eulerAngles(), Vec3(0, 90, 0), 1e-3f));
    // The restore writes nothing.
    EXPECT_EQ(SavedCount(), 13);
    // The one entry is the count stored by the test itself.
    EXPECT_EQ(store().List().size(), 1u);
}

TEST_F(MoneyStackTest, RestoreOfZeroOrNegativeAddsNothing) {
    for (int saved : {0, -4}) {
        prefs().SetStoredMoney("ChocoShop", 2, saved);
        ASSERT_EQ(Load("cash_stack.json"), "");
        engine().Tick();
        Land();
        EXPECT_TRUE(Stack().money.empty()) << saved;
        EXPECT_EQ(Stack().moneyPosCount, 0) << saved;
    }
}

TEST_F(MoneyStackTest, PaymentsCountEachLandedNoteOnTopOfTheSavedCount) {
    prefs().SetStoredMoney("ChocoShop", 2, 3);
    ASSERT_EQ(Load("cash_stack.json"), "");
    engine().Tick();  // restores three notes
    MoneyStackManager& s = Stack();
    int landed = 0;
    // The callback runs at landing, long after this loop, and refers to landed, which therefore
    // has to outlive the flights.
    for (int i = 0; i < 2; ++i)
        AddNoteToStack(s, Note(), Vec3(0, 0, 0), NoteThrows::CustomerPayment, [&](SceneObject*) { ++landed; });
    engine().RunFor(0.3);
    EXPECT_EQ(SavedCount(), 3) << "counted on landing only";
    Land();
    EXPECT_EQ(landed, 2);
    EXPECT_EQ(SavedCount(), 5);
    EXPECT_EQ(s.money.size(), 5u);
    // Three restored plus two paid notes, still within the first layer, so the count has not
    // wrapped.
    EXPECT_EQ(s.moneyPosCount, 5);
}

TEST_F(MoneyStackTest, TwoStacksWithOneKeyShareTheirCount) {
    ASSERT_EQ(Load("two_stacks.json"), "");
    engine().Tick();
    AddNoteToStack(Stack("StackA"), Note(), Vec3(), NoteThrows::CarPayment);
    AddNoteToStack(Stack("StackA"), Note(), Vec3(), NoteThrows::CarPayment);
    AddNoteToStack(Stack("StackB"), Note(), Vec3(), NoteThrows::CustomerPayment);
    Land();
    // Two landings on one stack and one on the other add up to 3 under the shared key.
    EXPECT_EQ(SavedCount(), 3);
    // Next visit: both stacks rebuild the shared count.
    ASSERT_EQ(Load("two_stacks.json"), "");
    engine().Tick();
    Land();
    // Each stack restores the full 3, so six notes lie in the scene while the saved count stays at
    // 3.
    EXPECT_EQ(Stack("StackA").money.size(), 3u);
    EXPECT_EQ(Stack("StackB").money.size(), 3u);
    EXPECT_EQ(SavedCount(), 3);
}

TEST_F(MoneyStackTest, EmptyingSendsEveryNoteAndResetsTheLayout) {
    prefs().SetStoredMoney("ChocoShop", 2, 26);  // three layers begun
    ASSERT_EQ(Load("cash_stack.json"), "");
    engine().Tick();
    Land();
    MoneyStackManager& s = Stack();
    ASSERT_EQ(s.money.size(), 26u);
    const Vec3 parentBefore = s.moneyPosParent->position();
    // 26 notes are 12 + 12 + 2: two full layers have raised the parent twice.
    ASSERT_FLOAT_EQ(parentBefore.y, 2 * kLayer);

    const Vec3 collector(3, 1, -2);
    std::vector<SceneObject*> arrived;
    CollectMoneyStack(s, collector, 4, 0.4f, [&](SceneObject* note) {
        EXPECT_TRUE(Vec3::Approx(note->position(), collector));
        arrived.push_back(note);
        // Collected notes are no longer on any list; the arrival callback has to dispose of them.
        Component::Destroy(note);
    });
    // Checked before any time passes: list and layout reset at once, while the notes are still
    // flying to the collector.
    EXPECT_TRUE(s.money.empty());
    EXPECT_EQ(s.moneyPosCount, 0);
    const Vec3 parentAfter = s.moneyPosParent->position();
    // Just the height goes back to 0; x and z stay, or the next notes would land beside the old
    // spot.
    EXPECT_FLOAT_EQ(parentAfter.y, 0);
    EXPECT_FLOAT_EQ(parentAfter.x, parentBefore.x);
    EXPECT_FLOAT_EQ(parentAfter.z, parentBefore.z);
    Land();
    EXPECT_EQ(arrived.size(), 26u);
    EXPECT_EQ(SavedCount(), 26) << "the collector writes the saved count, not the emptying";

    // The next note goes to place 0 at height 0.
    AddNoteToStack(s, Note(), Vec3(), NoteThrows::CustomerPayment);
    Land();
    ASSERT_EQ(s.money.size(), 1u);
    EXPECT_TRUE(Vec3::Approx(s.money[0]->position(), PlacePos(s, 0)));
    EXPECT_FLOAT_EQ(s.money[0]->position().y, 0);
}

TEST_F(MoneyStackTest, NotesInFlightDuringCollectionJoinTheNewListAndCount) {
    ASSERT_EQ(Load("cash_stack.json"), "");
    engine().Tick();
    MoneyStackManager& s = Stack();
    AddNoteToStack(s, Note(), Vec3(), NoteThrows::CustomerPayment);
    Land();
    AddNoteToStack(s, Note(), Vec3(), NoteThrows::CustomerPayment);
    AddNoteToStack(s, Note(), Vec3(), NoteThrows::CustomerPayment);
    // Short enough that the last two notes are still in the air, with places 1 and 2 already
    // claimed.
    engine().RunFor(0.2);
    // The player's collection: one landed note leaves, the saved count is zeroed.
    CollectMoneyStack(s, Vec3(0, 0, 9), 4, 0.4f, [](SceneObject* n) { Component::Destroy(n); });
    // Zeroed with two notes still flying. Each adds one as it lands, so the count ends at 2 and no
    // payment is lost.
    prefs().SetStoredMoney(s.shopName, s.stackID, 0);
    Land();
    EXPECT_EQ(s.money.size(), 2u);
    EXPECT_EQ(SavedCount(), 2);
    // They landed on their old places 1 and 2.
    EXPECT_TRUE(Vec3::Approx(s.money[0]->position(), PlacePos(s, 1)));
    EXPECT_TRUE(Vec3::Approx(s.money[1]->position(), PlacePos(s, 2)));
}

TEST_F(MoneyStackTest, BadSceneDataAddsNothingInsteadOfReadingPastThePlaces) {
    ASSERT_EQ(Load("cash_stack.json"), "");
    engine().Tick();
    MoneyStackManager& s = Stack();
    s.moneyPos.resize(3);
    for (int i = 0; i < 3; ++i) EXPECT_NE(AddNoteToStack(s, Note(), Vec3(), NoteThrows::MoneyBundle), nullptr);
    // Places 0 to 2 are taken and there is no fourth: the call returns null and leaves the count
    // at 3.
    EXPECT_EQ(AddNoteToStack(s, Note(), Vec3(), NoteThrows::MoneyBundle), nullptr);
    EXPECT_EQ(s.moneyPosCount, 3);
    s.moneyPosCount = 40;  // out of range: starts over at place 0
    EXPECT_NE(AddNoteToStack(s, Note(), Vec3(), NoteThrows::MoneyBundle), nullptr);
    EXPECT_EQ(s.moneyPosCount, 1);
    EXPECT_EQ(AddNoteToStack(s, nullptr, Vec3(), NoteThrows::MoneyBundle), nullptr);
    Land();
    // Three notes from the loop and the one that started over at place 0; the two refused calls
    // added none.
    EXPECT_EQ(s.money.size(), 4u);
    EXPECT_EQ(SavedCount(), 0) << "the bundle is not counted";
}

TEST_F(MoneyStackTest, ImplausibleSavedCountIsCappedAndLogged) {
    prefs().SetStoredMoney("ChocoShop", 2, 2000000000);
    ASSERT_EQ(Load("cash_stack.json"), "");
    engine().Tick();
    // One line for the whole restore, not one per note left out.
    EXPECT_EQ(ErrorLines().size(), 1u);
    Land();
    EXPECT_EQ(Stack().money.size(), static_cast<size_t>(LoadSavedMoney::kMaxRestoredNotes));
}

}  // namespace
}  // namespace sf
