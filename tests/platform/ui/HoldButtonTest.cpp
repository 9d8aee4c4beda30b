// Press-and-hold through the pointer path a finger takes (Input → UiSystem):
// what a held control hears on the press, every held frame and the release,
// also when the finger slides off or the control is hidden under it.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/HoldButton.h"
#include "tests/platform/ui/UiTestKit.h"

namespace sf {
namespace {

class HoldButtonTest : public UiTest {
  protected:
    void SetUp() override {
        SceneObject* counter = scene().CreateObject("Counter");
        auto* log = counter->AddComponent<ClickCounter>();
        SceneObject* canvas = MakeCanvas("Hud");
        pedal = Place<Button, HoldButton>(canvas, "Pedal", 100, 100, 200, 200);
        // The numbers tell the events apart in the shared log: 1 is the press, 2 the release and 9
        // the button's click, while held frames log "count".
        pedal->GetComponent<Button>()->onClick.Add(log, "Add", 9);
        hold = pedal->GetComponent<HoldButton>();
        hold->onPress.Add(log, "Add", 1);
        hold->onHold.Add(log, "Count");
        hold->onRelease.Add(log, "Add", 2);
        engine.Tick();
    }

    SceneObject* pedal = nullptr;
    HoldButton* hold = nullptr;
};

TEST_F(HoldButtonTest, HoldsEveryFrameFromThePressAndReleasesOnceWithTheClick) {
    PointerFrame(true, {200, 200});
    PointerFrame(true, {200, 200});
    PointerFrame(true, {210, 200});
    EXPECT_TRUE(hold->isHeld());
    PointerFrame(false, {210, 200});
    engine.Tick();
    EXPECT_FALSE(hold->isHeld());
    // Three frames down give three counts, the first in the press frame itself. The release comes
    // before the click, and the extra tick adds nothing.
    EXPECT_EQ(clicks, (ClickLog{"add 1", "count", "count", "count", "add 2", "add 9"}));
}

TEST_F(HoldButtonTest, SlidingOffKeepsTheHoldAndLiftingAnywhereEndsItWithoutAClick) {
    PointerFrame(true, {200, 200});
    // Far outside the pedal, yet this frame still counts as held. Lifting here gives the release
    // but no "add 9".
    PointerFrame(true, {900, 1500});
    EXPECT_TRUE(hold->isHeld());
    PointerFrame(false, {900, 1500});
    EXPECT_EQ(clicks, (ClickLog{"add 1", "count", "count", "add 2"}));
}

TEST_F(HoldButtonTest, HidingTheControlUnderTheFingerReleasesItOnce) {
    PointerFrame(true, {200, 200});
    pedal->SetActive(false);
    // Checked before another frame runs: deactivating ends the hold immediately.
    EXPECT_FALSE(hold->isHeld());
    PointerFrame(true, {200, 200});
    PointerFrame(false, {200, 200});
    // Showing the pedal again neither resumes the old hold nor delivers a late release or click.
    pedal->SetActive(true);
    engine.Tick();
    EXPECT_EQ(clicks, (ClickLog{"add 1", "count", "add 2"}));
}

TEST_F(HoldButtonTest, TouchesBesideItOrOnALockedButtonHoldNothing) {
    PointerFrame(true, {600, 600});
    PointerFrame(false, {600, 600});
    // The second touch does land on the pedal, so only the button's lock keeps the hold from
    // starting.
    pedal->GetComponent<Button>()->interactable = false;
    PointerFrame(true, {200, 200});
    EXPECT_FALSE(hold->isHeld());
    PointerFrame(false, {200, 200});
    EXPECT_TRUE(clicks.empty());
}

}  // namespace
}  // namespace sf
