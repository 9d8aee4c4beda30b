// The first shop's tutorial and sequence on a small shop
// (tests/fixtures/flow/tutorial_shop.json): four steps (the third may not be
// advanced by an update, the second has no pointer place), three checkmarks,
// two tutorial triggers, a zone that hides the panel, a floor with a wall
// the footprint line has to go round, a ledge on a layer that is not
// ground, a pickup spawner, a customer phase, a drive-thru buy point and a
// last buy point whose completion event calls ShopComplete by name. The
// local publisher simulator records the level notifications.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "flow/pickups/PickupSpawner.h"
#include "flow/tutorial/CandyShopSequenceManager.h"
#include "flow/tutorial/NavmeshPathDraw.h"
#include "platform/input/Input.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPress.h"
#include "progression/BuyPointComplete.h"
#include "state/CoinsManager.h"
#include "tests/game/flow/FlowTestSupport.h"

namespace sf {
namespace {

// Runs a small shop scene and checks how its sequence manager moves through tutorial steps,
// completion, the customer phase and saved play time. A test writes its preferences before
// launching, then raises the shared slots or moves the player into a zone, and compares the saved
// index with the panel, pointer, line and checkmarks. Time passes only when a test runs frames, so
// many delays are checked just before and just after they end. Relaunch restarts over the same
// saved state. The constant names the shop whose play time is stored.
constexpr const char* kShop = "TutorialShop";

class TutorialTest : public FlowTest {
protected:
    // Services, then the shop; Start runs with the first frame.
    void Launch() {
        InstallServices();
        LoadScene(FlowFixture("tutorial_shop.json"));
        engine().Tick();
    }
    // Launch and wait until the tutorial shows its step.
    void LaunchAndShowStep() {
        Launch();
        // The extra 0.1 s puts the clock past the start delay, so the step is on screen when this
        // returns.
        RunSeconds(CandyShopSequenceManager::kTutorialStartSeconds + 0.1);
    }
    void Relaunch() {
        RestartGame();
        Launch();
    }

