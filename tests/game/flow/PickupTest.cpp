// The timed pickups on a small shop floor (tests/fixtures/flow/pickups_shop.json:
// a cash bag and a skateboard under one spawner with _timer 1 s, three
// places, the real game manager with its two pickup offers, a player, and a
// helper that bears the player's tag but carries no Player).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "flow/GameManager.h"
#include "flow/pickups/PickupDetector.h"
#include "flow/pickups/PickupSkinHandler.h"
#include "flow/pickups/PickupSpawner.h"
#include "platform/math/Quat.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/UiPress.h"
#include "state/CoinsManager.h"
#include "tests/game/flow/FlowTestSupport.h"

namespace sf {
namespace {

constexpr double kT = 1;                  // the fixture's _timer
constexpr double kFrameSlack = 2.5 / 60;  // a countdown of T ends within a frame or two of it

// A pickup shown ("+CashBag@Place0"; "@here" where it stood) or hidden ("-CashBag").
struct Change {
    double at;  // seconds after the scene's first frame
    std::string what;
};

std::ostream& operator<<(std::ostream& os, const Change& c) {
    return os << c.what << " at " << c.at;
}

class PickupTest : public FlowTest {
protected:
    PickupTest() {
        settings.initLatencySeconds = 0.1;
        settings.loadLatencySeconds = 0.5;
        settings.showDurationSeconds = 2.0;
    }

    // The scene is loaded and woken; its Starts (the spawner's countdown
    // and spins) come with the first Tick, so fields may still be changed.
    void Load(bool tutorialComplete = true) {
        if (tutorialComplete) prefs().SetIsTutorialComplete("true");
        InstallServices();
        LoadScene(FlowFixture("pickups_shop.json"));
        start_ = Now();
    }
    void InitAndLoadVideo() {
        manager()->InitilizedSDKs(true);
        RunSeconds(settings.initLatencySeconds + settings.loadLatencySeconds + 0.1);
        ASSERT_TRUE(manager()->isRewardedVideoAvailable());
    }

    PickupSpawner& spawner() { return *scene().FindObjectOfType<PickupSpawner>(); }
    SceneObject& Find(const std::string& path) { return *UiPress::FindByPath(scene(), path); }
    SceneObject& bag() { return Find("Pickups/CashBag"); }
    SceneObject& board() { return Find("Pickups/Skateboard"); }
    bool Active(const std::string& path) { return Find(path).activeSelf(); }
    double SinceStart() { return Now() - start_; }
    int Wallet() { return scene().FindObjectOfType<CoinsManager>()->collectedMoney; }

    // Steps frame by frame for `seconds`, noting every pickup shown or hidden;
    // `eachFrame` runs before each frame.
    std::vector<Change> Record(double seconds, const std::function<void()>& eachFrame = {}) {
        std::vector<Change> changes;
        bool shown[2] = {bag().activeSelf(), board().activeSelf()};
        const double end = Now() + seconds;
        while (Now() < end) {
            if (eachFrame) eachFrame();
            engine().Tick();
            SceneObject* pickups[2] = {&bag(), &board()};
            for (int i = 0; i < 2; ++i) {
                if (pickups[i]->activeSelf() == shown[i]) continue;
                shown[i] = pickups[i]->activeSelf();
                changes.push_back({SinceStart(), (shown[i] ? "+" : "-") + pickups[i]->name() +
                                                     (shown[i] ? "@" + PlaceOf(*pickups[i]) : "")});
            }
        }
        return changes;
    }
    std::string PlaceOf(const SceneObject& pickup) {
        for (const char* place : {"Place0", "Place1", "Place2"})
            if (Vec3::Distance(Find(std::string("Pickups/Places/") + place).position(),
                               pickup.position()) < 1e-4f)
                return place;
        return "here";
    }

    void StepOnto(const std::string& who, const SceneObject& pickup) {
        Find(who).SetPosition(pickup.position());
        RunSeconds(0.1);
    }
    void StepOff(const std::string& who) {
        Find(who).SetPosition({0, 0, -40});
        RunSeconds(0.1);
    }

private:
    double start_ = 0;
};

// Each change is checked against the one before it (the first against
// `from`), so a countdown's frame of float rounding does not add up.
void ExpectTimeline(const std::vector<Change>& got, const std::vector<Change>& want,
                    double from = 0) {
    ASSERT_EQ(got.size(), want.size()) << ::testing::PrintToString(got);
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].what, want[i].what) << "change " << i;
        const double lateBefore = i == 0 ? 0 : got[i - 1].at - want[i - 1].at;
        const double gap = want[i].at - (i == 0 ? from : want[i - 1].at);
        EXPECT_NEAR(got[i].at - lateBefore, want[i].at, kFrameSlack * std::max(1.0, gap / kT))
            << got[i].what;
    }
}

