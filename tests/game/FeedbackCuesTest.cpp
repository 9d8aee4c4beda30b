// The player's feedback in a shop, through the real loop: the buy point's
// fill, "MAX" over a full stack, "+$N" for collected cash, the empty
// shelf's cue, the cashier cue and a waiting customer's wish bubble. Each
// cue is attached to a fixture as the scene generator binds it.
#include <gtest/gtest.h>

#include <string>

#include "customers/CashierCue.h"
#include "customers/WishBubble.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text3D.h"
#include "player/CashGainPopup.h"
#include "player/StackMaxLabel.h"
#include "production/ShelfEmptyCue.h"
#include "progression/BuyPointFill.h"
#include "progression/BuyPointKeys.h"
#include "tests/game/BuyPointWorld.h"
#include "tests/game/CustomerTestSupport.h"
#include "tests/game/ProductLoopTest.h"

namespace sf {
namespace {

// A hidden cue object under `parent`, as the generator writes them.
SceneObject* MakeCue(Scene& scene, SceneObject* parent, const char* name) {
    SceneObject* cue = scene.CreateObject(name, parent);
    cue->AddComponent<Text3D>();
    // The cue starts hidden, so if a test later finds it active, the component under test has
    // switched it on.
    cue->SetActive(false);
    return cue;
}

// ---- the buy point's fill ----

class BuyPointFillTest : public BuyPointWorld {
protected:
    // Looks the point up in the loaded scene, so LoadShop must come first. The fields are filled
    // right after AddComponent, and callers tick once before they read the fill.
    BuyPointFill& AttachFill() {
        SceneObject* point = Obj("DeskPoint");
        fillObj = scene().CreateObject("Fill", point);
        fillObj->SetActive(false);
        auto* f = point->AddComponent<BuyPointFill>();
        f->buyPoint = point->GetComponent<BuyPoint>();
        f->fill = fillObj;
        // The far edge travels from -0.8 to 0.8, and the edge check in the step test uses these
        // same numbers. At a share of 0.3 the far edge is at -0.32 and the centre at -0.56, so a
        // different depth needs a different check there.
        f->depth = 1.6f;
        return *f;
    }
    // Checks before it ticks, so an amount already reached costs no frame. The match is exact: an
    // amount that is passed within a single tick is never seen, and the call then returns false
    // after 240 frames.
    bool RunUntilRemaining(int remaining) {
        for (int frame = 0; frame < 240; ++frame) {
            if (Point("DeskPoint")->purchaseAmount == remaining) return true;
            engine().Tick();
        }
        return false;
    }
    // A hidden fill counts as 0 whatever scale it still carries, which lets the tests compare one
    // number for both the hidden and the visible state.
    float FillScale() { return fillObj->activeSelf() ? fillObj->localScale().z : 0.0f; }
    SceneObject* fillObj = nullptr;
};

TEST_F(BuyPointFillTest, FillFollowsThePaidShareStepByStep) {
    // Pays for exactly six steps of 5, so the price of 100 stops at 70 remaining and the share at
    // 0.3.
    Wallet(30);
    LoadShop();
    AttachFill();
    engine().Tick();
    EXPECT_FALSE(fillObj->activeSelf()) << "nothing paid: no fill";
    StepOn("DeskPoint");
    // Price 100, 5 a step: after each step the fill covers paid / 100.
    for (int paid = 5; paid <= 30; paid += 5) {
        ASSERT_TRUE(RunUntilRemaining(100 - paid)) << paid;
        // The price may drop after the fill had its turn in that frame, so the fill gets one more
        // tick to catch up. This relies on payment steps being more than one frame apart,
        // otherwise the scale would already be ahead of `paid`.
        engine().Tick();
        EXPECT_NEAR(FillScale(), paid / 100.0f, 1e-5f) << paid;
        // Grows from the near edge: its far edge is at -0.8 + 1.6 * share.
        EXPECT_NEAR(fillObj->localPosition().z + 0.8f * FillScale(), -0.8f + 1.6f * FillScale(), 1e-5f);
    }
    engine().RunFor(1);  // the wallet is empty: no more steps
    EXPECT_NEAR(FillScale(), 0.3f, 1e-5f);
}

TEST_F(BuyPointFillTest, AfterARelaunchTheShareIsOfTheFullPriceNotTheSavedRest) {
    // Saved before the shop loads, so the buy point starts with 40 left of 100. The share is then
    // (100 - 40) / 100 = 0.6; measured against the saved 40 as if it were the price, it would be
    // 0.
    BuyPointKeys::SavePurchaseAmount(store(), "Desk", 1, 40);
    LoadShop();
    BuyPointFill& f = AttachFill();
    engine().Tick();
    EXPECT_EQ(Point("DeskPoint")->price(), 100);
    EXPECT_NEAR(f.PaidShare(), 0.6f, 1e-5f);
    EXPECT_NEAR(FillScale(), 0.6f, 1e-5f);
}

// ---- the carried stack and the cash popup ----

class StackFeedbackTest : public ProductLoopTest {
protected:
    void AttachMax() {
        maxLabel = MakeCue(scene(), playerObject(), "MaxLabel");
        auto* m = playerObject()->AddComponent<StackMaxLabel>();
        m->stack = &stack();
        m->label = maxLabel;
        m->lift = 0.5f;
    }
    CashGainPopup& AttachPopup() {
        popupObj = MakeCue(scene(), playerObject(), "CashPopup");
        // Sets the height the popup rises from. The test compares local heights, so the player's
        // own position does not enter into it.
        popupObj->SetLocalPosition({0, 2.5f, 0});
        auto* p = playerObject()->AddComponent<CashGainPopup>();
        p->popup = popupObj;
        p->label = popupObj->GetComponent<Text3D>();
        return *p;
    }
    CoinsManager& wallet() { return *Obj("Wallet")->GetComponent<CoinsManager>(); }
    std::string PopupText() { return popupObj->GetComponent<Text3D>()->text; }