    // Looked up at each call, because Relaunch loads the scene again and a reference kept from
    // before would belong to the old one.
    CandyShopSequenceManager& m() { return *scene().FindObjectOfType<CandyShopSequenceManager>(true); }
    SceneObject& Object(const std::string& path) {
        SceneObject* o = UiPress::FindByPath(scene(), path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    // The lookup has to find switched-off objects too, since many tests expect false here for an
    // object that exists but is hidden.
    bool Active(const std::string& path) { return Object(path).activeSelf(); }
    std::string Message() { return m().text_instruction->text; }
    std::string Counter() { return m().text_counter->text; }
    bool PanelShown() { return m().panel_instruction->activeSelf(); }
    SceneObject& Check(int i) { return *m().checkmarks[static_cast<size_t>(i)]->gameObject(); }
    NavmeshPathDraw& Line() { return *m()._navmeshPathDraw; }
    const std::vector<Vec3>& LinePoints() { return Line().gameObject()->GetComponent<LineRenderer>()->points; }
    PickupSpawner& Pickups() { return *m()._pickupSpawner; }

    // The player walks into a zone (and stays until moved again).
    void WalkInto(const std::string& zone) {
        // The player is placed in the zone directly, without crossing the ground between. The
        // frames that follow let the trigger notice the entry.
        Object("Player").SetPosition(Object(zone).position());
        RunSeconds(0.1);
    }
    // A zone reacts to entering, so a test that wants a second entry into the same zone has to
    // move the player out first.
    void WalkAway() {
        Object("Player").SetPosition({-10, 0.5f, 6});
        RunSeconds(0.1);
    }
    // Press and release each get a frame of their own, so a later press of the same key counts as
    // a new one.
    void PressKey(Key key) {
        world().input().FeedKey(key, true);
        engine().Tick();
        world().input().FeedKey(key, false);
        engine().Tick();
    }
    CandyShopSequenceManagerSlots& slots() { return shared().CandyShopSequenceManager; }

    int LevelNotes(LevelNotification::Kind kind) {
        // Only notes for level 1 of the regular type are counted; one with another level number or
        // type leaves the result unchanged.
        int n = 0;
        for (const LevelNotification& note : local().publisher().Notifications())
            if (note == LevelNotification{kind, 1, LevelType::Regular}) ++n;
        return n;
    }
    static bool Filled(SceneObject& mark) {
        const Image* image = mark.GetComponent<Image>();
        // A mark counts as filled only at its final scale of 1.3 on every axis and, if it has an
        // image, in white. One still growing, say at 1.2, reads as unfilled, so tests wait 0.6 s
        // before expecting a filled mark.
        return Vec3::Approx(mark.localScale(), Vec3::One() * 1.3f, 1e-4f) &&
               (!image || image->color == Color::White());
    }
};

// ---- start and resume ----

TEST_F(TutorialTest, AFreshInstallShowsTheFirstStepTwoSecondsAfterTheStart) {
    // Starting from another shop's type shows that the launch itself sets the candy shop.
    shared().EnumHandler._shopType = ShopType::DonutShop;
    Launch();
    EXPECT_EQ(shared().EnumHandler._shopType, ShopType::CandyShop);
    EXPECT_EQ(LevelNotes(LevelNotification::Kind::Started), 1);
    EXPECT_FALSE(Active("Canvas/CashVideoButton")) << "hidden while the tutorial runs";
    EXPECT_FALSE(Active("DriveThruBuyPoint"));

    // Launch has already run one frame, so this stops just short of the two-second delay; the next
    // 0.2 s carries the clock past it.
    RunSeconds(1.9);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(Active("Trigger0"));

    RunSeconds(0.2);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Message(), "STEP 0");
    // The total shown is 8 although the scene has four steps, so it must not be taken for the step
    // count.
    EXPECT_EQ(Counter(), "0 / 8");
    EXPECT_EQ(m().currentTutorialIndex, 0);
    EXPECT_TRUE(Active("Trigger0"));
    EXPECT_FALSE(Active("Trigger2"));
    SceneObject& pointer = *m().obj_pointer;
    EXPECT_TRUE(pointer.activeSelf());
    EXPECT_TRUE(Vec3::Approx(pointer.position(), Object("PlaceFar").position()));
    EXPECT_LT(Quat::Angle(pointer.rotation(), Object("PlaceFar").rotation()), 0.01f);
    EXPECT_TRUE(Line().gameObject()->activeSelf());
    EXPECT_EQ(Line().destination.Get(), &Object("PlaceFar"));
    // The slider's value follows the step index, 0 here and 2 after a restart at step 2, while its
    // maximum stays at 3.
    EXPECT_FLOAT_EQ(m().slider_tutorial->maxValue(), 3);
    EXPECT_FLOAT_EQ(m().slider_tutorial->value(), 0);
    // Longer than the 0.6 s a mark is given to fill elsewhere, so a mark filled by mistake would
    // show by now.
    RunSeconds(1);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Filled(Check(i))) << i;
}

TEST_F(TutorialTest, ARestartResumesAtTheSavedStepWithTheDoneStepsFilled) {
    prefs().SetTutorialIndex(2);
    LaunchAndShowStep();
    EXPECT_EQ(m().currentTutorialIndex, 2);
    EXPECT_EQ(Message(), "STEP 2");
    EXPECT_EQ(Counter(), "2 / 8");
    EXPECT_FLOAT_EQ(m().slider_tutorial->value(), 2);
    EXPECT_TRUE(Active("Trigger2"));
    EXPECT_FALSE(Active("Trigger0")) << "only the current step's trigger is switched on";
    RunSeconds(0.6);
    EXPECT_TRUE(Filled(Check(0)));
    EXPECT_TRUE(Filled(Check(1)));
    EXPECT_FALSE(Filled(Check(2)));
}

TEST_F(TutorialTest, ACompletedTutorialShowsTheDriveThruAndNoStep) {
    prefs().SetIsTutorialComplete("true");
    // With four steps the last index is 3, so a finished tutorial is saved as 4, one past the end.
    prefs().SetTutorialIndex(4);
    LaunchAndShowStep();
    EXPECT_TRUE(Active("DriveThruBuyPoint"));
    EXPECT_TRUE(Active("Canvas/CashVideoButton"));
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(m().obj_pointer->activeSelf());
}

// A damaged save (or a scene with fewer steps than were saved) must neither
// crash nor index past the steps or the checkmarks.
TEST_F(TutorialTest, ASavedIndexOutsideTheStepsPresentsNothingAndStillCompletes) {
    // One index lies beyond the four steps and the three checkmarks, the other below zero, so both
    // ends of the range are tried.
    for (int saved : {9, -2}) {
        SCOPED_TRACE(saved);
        prefs().SetTutorialIndex(saved);
        // Written again in each pass, because the pass before ended with the tutorial saved as
        // complete.
        prefs().SetIsTutorialComplete("false");
        Relaunch();
        RunSeconds(2.7);
        EXPECT_EQ(Counter(), std::to_string(saved) + " / 8");
        EXPECT_FALSE(PanelShown());
        EXPECT_FALSE(m().obj_pointer->activeSelf());
        // Marks below the saved index are filled: 9 covers all three, while -2 covers none.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Filled(Check(i)), saved > 0) << i;

        slots().a_OnUpdateTutorial.Raise();
        EXPECT_EQ(prefs().TutorialIndex(), saved) << "no step to advance";
        // Unlike an update, completion adds one without needing a valid step: 9 becomes 10 and -2
        // becomes -1.
        slots().a_OnFirstPurchaseComplete.Raise();
        EXPECT_EQ(prefs().IsTutorialComplete(), "true");
        EXPECT_EQ(prefs().TutorialIndex(), saved + 1);
        EXPECT_EQ(Message(), "TUTORIAL COMPLETE!!");
    }
}

// ---- advancing ----

TEST_F(TutorialTest, EnteringTheStepsTriggerAdvancesOneStepAndSavesIt) {
    LaunchAndShowStep();
    WalkInto("Trigger0");
    EXPECT_EQ(m().currentTutorialIndex, 1);
    EXPECT_EQ(prefs().TutorialIndex(), 1);
    EXPECT_EQ(Message(), "STEP 1");
    EXPECT_EQ(Counter(), "1 / 8");
    EXPECT_FALSE(m().obj_pointer->activeSelf()) << "step 1 has no place";
    EXPECT_EQ(Line().destination.Get(), &Object("PlaceFar")) << "the line keeps its last place";
    EXPECT_TRUE(Active("Trigger0")) << "an earlier step's trigger is left as it is";
    RunSeconds(0.6);
    EXPECT_TRUE(Filled(Check(0)));
    EXPECT_FALSE(Filled(Check(1)));
    EXPECT_FLOAT_EQ(m().slider_tutorial->value(), 1);

    WalkAway();
    // This trigger belongs to step 0, yet it moves step 1 to 2. The advance counts from the
    // current step, not from the step the trigger was made for.
    WalkInto("Trigger0");  // every entry counts
    EXPECT_EQ(prefs().TutorialIndex(), 2);
    EXPECT_EQ(Message(), "STEP 2");
    EXPECT_TRUE(m().obj_pointer->activeSelf());
    EXPECT_EQ(Line().destination.Get(), &Object("PlaceNear"));
}

TEST_F(TutorialTest, AStepThatMayNotAdvanceAndTheLastStepIgnoreUpdates) {
    // Step 2 is barred from advancing by an update, and step 3 has no step after it, so the same
    // event is refused for two different reasons.
    for (int step : {2, 3}) {
        SCOPED_TRACE(step);
        prefs().SetTutorialIndex(step);
        Relaunch();
        RunSeconds(2.1);
        const std::string shown = Message();
        if (step == 2) WalkInto("Trigger2");
        slots().a_OnUpdateTutorial.Raise();
        EXPECT_EQ(m().currentTutorialIndex, step);
        EXPECT_EQ(prefs().TutorialIndex(), step);
        EXPECT_EQ(Message(), shown);
        EXPECT_EQ(Counter(), std::to_string(step) + " / 8");
    }
}

TEST_F(TutorialTest, TheQuietZoneHidesThePanelOnlyWhileTheTutorialRuns) {
    LaunchAndShowStep();
    WalkInto("QuietZone");
    EXPECT_FALSE(PanelShown());

    slots().a_OnTutorialComplete.Raise();
    EXPECT_TRUE(PanelShown()) << "the completion message";
    // The same request hides nothing now: only while the tutorial is incomplete may a zone switch
    // the panel off, otherwise the completion message could be cut short.
    m().ToggleInstructionPanel(false);
    EXPECT_TRUE(PanelShown()) << "a complete tutorial leaves the panel alone";
}

// ---- completion ----

TEST_F(TutorialTest, TheFirstSaleCompletesTheTutorialMidCourse) {
    prefs().SetTutorialIndex(2);
    LaunchAndShowStep();
    ASSERT_TRUE(Line().gameObject()->activeSelf());
    // Step 2 ignores updates, but the bar does not hold for completion, which moves the saved
    // index from 2 to 3.
    slots().a_OnFirstPurchaseComplete.Raise();

    EXPECT_EQ(prefs().IsFirstPurchaseComplete(), "true");
    EXPECT_EQ(prefs().IsTutorialComplete(), "true");
    EXPECT_EQ(prefs().TutorialIndex(), 3) << "still one step on";
    EXPECT_EQ(Message(), "TUTORIAL COMPLETE!!");
    EXPECT_EQ(Counter(), "3 / 8");
    EXPECT_TRUE(PanelShown());
    EXPECT_FALSE(m().obj_pointer->activeSelf());
    EXPECT_FALSE(Line().gameObject()->activeSelf());
    EXPECT_TRUE(Active("Canvas/CashVideoButton"));
    EXPECT_TRUE(Active("DriveThruBuyPoint"));
    EXPECT_TRUE(Active("Pickups/CashBag")) << "one pickup spawned";
    EXPECT_EQ(Pickups().spawnCounter, 1);

    RunSeconds(0.6);
    EXPECT_TRUE(Filled(Check(2)));
    // With the 0.6 s before it this makes 3.8 s, just inside the message's four seconds; the next
    // 0.3 s reaches 4.1 s.
    RunSeconds(3.2);
    EXPECT_TRUE(PanelShown());
    RunSeconds(0.3);
    EXPECT_FALSE(PanelShown()) << "the message stays four seconds";

    // Later completion events change nothing; the drive-thru is shown again.
    Object("DriveThruBuyPoint").SetActive(false);
    // With the buy point hidden beforehand, its return can be seen, while the index staying at 3
    // and the spawn counter at 1 show that the rest of the completion ran once.
    slots().a_OnFirstPurchaseComplete.Raise();
    slots().a_OnTutorialComplete.Raise();
    EXPECT_EQ(prefs().TutorialIndex(), 3);
    EXPECT_EQ(Pickups().spawnCounter, 1) << "no second pickup";
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(Active("DriveThruBuyPoint"));
}

TEST_F(TutorialTest, ASaleBeforeTheStepShowsKeepsTheCompletionOnScreen) {
    prefs().SetTutorialIndex(1);
    Launch();
    // The sale comes before the two-second delay is over. The later wait takes the clock to about
    // 2.5 s, past the moment the step would have appeared, so a delayed display that ignored
    // completion would overwrite the message.
    RunSeconds(0.5);
    slots().a_OnFirstPurchaseComplete.Raise();
    EXPECT_EQ(prefs().TutorialIndex(), 2) << "counted from the saved step";
    RunSeconds(2);
    EXPECT_EQ(Message(), "TUTORIAL COMPLETE!!");
    EXPECT_FALSE(m().obj_pointer->activeSelf());
    EXPECT_FALSE(Line().gameObject()->activeSelf());
}

TEST_F(TutorialTest, CompletingOnTheLastStepTouchesNoCheckmarkBeyondTheList) {
    prefs().SetTutorialIndex(3);
    LaunchAndShowStep();
    slots().a_OnTutorialComplete.Raise();
    // The index goes from 3 to 4, but the marks are numbered 0 to 2, so there is no mark for the
    // step just completed.
    EXPECT_EQ(prefs().TutorialIndex(), 4);
    EXPECT_EQ(Counter(), "4 / 8");
    RunSeconds(0.6);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Filled(Check(i))) << i;
}

// ---- shop completion and play time ----

TEST_F(TutorialTest, TheLastBuyPointGrantsTheShopBonusOnceAndOkClosesItsPanel) {
    Launch();
    CoinsManager& wallet = *scene().FindObjectOfType<CoinsManager>();
    // The bonus is measured against the balance at launch, so the test does not depend on what the
    // wallet starts with.
    const int before = wallet.collectedMoney;
    BuyPointComplete& last = *Object("LastBuyPoint").GetComponent<BuyPointComplete>();

    last.HandleBuyPointComplete();
    EXPECT_EQ(wallet.collectedMoney, before + 750);
    EXPECT_EQ(prefs().CandyShopComplete(), "true");
    EXPECT_TRUE(Active("Canvas/ChocoShopUnlockedPanel"));
    EXPECT_EQ(LevelNotes(LevelNotification::Kind::Completed), 1);

    ASSERT_TRUE(UiPress::ByPath(scene(), "Canvas/ChocoShopUnlockedPanel/Ok"));
    EXPECT_FALSE(Active("Canvas/ChocoShopUnlockedPanel"));

    last.HandleBuyPointComplete();  // every later visit restores the unlock
    EXPECT_EQ(wallet.collectedMoney, before + 750);
    EXPECT_FALSE(Active("Canvas/ChocoShopUnlockedPanel"));
    EXPECT_EQ(LevelNotes(LevelNotification::Kind::Completed), 1);
}

TEST_F(TutorialTest, PlayTimeIsSavedPerShopSurvivesARestartAndStopsOnceTheShopIsComplete) {
    prefs().SetShopDuration(kShop, 10);
    Launch();
    // The tolerance leaves room for the one frame Launch has run: 1/60 s is about 0.017.
    EXPECT_NEAR(m().duration, 10, 0.02);
    RunSeconds(3);
    EXPECT_NEAR(m().duration, 13, 0.05);

    Relaunch();
    // The time reaches the preferences when the old scene is left. The new manager then goes on
    // from 13 instead of starting at zero.
    EXPECT_NEAR(prefs().GetShopDuration(kShop), 13, 0.05);
    EXPECT_NEAR(m().duration, 13, 0.05);
    m().ShopComplete();
    // Read after completion and compared again two seconds later, and once more after a restart,
    // so both the stopped clock and the value saved on leaving are covered.
    const float atCompletion = m().duration;
    RunSeconds(2);
    EXPECT_FLOAT_EQ(m().duration, atCompletion);

    Relaunch();
    EXPECT_FLOAT_EQ(prefs().GetShopDuration(kShop), atCompletion);
}

TEST_F(TutorialTest, AManagerDisabledBeforeItStartedKeepsTheSavedPlayTime) {
    prefs().SetShopDuration(kShop, 42);
    // The steps of Launch are repeated here without its tick, since that frame would start the
    // manager and load the saved time.
    InstallServices();
    LoadScene(FlowFixture("tutorial_shop.json"));
    // Disabling a manager that has not loaded its time must not write that time out, or the 42
    // would be replaced.
    m().gameObject()->SetActive(false);  // before its first frame
    EXPECT_FLOAT_EQ(prefs().GetShopDuration(kShop), 42);
    EXPECT_FALSE(store().HasKey("ShopDuration")) << "nor a time saved under no scene's name";
}

// ---- customer phase ----

TEST_F(TutorialTest, TheCustomerPhaseStartsASecondAfterTheFirstStockingAndTheCameraLooksThere) {
    std::vector<Vec3> targets;
    shared().CameraFollow.a_OnMoveToTarget.Subscribe(this, [&](Vec3 p) { targets.push_back(p); });
    Launch();
    EXPECT_FALSE(Active("CustomerPhase"));
    slots().a_OnCustomerStartingPhase.Raise();
    RunSeconds(0.9);
    EXPECT_FALSE(Active("CustomerPhase"));
    RunSeconds(0.2);
    EXPECT_TRUE(Active("CustomerPhase"));
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_TRUE(Vec3::Approx(targets[0], Object("CustomerDoor").position()));
    // The callback refers to a vector local to this test, so it has to be removed before the
    // vector goes out of scope.
    shared().CameraFollow.a_OnMoveToTarget.Unsubscribe(this);
}

TEST_F(TutorialTest, ASavedCustomerPhaseResumesAtTheStartWithoutMovingTheCamera) {
    int moves = 0;
    prefs().SetIsCustomerStartingPhaseDone("true");
    Launch();
    shared().CameraFollow.a_OnMoveToTarget.Subscribe(this, [&](Vec3) { ++moves; });
    EXPECT_TRUE(Active("CustomerPhase"));
    // Longer than the one-second delay after which a newly started phase sends the camera to the
    // door.
    RunSeconds(1.5);
    EXPECT_EQ(moves, 0);
    shared().CameraFollow.a_OnMoveToTarget.Unsubscribe(this);
}

// ---- footprint line ----

// Where a segment a-b crosses the wall's plane x = 0, it must pass beyond
// the wall's ends (|z| > 5).
bool GoesRoundTheWall(const std::vector<Vec3>& points) {
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec3 a = points[i - 1], b = points[i];
        // A segment with both ends on one side cannot cross. Different signs also mean that b.x
        // and a.x differ, so the division below never has a zero divisor.
        if ((a.x < 0) == (b.x < 0)) continue;
        // Finds z at x = 0 by linear interpolation. From (-2, 6) to (2, 8) in x and z it gives 6 +
        // 2 * 2 / 4 = 7, which passes; a straight run from (-6, 0) to (6, 0) gives 0 and fails.
        const float z = a.z + (b.z - a.z) * (0 - a.x) / (b.x - a.x);
        if (std::fabs(z) <= 5) return false;
    }
    return true;
}