// ---- the cycle ----

struct CycleCase {
    std::string name;
    int places;             // the first n of the fixture's three
    bool cashBagUnset;      // obj_cashbag left empty
    double ridingFrom = 0;  // the player rides the skateboard in [from, until)
    double ridingUntil = 0;
    std::vector<Change> timeline;  // for 8.5 s
};
void PrintTo(const CycleCase& c, std::ostream* os) {
    *os << c.name;
}

class PickupCycleTest : public PickupTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(PickupCycleTest, ShowsOnePickupAtATimeInTurnForTSecondsWithTSecondGaps) {
    const CycleCase& c = GetParam();
    Load();
    spawner().t_spawnPoints.resize(static_cast<size_t>(c.places));
    if (c.cashBagUnset) spawner().obj_cashbag.Reset();
    const std::vector<Change> got = Record(8.5, [&] {
        const bool riding = SinceStart() >= c.ridingFrom && SinceStart() < c.ridingUntil;
        shared().EnumHandler._playerState = riding ? PlayerState::Skateboard : PlayerState::Idle;
    });
    ExpectTimeline(got, c.timeline);
}

// clang-format off
const std::vector<CycleCase>& Cycles() {
    static const std::vector<CycleCase> cycles = {
        {"TwoPlacesKindsAlternate", 2, false, 0, 0,
         {{1, "+CashBag@Place0"}, {2, "-CashBag"}, {3, "+Skateboard@Place1"}, {4, "-Skateboard"},
          {5, "+CashBag@Place0"}, {6, "-CashBag"}, {7, "+Skateboard@Place1"}, {8, "-Skateboard"}}},
        // Riding on the skateboard's turn: a cash bag instead, and the turn
        // after is the cash bag's again.
        {"RidingOnTheSkateboardsTurn", 3, false, 2.5, 3.5,
         {{1, "+CashBag@Place0"}, {2, "-CashBag"}, {3, "+CashBag@Place1"}, {4, "-CashBag"},
          {5, "+CashBag@Place2"}, {6, "-CashBag"}, {7, "+Skateboard@Place0"}, {8, "-Skateboard"}}},
        // No places: each pickup is shown where it stands.
        {"NoPlaces", 0, false, 0, 0,
         {{1, "+CashBag@here"}, {2, "-CashBag"}, {3, "+Skateboard@here"}, {4, "-Skateboard"},
          {5, "+CashBag@here"}, {6, "-CashBag"}, {7, "+Skateboard@here"}, {8, "-Skateboard"}}},
        // An unset pickup leaves its turn (and its place) empty.
        {"CashBagUnset", 2, true, 0, 0,
         {{3, "+Skateboard@Place1"}, {4, "-Skateboard"},
          {7, "+Skateboard@Place1"}, {8, "-Skateboard"}}},
    };
    return cycles;
}
// clang-format on

INSTANTIATE_TEST_SUITE_P(Pickups, PickupCycleTest, ::testing::ValuesIn(Cycles()),
                         [](const auto& info) { return info.param.name; });

TEST_F(PickupTest, BeforeTheTutorialIsCompleteNothingIsShownUntilTheTutorialAsks) {
    for (const char* saved : {"", "false", "TRUE"}) {
        SCOPED_TRACE(saved);
        RestartGame();
        if (*saved) prefs().SetIsTutorialComplete(saved);
        Load(false);
        EXPECT_TRUE(Record(5 * kT).empty());
        EXPECT_FALSE(spawner().countdownFlag);
    }

    spawner().SpawnRandomPickup();  // the tutorial completes
    EXPECT_TRUE(bag().activeSelf()) << "shown at once";
    const double asked = SinceStart();
    ExpectTimeline(Record(2.5 * kT),
                   {{asked + kT, "-CashBag"}, {asked + 2 * kT, "+Skateboard@Place1"}}, asked);
}

TEST_F(PickupTest, ModelsSpinFullTurnsForeverFromTheStart) {
    Load(false);  // before the tutorial too
    auto yaw = [&](const std::string& model) {
        return Quat::Angle(Find(model).localRotation(), Quat::Identity());
    };
    RunSeconds(1.5);
    EXPECT_NEAR(yaw("Pickups/Skateboard/Model"), 180, 5) << "half of a 3 s turn";
    EXPECT_NEAR(yaw("Pickups/CashBag/Model"), 90, 5) << "a quarter of a 6 s turn";
    RunSeconds(6);
    EXPECT_NEAR(yaw("Pickups/Skateboard/Model"), 180, 5) << "two more turns, still going";
    EXPECT_NEAR(yaw("Pickups/CashBag/Model"), 90, 5) << "one more turn, still going";
}

