// The starting cash bundle: laid on its stack while never taken, worth 5 per
// note to the player once, and never again, however its notes were taken.
#include <gtest/gtest.h>

#include <string>

#include "customers/MoneyBundleArea.h"
#include "platform/audio/AudioSource.h"
#include "state/AudioManager.h"
#include "state/CoinsManager.h"
#include "state/MoneyStackNotes.h"
#include "tests/game/CustomerTestSupport.h"

namespace sf {
namespace {

// Opens a shop with an untouched starting bundle and moves the player onto the bundle's area or
// onto the stack's own zone. Notes are thrown at the start, join the stack on landing, and pay
// into the wallet when they reach the player. The stored starting-phase preference outlives a
// second Open(), which serves as the restart and must not lay the bundle again.
class MoneyBundleAreaTest : public ShopTest {
  protected:
    void Open() { OpenShop("customers_bundle.json"); }
    MoneyStackManager& BundleStack() { return Stack("BundleStack"); }
    // Searches the scene's roots because the area is switched off once the bundle is taken, and a
    // search by name does not find hidden objects. Gives null if no root has the name.
    SceneObject* Area() {
        for (SceneObject* r : scene().roots())
            if (r->name() == "BundleArea") return r;
        return nullptr;
    }
    int Wallet() { return Obj("Wallet")->GetComponent<CoinsManager>()->collectedMoney; }
    void PlayerOn(const std::string& name) { PlayerObj().SetPosition(Obj(name)->position()); }
    // Counts by tag across the scene, so notes that have left the stack's list but still exist are
    // seen too.
    int NotesInScene() { return static_cast<int>(scene().FindAllWithTag("Money").size()); }
};

TEST_F(MoneyBundleAreaTest, ANewPlayerTakesTheBundleOnceAtFivePerNote) {
    Open();
    // moneyPosCount rises when a note is thrown, the money list when it lands; hence 4 here, while
    // the list is checked half a second later.
    EXPECT_EQ(BundleStack().moneyPosCount, 4) << "four notes thrown at start";
    engine().RunFor(0.5);
    ASSERT_EQ(BundleStack().money.size(), 4u);
    EXPECT_EQ(SavedNotes(9), 0) << "the bundle is not counted in the stack's saved notes";
    EXPECT_EQ(prefs().IsMoneyBundleStartingPhase(), "false");

    PlayerOn("BundleArea");
    engine().RunFor(0.1);
    EXPECT_TRUE(BundleStack().money.empty()) << "emptied at once";
    EXPECT_EQ(BundleStack().moneyPosCount, 0);
    EXPECT_EQ(prefs().IsMoneyBundleStartingPhase(), "true");
    EXPECT_FALSE(Area()->activeSelf());
    EXPECT_EQ(Wallet(), 0) << "paid as the notes land";
    engine().RunFor(0.5);
    // Four notes at 5 each.
    EXPECT_EQ(Wallet(), 20);
    EXPECT_EQ(NotesInScene(), 0);
    AudioSource* sound = shared().AudioManager.Instance->audioSource.Get();
    ASSERT_TRUE(sound->clip);
    EXPECT_EQ(sound->clip->name, "CashBilling");

    // Never again: a restart lays nothing, and the area takes nothing, not
    // even other notes lying on its stack.
    PlayerObj().SetPosition(Vec3(20, 0, 20));
    Open();
    engine().RunFor(0.5);
    EXPECT_TRUE(BundleStack().money.empty());
    EXPECT_EQ(Wallet(), 20);
    // Puts an ordinary payment note on the stack, so the area would have something to take if it
    // still worked.
    AddNoteToStack(BundleStack(), world().assets.LoadTemplate("game/cash_note"), Vec3(3, 0, 0),
                   NoteThrows::CustomerPayment);
    engine().RunFor(0.7);
    PlayerOn("BundleArea");
    engine().RunFor(0.6);
    EXPECT_EQ(BundleStack().money.size(), 1u);
    EXPECT_EQ(Wallet(), 20);
}

TEST_F(MoneyBundleAreaTest, TakenThroughTheStacksOwnZoneItIsGoneForGoodToo) {
    Open();
    engine().RunFor(0.5);
    PlayerOn("BundleStack");  // the player's cash collection, not the area
    // Collecting through the stack's zone pays the same 4 x 5 = 20 and must also close the area
    // and store the flag.
    engine().RunFor(0.6);
    EXPECT_TRUE(BundleStack().money.empty());
    EXPECT_EQ(Wallet(), 20) << "one note per bundle of one";
    EXPECT_EQ(prefs().IsMoneyBundleStartingPhase(), "true");
    EXPECT_FALSE(Area()->activeSelf());

    PlayerObj().SetPosition(Vec3(20, 0, 20));
    Open();
    engine().RunFor(0.5);
    EXPECT_TRUE(BundleStack().money.empty()) << "no second bundle after a restart";
    EXPECT_EQ(NotesInScene(), 0);
}

TEST_F(MoneyBundleAreaTest, EnteringWhileTheStackIsStillEmptyDoesNothing) {
    Open();
    PlayerOn("BundleArea");  // at once: no note has landed yet
    engine().RunFor(0.6);
    EXPECT_TRUE(Area()->activeSelf());
    EXPECT_EQ(BundleStack().money.size(), 4u);
    EXPECT_EQ(prefs().IsMoneyBundleStartingPhase(), "false");
    // The notes landed while the player stood on the area, and that did not trigger it. Taking
    // needs a new entry, so the player leaves and the engine runs briefly to notice it.
    PlayerObj().SetPosition(Vec3(20, 0, 20));
    engine().RunFor(0.1);
    PlayerOn("BundleArea");  // stepping in again takes it
    engine().RunFor(0.6);
    EXPECT_EQ(Wallet(), 20);
    EXPECT_FALSE(Area()->activeSelf());
}

}  // namespace
}  // namespace sf