TEST_F(TutorialTest, TheFootprintLineFollowsTheMeshRoundTheWall) {
    LaunchAndShowStep();
    RunSeconds(0.2);
    const std::vector<Vec3>& points = LinePoints();
    ASSERT_GE(points.size(), 3u) << "at least one corner at the wall's end";
    EXPECT_TRUE(Vec3::Approx(points.front(), {-6, 0, 0}, 0.2f));
    EXPECT_TRUE(Vec3::Approx(points.back(), {6, 0, 0}, 0.2f));
    EXPECT_TRUE(GoesRoundTheWall(points));
    EXPECT_EQ(Line().gameObject()->GetComponent<LineRenderer>()->material, "material/FootPrints");
}

TEST_F(TutorialTest, SEmptiesTheLineUntilAOrADirectDraw) {
    LaunchAndShowStep();
    RunSeconds(0.2);
    ASSERT_FALSE(LinePoints().empty());

    PressKey(Key::S);
    EXPECT_TRUE(LinePoints().empty());
    EXPECT_TRUE(Line().stopped);
    // Time for a periodic redraw to come round, which would fill the line again if the stopped
    // flag were not respected.
    RunSeconds(1);
    EXPECT_TRUE(LinePoints().empty()) << "no periodic redraw while stopped";

    PressKey(Key::A);
    EXPECT_GE(LinePoints().size(), 3u);
    EXPECT_FALSE(Line().stopped);

    PressKey(Key::S);
    // A direct draw also ends the stop, which is why the line is still there after the next half
    // second.
    Line().Draw();
    EXPECT_GE(LinePoints().size(), 3u);
    RunSeconds(0.5);
    EXPECT_GE(LinePoints().size(), 3u) << "redraws again";
}