// ---- rewards (as the game manager raises them) ----

struct RewardCase {
    std::string name;
    double rewardAt;    // seconds after the start; the bag shows over [1, 2)
    double nextShowIn;  // seconds after the reward
};
void PrintTo(const RewardCase& c, std::ostream* os) {
    *os << c.name;
}

class PickupRewardTimingTest : public PickupTest,
                               public ::testing::WithParamInterface<RewardCase> {};

TEST_P(PickupRewardTimingTest, TheCycleRestartsFromTheReward) {
    const RewardCase& c = GetParam();
    Load();
    Record(c.rewardAt);
    shared().PickupSpawner.a_ToggleCashBagObject.Raise(false);
    shared().PickupSpawner.a_OnPickup.Raise();
    EXPECT_FALSE(bag().activeSelf());
    const double rewarded = SinceStart();
    ExpectTimeline(Record(c.nextShowIn + 0.5), {{rewarded + c.nextShowIn, "+Skateboard@Place1"}},
                   rewarded);
}

INSTANTIATE_TEST_SUITE_P(Pickups, PickupRewardTimingTest,
                         ::testing::Values(RewardCase{"WhileShown", 1.5, kT},
                                           // The flip makes the next countdown hide nothing.
                                           RewardCase{"AfterTimingOut", 2.5, 2 * kT}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PickupTest, APickupShownOutOfTurnReplacesTheShownOneAndIsHiddenAfterT) {
    Load();
    Record(1.5 * kT);  // the bag is out
    spawner().SpawnRandomPickup();
    EXPECT_FALSE(bag().activeSelf());
    EXPECT_TRUE(board().activeSelf());
    const double asked = SinceStart();
    ExpectTimeline(Record(2.5 * kT),
                   {{asked + kT, "-Skateboard"}, {asked + 2 * kT, "+CashBag@Place2"}}, asked);
}

// ---- looks ----

struct SkinCase {
    std::string name;
    int totalSkins;
    std::vector<std::string> materials;
    std::vector<Color> colors;
    bool isSkateboard;
    bool haveSpriteRend;
    // After each show: the deck's material, the stripe's, the badge's tint.
    std::vector<std::string> deck, stripe;
    std::vector<Color> badge;
};
void PrintTo(const SkinCase& c, std::ostream* os) {
    *os << c.name;
}

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kWhite = Color::White();

class PickupSkinTest : public PickupTest, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(PickupSkinTest, EachShowTakesTheNextLook) {
    const SkinCase& c = GetParam();
    Load(false);
    PickupSkinHandler& skins = *board().GetComponent<PickupSkinHandler>();
    skins.totalSkins = c.totalSkins;
    skins._materials = c.materials;
    skins._color = c.colors;
    skins.isSkateboard = c.isSkateboard;
    skins.haveSpriteRend = c.haveSpriteRend;
    for (size_t show = 0; show < c.deck.size(); ++show) {
        SCOPED_TRACE("show " + std::to_string(show));
        board().SetActive(true);
        EXPECT_EQ(Find("Pickups/Skateboard/Model/Deck").GetComponent<MeshRenderer>()->material,
                  c.deck[show]);
        EXPECT_EQ(Find("Pickups/Skateboard/Model/Stripe").GetComponent<MeshRenderer>()->material,
                  c.stripe[show]);
        EXPECT_EQ(Find("Pickups/Skateboard/Model/Badge").GetComponent<SpriteRenderer>()->color,
                  c.badge[show]);
        board().SetActive(false);
    }
}

// clang-format off
const std::vector<SkinCase>& Skins() {
    static const std::vector<SkinCase> skins = {
        {"TwoLooksInTurn", 2, {"A", "B"}, {kRed, kGreen}, true, true,
         {"A", "B", "A"}, {"A", "B", "A"}, {kRed, kGreen, kRed}},
        // A look missing from a list leaves that renderer as it was.
        {"MoreLooksThanEntries", 3, {"A", "B"}, {kRed}, true, true,
         {"A", "B", "B", "A"}, {"A", "B", "B", "A"}, {kRed, kRed, kRed, kRed}},
        {"NoBoardNoSprite", 2, {"A", "B"}, {kRed, kGreen}, false, false,
         {"A", "B", "A"}, {"Plain", "Plain", "Plain"}, {kWhite, kWhite, kWhite}},
        {"NoLooks", 0, {"A", "B"}, {kRed, kGreen}, true, true,
         {"Plain", "Plain"}, {"Plain", "Plain"}, {kWhite, kWhite}},
    };
    return skins;
}
// clang-format on

INSTANTIATE_TEST_SUITE_P(Pickups, PickupSkinTest, ::testing::ValuesIn(Skins()),
                         [](const auto& info) { return info.param.name; });

// ---- touching a pickup ----

struct TouchCase {
    std::string name;
    std::string pickup;  // under Pickups
    std::string offer;   // the panel it opens, under Canvas
    std::string other;   // the offer it must not open
};
void PrintTo(const TouchCase& c, std::ostream* os) {
    *os << c.name;
}

class PickupTouchTest : public PickupTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(PickupTouchTest, ThePlayerOpensTheOfferAndAHelperDoesNot) {
    const TouchCase& c = GetParam();
    Load(false);
    SceneObject& pickup = Find("Pickups/" + c.pickup);
    pickup.SetActive(true);
    const std::string offer = "Canvas/" + c.offer;

    StepOnto("Helper", pickup);
    EXPECT_FALSE(Active(offer)) << "the tag alone does not count";
    StepOnto("Player", pickup);
    EXPECT_TRUE(Active(offer));
    EXPECT_FALSE(Active("Canvas/" + c.other));

    ASSERT_TRUE(UiPress::ByPath(scene(), offer + "/Close"));
    RunSeconds(0.5);
    EXPECT_FALSE(Active(offer)) << "staying on it does not reopen the offer";
    StepOff("Player");
    StepOnto("Player", pickup);
    EXPECT_TRUE(Active(offer)) << "a new entry does";
}

INSTANTIATE_TEST_SUITE_P(
    Pickups, PickupTouchTest,
    ::testing::Values(TouchCase{"CashBag", "CashBag", "CashPickupPanel", "SkatePickupPanel"},
                      TouchCase{"Skateboard", "Skateboard", "SkatePickupPanel", "CashPickupPanel"}),
    [](const auto& info) { return info.param.name; });

TEST_F(PickupTest, TheCashBagsVideoPaysOnceHidesTheBagAndRestartsTheCycle) {
    Load();
    spawner()._timer = 5;  // long enough to watch a video while the bag is out
    InitAndLoadVideo();
    ASSERT_TRUE(RunUntil([&] { return bag().activeSelf(); }, 6));
    StepOnto("Player", bag());
    ASSERT_TRUE(Active("Canvas/CashPickupPanel"));

    ASSERT_TRUE(UiPress::ByPath(scene(), "Canvas/CashPickupPanel/Watch"));
    ASSERT_TRUE(RunUntil([&] { return !bag().activeSelf(); }, settings.showDurationSeconds + 1));
    const double rewarded = Now();
    EXPECT_EQ(Wallet(), GameManager::kCashBagReward);
    EXPECT_FALSE(Active("Canvas/CashPickupPanel"));
    EXPECT_TRUE(Active("Canvas/RewardSuccessPanel"));
    EXPECT_EQ(spawner()._pickupState, PickupSpawner::PickupState::Spawn);

    ASSERT_TRUE(RunUntil([&] { return board().activeSelf(); }, 6));
    EXPECT_NEAR(Now() - rewarded, 5, kFrameSlack) << "the next pickup, _timer after the reward";
    EXPECT_EQ(PlaceOf(board()), "Place1");
    EXPECT_EQ(Wallet(), GameManager::kCashBagReward) << "paid once";
}

// ---- what scenes and tools bind by name ----

TEST(PickupOps, OperationsAreRegisteredWithTheirArguments) {
    const TypeInfo& type = TypeRegistry::Of<PickupSpawner>();
    const std::vector<std::pair<std::string, ArgKind>> ops = {
        {"SpawnRandomPickup", ArgKind::None},   {"HideSpawnedPickup", ArgKind::None},
        {"ToggleCashbagObject", ArgKind::Bool}, {"ToggleSkateboardObject", ArgKind::Bool},
        {"ChangeState", ArgKind::None},         {"ResetTimer", ArgKind::None},
    };
    for (const auto& [name, arg] : ops) {
        const OpInfo* op = type.FindOp(name);
        ASSERT_NE(op, nullptr) << name;
        EXPECT_EQ(op->arg, arg) << name;
    }
}

TEST_F(PickupTest, ReportsTheShownPickupByNameAndLeavesNoSubscriberWhenTheSceneGoes) {
    Load();
    Record(1.5 * kT);
    const FieldInfo* shown = spawner().Type().FindField("currentPickup");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->write(&spawner()), "#Pickups/CashBag");
    EXPECT_EQ(spawner().Type().FindField("_pickupState")->write(&spawner()), "Hide");

    LoadScene(FlowFixture("gm_next.json"));
    engine().Tick();
    const PickupSpawnerSlots& slots = shared().PickupSpawner;
    EXPECT_EQ(slots.a_ToggleCashBagObject.Count() + slots.a_ToggleSkateboardObject.Count() +
                  slots.a_OnPickup.Count(),
              0u);
}

}  // namespace
}  // namespace sf