    SceneObject* maxLabel = nullptr;
    SceneObject* popupObj = nullptr;
};

TEST_F(StackFeedbackTest, MaxShowsExactlyAtTheCapOverTheTopOfTheStack) {
    LoadLoop();
    AttachMax();
    // The "2 of 3" and "3 of 3" steps below hold only with this cap, so a changed fixture stops
    // the test here instead of at a misleading label check.
    ASSERT_EQ(stack().maxItemPlayerCarry, 3);
    Carry({"candy", "candy"});
    engine().Tick();
    EXPECT_FALSE(maxLabel->activeSelf()) << "2 of 3";
    // The third product is picked up through the physics step rather than put on the stack by
    // Carry, so the label has to follow a real pickup. Land() comes before the height checks,
    // which compare against the top product's position.
    MakeItem("candy", playerObject()->position() + Vec3(0, 1, 0));
    PhysicsStep();
    Land();
    ASSERT_EQ(stack().collectedItem.size(), 3u);
    ASSERT_TRUE(maxLabel->activeSelf()) << "3 of 3";
    EXPECT_TRUE(Vec3::Approx(maxLabel->position(), marker().position() + Vec3(0, 0.5f, 0)));
    EXPECT_GT(maxLabel->position().y, stack().collectedItem.back()->transform()->position().y);
    stack().EmptyIntoTrashBin(Obj("TrashBin"));
    engine().Tick();
    EXPECT_FALSE(maxLabel->activeSelf()) << "emptied";
}

TEST_F(StackFeedbackTest, CollectedCashRisesAsOneSumAndFades) {
    LoadLoop();
    CashGainPopup& popup = AttachPopup();
    // Runs before any AddMoney, so the popup has already met the balance the shop loaded with and
    // the "+$5" below can come only from the gain.
    engine().Tick();
    EXPECT_FALSE(popupObj->activeSelf()) << "the starting balance is no gain";
    wallet().AddMoney(5);
    engine().Tick();
    ASSERT_TRUE(popupObj->activeSelf());
    EXPECT_EQ(PopupText(), "+$5");
    wallet().AddMoney(5);  // the next note of the same stack
    // The second 5 arrives while the first is still on show, so the text becomes the sum of both,
    // not a second "+$5".
    engine().Tick();
    EXPECT_EQ(PopupText(), "+$10");
    EXPECT_EQ(popup.shownAmount(), 10);
    const float y0 = popupObj->localPosition().y;
    engine().RunFor(0.5);
    EXPECT_GT(popupObj->localPosition().y, y0) << "rises";
    EXPECT_LT(popupObj->GetComponent<Text3D>()->color.a, 1.0f) << "fades";
    // Together with the 0.5 s above this makes 1.1 s since the last gain, just past the popup's
    // one second.
    engine().RunFor(0.6);
    EXPECT_FALSE(popupObj->activeSelf()) << "gone after its second";
    wallet().LessMoney(5);
    engine().Tick();
    EXPECT_FALSE(popupObj->activeSelf()) << "spending shows nothing";
    // The result must be the bare 100: neither the finished sum of 10 is added (110) nor the 5
    // just spent taken off (95).
    wallet().AddMoney(100);
    engine().Tick();
    EXPECT_EQ(PopupText(), "+$100") << "a later gain starts afresh";
}

// ---- shelves, desks and customers ----

class ShopCuesTest : public ShopTest {
protected:
    SceneObject* AttachEmptyCue(const char* shelfName) {
        SceneObject* shelf = Obj(shelfName);
        SceneObject* cue = MakeCue(scene(), shelf, "EmptyCue");
        auto* c = shelf->AddComponent<ShelfEmptyCue>();
        c->shelf = shelf->GetComponent<FoodPlaceManager>();
        c->cue = cue;
        return cue;
    }
    SceneObject* AttachCashierCue() {
        SceneObject* desk = Obj("Desk");
        SceneObject* cue = MakeCue(scene(), desk, "CashierCue");
        auto* c = desk->AddComponent<CashierCue>();
        c->desk = desk->GetComponent<BillingDesk>();
        c->cue = cue;
        return cue;
    }
    // A bubble over every standing point of `shelfName`.
    std::vector<SceneObject*> AttachWishBubbles(const char* shelfName) {
        // Returns the bubbles of all points because the test does not know in advance which point
        // a customer will be given. It counts the active ones and then compares the parent with
        // the customer's own point.
        std::vector<SceneObject*> out;
        for (CustomerPoints* p : Obj(shelfName)->GetComponentsInChildren<CustomerPoints>()) {
            SceneObject* bubble = MakeCue(scene(), p->gameObject(), "Wish");
            auto* w = p->gameObject()->AddComponent<WishBubble>();
            w->point = p;
            w->bubble = bubble;
            w->label = bubble->GetComponent<Text3D>();
            out.push_back(bubble);
        }
        return out;
    }
};

TEST_F(ShopCuesTest, EmptyCueShowsOnAnEmptyShelfAndHidesWhenStocked) {
    OpenShop();
    SceneObject* cue = AttachEmptyCue("ShelfA");
    engine().Tick();
    EXPECT_TRUE(cue->activeSelf()) << "empty";
    std::vector<Item*> items = Stock(Shelf("ShelfA"), 1);
    engine().Tick();
    EXPECT_FALSE(cue->activeSelf()) << "stocked";
    // Taken away again (a customer's take, or the product destroyed).
    Shelf("ShelfA").collectedItems.clear();
    // The list was cleared directly, without a call on the shelf, so the cue has to notice the
    // change by itself in this tick.
    engine().Tick();
    EXPECT_TRUE(cue->activeSelf()) << "emptied";
}

TEST_F(ShopCuesTest, CashierCueShowsOnlyWhileACustomerWaitsWithNobodyAtTheDesk) {
    OpenShop();
    // With one shelf and one desk left, the customer can only end up where the bubbles and the cue
    // are attached. A second desk could take it and leave this cue hidden.
    KeepShelves({"ShelfA"});
    Obj("Desk2")->SetActive(false);
    PlayerAway();
    SceneObject* cue = AttachCashierCue();
    std::vector<SceneObject*> bubbles = AttachWishBubbles("ShelfA");
    Customer* c = Spawn();
    engine().Tick();
    EXPECT_FALSE(cue->activeSelf()) << "nobody at the counter yet";

    // Waiting at the shelf: its bubble names the shelf's product.
    ASSERT_TRUE(RunUntil([&] { return AtPoint(c); }, 15));
    engine().RunFor(0.2);
    int shown = 0;
    for (SceneObject* b : bubbles) {
        if (!b->activeSelf()) continue;
        ++shown;
        EXPECT_EQ(b->GetComponent<Text3D>()->text, "Candy");
        EXPECT_EQ(b->parent(), c->customerPoints->gameObject());
        // Over the customer's head, also where it stands a little off the point.
        const Vec3 head = c->transform()->position();
        EXPECT_NEAR(b->position().x, head.x, 1e-4);
        EXPECT_NEAR(b->position().z, head.z, 1e-4);
        EXPECT_GT(b->position().y, head.y + 2);
    }
    EXPECT_EQ(shown, 1) << "one bubble, over the waiting customer";

    // Stocked only now, because the customer needs an empty shelf to stand and wait at while its
    // bubble is checked.
    Stock(Shelf("ShelfA"), 1);
    ASSERT_TRUE(RunUntil([&] { return Desk().currentCustomer == c; }, 15));
    // No tick in between: the bubbles must already be hidden at the moment the customer becomes
    // the desk's current one.
    for (SceneObject* b : bubbles) EXPECT_FALSE(b->activeSelf()) << "served at the shelf: no wish";
    engine().Tick();
    EXPECT_TRUE(cue->activeSelf()) << "waits at the counter, nobody serves";
    engine().RunFor(2);
    EXPECT_TRUE(cue->activeSelf()) << "still waiting";

    PlayerTo("Desk");
    ASSERT_TRUE(RunUntil([&] { return Desk().player; }, 1));
    engine().Tick();
    EXPECT_FALSE(cue->activeSelf()) << "the cashier is there";
    // The player leaves in the middle of the checkout, so the desk is unattended again with a
    // customer still at it. The cue must tell this from a customer nobody has begun to serve; the
    // 0.5 s has to stay shorter than the checkout.
    PlayerAway();
    engine().RunFor(0.5);
    EXPECT_FALSE(cue->activeSelf()) << "the checkout runs on without the player";
    ASSERT_TRUE(RunUntil([&] { return Desk().isCounterEmpty; }, 5));
    engine().Tick();
    EXPECT_FALSE(cue->activeSelf()) << "served";
}

}  // namespace
}  // namespace sf