TEST_F(TutorialTest, ALineWithoutADestinationDrawsNothing) {
    Launch();
    Line().gameObject()->SetActive(true);
    // Stopping first gives the flag a known value. Draw clears it when it has a destination, so
    // finding it still set shows that Draw gave up before changing anything.
    Line().Stop();
    Line().Draw();
    EXPECT_TRUE(Line().stopped) << "Draw without a destination does nothing at all";
    EXPECT_TRUE(LinePoints().empty());
}

struct GroundCase {
    std::string name;
    Vec3 point;
    // A bit mask with one bit per layer: 1 accepts layer 0 alone, -1 has every bit set and accepts
    // all layers, and 0 accepts none.
    int groundLayers;
    float expectedY;
};
// GoogleTest finds this through the type's namespace and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const GroundCase& c, std::ostream* os) { *os << c.name; }

class TutorialGroundTest : public TutorialTest, public ::testing::WithParamInterface<GroundCase> {};

TEST_P(TutorialGroundTest, EndsDropToTheHeightOfTheGroundObjectBelow) {
    const GroundCase& c = GetParam();
    Launch();
    // Set after the launch, so that the case's mask replaces whatever the scene gave the line.
    Line().groundLayers = c.groundLayers;
    const Vec3 ground = Line().GroundBelow(c.point);
    EXPECT_FLOAT_EQ(ground.x, c.point.x);
    EXPECT_FLOAT_EQ(ground.z, c.point.z);
    EXPECT_FLOAT_EQ(ground.y, c.expectedY);
}

// Each point starts at height 2. At (-6, -4) the ledge answers with 0.25 when its layer is
// accepted; under mask 1 the search goes on to the floor at -0.5. Where nothing is accepted, the
// point keeps its own height of 2.
INSTANTIATE_TEST_SUITE_P(
    Layers, TutorialGroundTest,
    ::testing::Values(GroundCase{"FloorPositionNotTheHitPoint", {6, 2, 0}, 1, -0.5f},
                      GroundCase{"LedgeOffTheMaskIsSkipped", {-6, 2, -4}, 1, -0.5f},
                      GroundCase{"LedgeOnTheMask", {-6, 2, -4}, -1, 0.25f},
                      GroundCase{"NoGroundBelow", {30, 2, 0}, 1, 2},
                      GroundCase{"EmptyMask", {6, 2, 0}, 0, 2}),
    [](const auto& info) { return info.param.name; });

// ---- pointer ----

TEST_F(TutorialTest, ThePointerBobsBackAndForthAndTurnsFromWhereItStands) {
    Launch();  // the tweens start with Start, in this frame
    SceneObject& spinner = Object("Spinner");
    const double begun = Now();
    // Within two frames of the tween's clock: 4 units and 180 degrees a second.
    auto expectAt = [&](double t, float y, float z) {
        RunUntil([&] { return Now() >= begun + t; }, 10);
        // Two frames at 60 a second come to 2 * 4 / 60 = 0.133 units and 2 * 180 / 60 = 6 degrees,
        // just inside both tolerances.
        EXPECT_NEAR(spinner.localPosition().y, y, 0.14f) << t;
        EXPECT_LT(Quat::Angle(spinner.rotation(), Quat::Euler(0, 0, z)), 6.5f) << t;
    };
    expectAt(0.25, 2, 90 + 45);    // half way down, an eighth of a turn on from 90
    // The bob goes from 3 down to 1 in half a second, so 0.1 s later it is back at 1 + 0.4 = 1.4.
    // The turn does not reverse: 0.6 * 180 = 108 degrees.
    expectAt(0.6, 1.4f, 90 + 108); // on the way back up
    expectAt(1.0, 3, 90 + 180);
    // A bob lasts one second and a full turn two, so at 2.25 s both are a quarter second into a
    // new round and match the first check.
    expectAt(2.25, 2, 90 + 45);    // the turn restarts
}

}  // namespace
}  // namespace sf
