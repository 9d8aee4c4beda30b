// The helper station through the real loop (staff_shop.json): the window
// opened by the player's zone, prices growing with every purchase by cash
// or by video, the three rows' looks and bars, the full states, the
// capacity and speed upgrades reaching the helpers, the saved helpers
// brought back at scene start, and what survives a restart.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/render/ParticleEffect.h"
#include "tests/game/StaffTestSupport.h"

namespace sf {
namespace {

// One frame at 60 frames per second. The comeback test allows two of them, about 0.033 s, around
// each expected time.
constexpr double kFrame = 1.0 / 60.0;

class HelperSpawnerTest : public StaffTest {
  protected:
    // The shop open, the player in the window, a full wallet.
    void OpenWindow(int money = 100000) {
        OpenShop();
        Wallet(money);
        StepOnStation();
        ASSERT_TRUE(WindowOpen());
    }
    // One helper hired for cash and started.
    Helper* HireOne() {
        // Goes through the real purchase, so each call spends the current hire price and raises
        // it: 100 for the first call, 200 for the second. The tick lets the new helper run its
        // Start, after which its capacity and speed can be read. What comes back is the spawner's
        // reference helper, the newest one.
        Press("Hire", "Cash");
        engine().Tick();
        return spawner().helper.Get();
    }
};

TEST_F(HelperSpawnerTest, TheStationZoneOpensTheWindowWithTheFirstPriceAndTheSceneLooks) {
    OpenShop();
    EXPECT_FALSE(WindowOpen());
    StepOnStation();
    ASSERT_TRUE(WindowOpen());
    for (const char* row : {"Hire", "Capacity", "Speed"}) {
        EXPECT_EQ(Price(row), "100") << row;
        // The sprite name is the one the scene file gave the button. Any refresh of the row would
        // replace it, so this shows that opening the window alone does not restyle the rows.
        EXPECT_EQ(Btn(row, "Cash").sprite, "scene")
            << row << ": no hire yet, the scene's looks stay";
        EXPECT_EQ(Btn(row, "Video").interactable, std::string(row) == "Hire") << row;
        EXPECT_EQ(Bars(row), 0) << row;
    }
    StepOff();
    EXPECT_FALSE(WindowOpen());
}

// ---- prices ----

struct PriceCase {
    const char* name;
    const char* row;
    std::string_view priceKey;
};
void PrintTo(const PriceCase& c, std::ostream* os) {
    *os << c.name;
}

class HelperPriceTest : public HelperSpawnerTest,
                        public ::testing::WithParamInterface<PriceCase> {};

TEST_P(HelperPriceTest, TheNthCashPurchaseCostsNTimesTheStep) {
    const PriceCase& c = GetParam();
    OpenWindow();
    // Skipped for the hire row, where an extra hire would move the first price to 200 and no
    // longer match n * kStep.
    if (std::string(c.row) != "Hire") HireOne();  // the upgrade rows open with the first hire
    // Taken after the preparing hire, which plays the same sound, so the difference at the end
    // counts the three purchases alone.
    const int sounds = Requests("Upgrade");
    for (int n = 1; n <= 3; ++n) {
        const int before = wallet().collectedMoney;
        Press(c.row, "Cash");
        // With a step of 100 the three purchases cost 100, 200 and 300. The saved price is already
        // that of the next purchase, so after the second one it reads 300.
        EXPECT_EQ(before - wallet().collectedMoney, n * kStep) << "purchase " << n;
        EXPECT_EQ(store().GetInt("MoneyAmount"), wallet().collectedMoney) << "the wallet is saved";
        EXPECT_EQ(SavedPrice(c.priceKey), (n + 1) * kStep);
        EXPECT_EQ(Price(c.row), std::to_string((n + 1) * kStep));
        engine().Tick();
    }
    EXPECT_EQ(Requests("Upgrade") - sounds, 3);
}

INSTANTIATE_TEST_SUITE_P(Perks, HelperPriceTest,
                         ::testing::Values(PriceCase{"Hire", "Hire", HelperKeys::HelperBuyVal},
                                           PriceCase{"Capacity", "Capacity",
                                                     HelperKeys::CapacityBuyVal},
                                           PriceCase{"Speed", "Speed", HelperKeys::SpeedBuyVal}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelperSpawnerTest, TooLittleCashBuysNothing) {
    OpenWindow();
    HireOne();  // prices 200, 100, 100
    // One below the lowest of the three prices, so each purchase has to be refused, including the
    // two that miss by a single coin.
    Wallet(99);
    const int sounds = Requests("Upgrade");
    const size_t saved = store().List().size();
    // Calls the purchases directly instead of pressing buttons, so the refusal has to come from
    // the spawner's own money check and not from a disabled button.
    spawner().BuyHelper();
    spawner().BuyCapacity();
    spawner().BuySpeed();
    EXPECT_EQ(wallet().collectedMoney, 99);
    EXPECT_EQ(Requests("Upgrade"), sounds);
    EXPECT_EQ(store().List().size(), saved) << "nothing written";
    EXPECT_EQ(helpers().size(), 1u);
    EXPECT_EQ(Price("Capacity"), "100");
}

// ---- hiring ----

TEST_F(HelperSpawnerTest, TheFirstHireUnlocksTheUpgradeRowsAndLaterHiresLeaveThemAlone) {
    OpenWindow();
    EXPECT_FALSE(store().HasKey(StationKey(HelperKeys::Hired)));
    Press("Hire", "Cash");
    // The fallback text tells a key that holds empty text from a key that is absent; GetString
    // with an empty fallback would return the same for both.
    EXPECT_EQ(store().GetString(StationKey(HelperKeys::Hired), "<absent>"), "")
        << "written as empty text";
    EXPECT_EQ(Hired(), 1);
    EXPECT_TRUE(Buyable("Hire"));
    EXPECT_EQ(Bars("Hire"), 1);
    EXPECT_TRUE(Buyable("Capacity"));
    EXPECT_TRUE(Buyable("Speed"));
    EXPECT_EQ(Bars("Capacity"), 0) << "the template's capacity is its starting capacity";
    EXPECT_EQ(Bars("Speed"), 0);

    // The helper: at the spawn point, facing its way, tagged "Helper", the
    // station's reference helper, with the spawn point's burst.
    ASSERT_EQ(helpers().size(), 1u);
    Helper* first = helpers()[0];
    EXPECT_EQ(spawner().helper.Get(), first);
    EXPECT_TRUE(first->helperSpawner == &spawner());
    EXPECT_TRUE(first->gameObject()->CompareTag("Helper"));
    EXPECT_TRUE(Vec3::Approx(first->transform()->position(), Obj("SpawnPoint")->position()));
    // Folds the difference into -180 to 180 before comparing, so a yaw reported as -180 counts the
    // same as 180: -180 - 180 = -360, which leaves 0.
    EXPECT_NEAR(std::abs(std::remainder(first->transform()->eulerAngles().y - 180.0f, 360.0f)), 0,
                0.5);
    EXPECT_TRUE(Obj("SpawnPoint/Burst")->GetComponent<ParticleEffect>()->isPlaying());

    // Marks only a refresh could undo.
    Btn("Capacity", "Cash").sprite = "untouched";
    Btn("Speed", "Video").interactable = false;
    engine().Tick();
    Press("Hire", "Cash");
    EXPECT_EQ(Hired(), 2);
    EXPECT_EQ(Bars("Hire"), 2);
    EXPECT_EQ(Btn("Capacity", "Cash").sprite, "untouched");
    EXPECT_FALSE(Btn("Speed", "Video").interactable);
    EXPECT_NE(spawner().helper.Get(), first) << "the newest helper is the reference";
}

TEST_F(HelperSpawnerTest, TheHireThatReachesMaxHelperTurnsTheRowFullAtOnce) {
    OpenWindow();
    // The limit here is three helpers, so the first two hires must leave the row buyable. The
    // third is checked without a tick, because the row has to turn full within the press itself.
    for (int n = 1; n <= 2; ++n) {
        Press("Hire", "Cash");
        EXPECT_TRUE(Buyable("Hire")) << n << " of 3";
    }
    Press("Hire", "Cash");
    EXPECT_TRUE(Full("Hire"));
    EXPECT_EQ(Bars("Hire"), 3);
    const int money = wallet().collectedMoney;
    spawner().BuyHelper();  // bound by name, past the hidden button
    EXPECT_EQ(wallet().collectedMoney, money);
    EXPECT_EQ(Hired(), 3);
    EXPECT_EQ(helpers().size(), 3u);
}

// Bad scene data must not take the player's money for a helper that
// never comes.
struct MissingCase {
    const char* name;
    bool noTemplate;
    bool noSpawnPoint;
};
void PrintTo(const MissingCase& c, std::ostream* os) {
    *os << c.name;
}

class HelperSpawnerMissingTest : public HelperSpawnerTest,
                                 public ::testing::WithParamInterface<MissingCase> {};

TEST_P(HelperSpawnerMissingTest, RefusesTheHireBeforeAnyPaymentOrVideo) {
    const MissingCase& c = GetParam();
    LoadShop();
    // Removed after the load but before the first tick, so the spawner never runs a frame with the
    // data in place.
    if (c.noTemplate) spawner().helperPrefab = nullptr;
    if (c.noSpawnPoint) spawner().helperSpawnPoint = nullptr;
    engine().Tick();
    Wallet(1000);
    StepOnStation();
    // The baseline for the "logged once" check: two cash attempts and one video attempt follow,
    // and together they may add a single line.
    const size_t errors = ErrorLines().size();
    spawner().BuyHelper();
    spawner().BuyHelper();
    spawner().BuyHelperOnVideo();
    // Leaves time for a late effect, such as a video answer or a helper that appears after the
    // call, before everything is compared with the untouched state.
    engine().RunFor(0.5);
    EXPECT_EQ(wallet().collectedMoney, 1000);
    EXPECT_EQ(Requests("Upgrade"), 0);
    EXPECT_EQ(Hired(), 0);
    EXPECT_TRUE(helpers().empty());
    EXPECT_EQ(Obj("AdMediationManager/NoInternetPanel"), nullptr)
        << "no video was asked for (the gate would say offline)";
    EXPECT_EQ(ErrorLines().size(), errors + 1) << "logged once";
}

INSTANTIATE_TEST_SUITE_P(Data, HelperSpawnerMissingTest,
                         ::testing::Values(MissingCase{"NoTemplate", true, false},
                                           MissingCase{"NoSpawnPoint", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- capacity ----

struct CapacityCase {
    const char* name;
    int increase;
    std::vector<int> capacities;  // after each purchase
    int fullAfter;                // the purchase that marks it full (0: none)
    std::vector<int> bars;        // 5 bars: a value beyond lights them all
};
void PrintTo(const CapacityCase& c, std::ostream* os) {
    *os << c.name;
}

class HelperCapacityTest : public HelperSpawnerTest,
                           public ::testing::WithParamInterface<CapacityCase> {};

TEST_P(HelperCapacityTest, OnlyAPurchaseMadeAtExactlyEightMarksTheCapacityFull) {
    const CapacityCase& c = GetParam();
    OpenWindow();
    // Changed before the first purchase, so all capacities of the case follow from it. From the
    // template's 4, steps of 2 give 6, 8, 10 and the third purchase is made at 8. Steps of 3 give
    // 7, 10, 13, 16, which skip 8, so that row never turns full.
    spawner().increaseCapacityVal = c.increase;
    Helper* helper = HireOne();
    ASSERT_EQ(Stack(helper).maxItemPlayerCarry, 4);
    for (size_t i = 0; i < c.capacities.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        Press("Capacity", "Cash");
        EXPECT_EQ(Stack(helper).maxItemPlayerCarry, c.capacities[i])
            << "purchase " << n << ": it still applies";
        // The fallback of -1 is no possible capacity, so a value that was never saved cannot pass
        // for a saved one.
        EXPECT_EQ(store().GetInt(HelperKeys::CapacityVal(1), -1), c.capacities[i]);
        const bool full = c.fullAfter && n >= c.fullAfter;
        EXPECT_EQ(store().GetString(StationKey(HelperKeys::CapacityFull), "<absent>"),
                  full ? "True" : "<absent>")
            << "purchase " << n;
        EXPECT_EQ(Shown("Capacity/FullText"), full);
        EXPECT_EQ(spawner().helperCapacityBtn->interactable, !full);
        EXPECT_EQ(Full("Capacity"), full);
        // The lit bars are the capacity above the starting 4, held at the row's five: 6 lights
        // two, 8 lights four, and 10 would be six but lights five.
        EXPECT_EQ(Bars("Capacity"), c.bars[i]) << "purchase " << n;
        if (full) break;  // the cash button is gone
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, HelperCapacityTest,
    ::testing::Values(CapacityCase{"ByTwoThroughEight", 2, {6, 8, 10}, 3, {2, 4, 5}},
                      CapacityCase{"ByThreeOverEight", 3, {7, 10, 13, 16}, 0, {3, 5, 5, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelperSpawnerTest, AnUpgradeReachesTheHelpersListeningAndLaterOnesReadItWhenTheyStart) {
    OpenWindow();
    Helper* a = HireOne();
    Helper* b = HireOne();
    // A disabled helper does not hear the purchases below, so it keeps the template's 4 and 2
    // while the other one goes to 6 and 3.
    b->SetEnabled(false);
    Press("Capacity", "Cash");
    Press("Speed", "Cash");
    EXPECT_EQ(Stack(a).maxItemPlayerCarry, 6);
    EXPECT_FLOAT_EQ(a->agent->speed, 3);
    EXPECT_EQ(Stack(b).maxItemPlayerCarry, 4) << "disabled while it was bought";
    EXPECT_FLOAT_EQ(b->agent->speed, 2);
    // Hired after both purchases, so no event reaches it; it gets 6 and 3 from the saved values
    // when it starts.
    Helper* c = HireOne();
    EXPECT_EQ(Stack(c).maxItemPlayerCarry, 6);
    EXPECT_FLOAT_EQ(c->agent->speed, 3);
}

// Heard before its Start, the upgrade builds on the saved value, not on the
// template's.
TEST_F(HelperSpawnerTest, AnUpgradeInTheFrameOfAHireBuildsOnTheSavedValues) {
    OpenWindow();
    HireOne();
    Press("Capacity", "Cash");
    Press("Speed", "Cash");
    // No tick separates this hire from the two upgrades after it, so the new helper hears them
    // before its Start. The saved values are 6 and 3 by now and must become 8 and 4; counted from
    // the template they would end at 6 and 3.
    Press("Hire", "Cash");
    Press("Capacity", "Cash");
    Press("Speed", "Cash");
    engine().Tick();
    for (Helper* h : helpers()) {
        EXPECT_EQ(Stack(h).maxItemPlayerCarry, 8);
        EXPECT_FLOAT_EQ(h->agent->speed, 4);
    }
    // The saved value matters as much as the helpers' own: if the unstarted helper counted from
    // the template and saved that, 6 would stand here.
    EXPECT_EQ(store().GetInt(HelperKeys::CapacityVal(1), -1), 8);
}

// ---- speed ----

TEST_F(HelperSpawnerTest, SpeedFromTwoByOneStopsAtFourThenTurnsFullAtLevelSix) {
    struct Step {
        int level;
        float speed;
        int bars;
        bool full;
    };
    // The level starts at 2 and rises with each purchase, while the speed stops at 4. The third
    // purchase therefore raises level and bars but not the speed. The bars are the level minus 2,
    // so level 6 lights four and turns the row full.
    const std::vector<Step> steps{
        {3, 3, 1, false}, {4, 4, 2, false}, {5, 4, 3, false}, {6, 4, 4, true}};
    OpenWindow();
    Helper* helper = HireOne();
    ASSERT_FLOAT_EQ(helper->agent->speed, 2);
    for (size_t i = 0; i < steps.size(); ++i) {
        Press("Speed", "Cash");
        const Step& s = steps[i];
        EXPECT_EQ(SpeedLevel(), s.level) << "purchase " << i + 1;
        EXPECT_FLOAT_EQ(helper->agent->speed, s.speed) << "purchase " << i + 1;
        EXPECT_EQ(Bars("Speed"), s.bars) << "purchase " << i + 1;
        EXPECT_EQ(Full("Speed"), s.full) << "purchase " << i + 1;
        EXPECT_EQ(Shown("Speed/FullText"), s.full);
        EXPECT_EQ(spawner().helperSpeedBtn->interactable, !s.full);
    }
    EXPECT_EQ(store().GetString(StationKey(HelperKeys::SpeedFull), "<absent>"), "True");
    EXPECT_FLOAT_EQ(store().GetFloat(HelperKeys::SpeedVal(1), -1), 4);
    // Four purchases took the price from 100 to 500, including the two that no longer made the
    // helper faster.
    EXPECT_EQ(SavedPrice(HelperKeys::SpeedBuyVal), 5 * kStep);
}

// ---- video ----

struct VideoCase {
    const char* name;
    const char* row;
    std::string_view priceKey;
    int effect;  // helpers, their capacity or the speed level once rewarded
};
void PrintTo(const VideoCase& c, std::ostream* os) {
    *os << c.name;
}

class HelperVideoTest : public HelperSpawnerTest {
  protected:
    // The ads are installed before the shop opens, and the video is loaded last, so each test
    // begins with a video ready, one helper hired and 900 of the 1000 left.
    void SetUp() override {
        InstallAds();
        OpenWindow(1000);
        HireOne();  // the video buttons open with the first hire
        LoadVideo();
    }
    int Effect(const std::string& row) {
        if (row == "Hire") return static_cast<int>(helpers().size());
        // Reads the reference helper, the newest one, which has started by the time SetUp ends.
        if (row == "Capacity") return Stack(spawner().helper.Get()).maxItemPlayerCarry;
        return SpeedLevel();
    }
};

class HelperVideoPerkTest : public HelperVideoTest,
                            public ::testing::WithParamInterface<VideoCase> {};

TEST_P(HelperVideoPerkTest, AVideoPurchaseCostsNothingAndRaisesThePrice) {
    const VideoCase& c = GetParam();
    const int money = wallet().collectedMoney;
    const int sounds = Requests("Upgrade");
    const std::string row = c.row;
    Press(row, "Video");
    WatchVideo();
    EXPECT_EQ(wallet().collectedMoney, money);
    EXPECT_EQ(Requests("Upgrade") - sounds, 1);
    // The hire row was raised to 200 by the cash hire in SetUp and the video lifts it to 300. The
    // upgrade rows are still at 100 and go to 200.
    const int price = row == "Hire" ? 2 * kStep + kStep : 2 * kStep;  // the cash hire came first
    EXPECT_EQ(SavedPrice(c.priceKey), price);
    EXPECT_EQ(Price(row), std::to_string(price));
    EXPECT_EQ(Effect(row), c.effect) << "the purchase applies";
    // The next cash purchase pays the raised price.
    engine().Tick();
    Press(row, "Cash");
    // Measured from the balance before the video, so the single difference shows both that the
    // video took nothing and that the cash purchase paid the raised price.
    EXPECT_EQ(money - wallet().collectedMoney, price);
}

// The effects count from the state SetUp leaves: one helper becomes two, capacity 4 becomes 6, and
// speed level 2 becomes 3.
INSTANTIATE_TEST_SUITE_P(Perks, HelperVideoPerkTest,
                         ::testing::Values(VideoCase{"Hire", "Hire", HelperKeys::HelperBuyVal, 2},
                                           VideoCase{"Capacity", "Capacity",
                                                     HelperKeys::CapacityBuyVal, 6},
                                           VideoCase{"Speed", "Speed", HelperKeys::SpeedBuyVal, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelperVideoTest, AHireRewardedAfterTheLastPlaceWasTakenDoesNothing) {
    // Asked for while only one of three places is taken, so the request itself is accepted and the
    // limit has to be checked again when the reward arrives. Three cash hires put the price at
    // 400; a fourth counted purchase would make it 500.
    Press("Hire", "Video");
    Press("Hire", "Cash");
    Press("Hire", "Cash");  // the third and last, while the video plays
    WatchVideo();
    EXPECT_EQ(Hired(), 3);
    EXPECT_EQ(helpers().size(), 3u);
    EXPECT_EQ(SavedPrice(HelperKeys::HelperBuyVal), 4 * kStep);
}

TEST_F(HelperVideoTest, ARewardArrivingAfterTheStationIsGoneChangesNothing) {
    Press("Capacity", "Video");
    // Destroyed between the request and the reward, so the reward finds its station gone. The
    // values of -1 below are the fallbacks for keys that were never written.
    Component::Destroy(Ui(""));
    WatchVideo();
    EXPECT_EQ(store().GetInt(HelperKeys::CapacityVal(1), -1), -1);
    EXPECT_EQ(Stack(helpers()[0]).maxItemPlayerCarry, 4);
    EXPECT_EQ(SavedPrice(HelperKeys::CapacityBuyVal), -1);
}

// ---- saved helpers ----

struct ComebackCase {
    const char* name;
    // The station's own mark that it has hired. Without it nobody comes back, even when the shop
    // has a saved count, as in the last case.
    bool hiredFlag;
    int saved;
    std::vector<int> delays;
    std::vector<double> times;
    int errors;
};
void PrintTo(const ComebackCase& c, std::ostream* os) {
    *os << c.name;
}

class HelperComebackTest : public HelperSpawnerTest,
                           public ::testing::WithParamInterface<ComebackCase> {};

TEST_P(HelperComebackTest, SavedHelpersComeBackAfterTheirDelays) {
    const ComebackCase& c = GetParam();
    // The flag and the count have to be in the store before the shop loads, since the comeback is
    // decided from them at scene start.
    if (c.hiredFlag) store().SetString(StationKey(HelperKeys::Hired), "");
    prefs().SetNumberOfHelpers(kShop, c.saved);
    LoadShop();
    // Replaced after the load and before the zone's first tick, so its Start already works with
    // the delays of the case.
    zone()._delay = c.delays;
    engine().Tick();  // the zone's Start
    const double start = world().time.time;
    std::vector<double> times;
    // Runs well past the longest delay of 3 s, so a helper too many would still be recorded and
    // fail the count. Each new helper gets one entry, including several that appear in the same
    // frame.
    while (world().time.time - start < 6) {
        engine().Tick();
        while (times.size() < helpers().size()) times.push_back(world().time.time - start);
    }
    ASSERT_EQ(times.size(), c.times.size());
    for (size_t i = 0; i < times.size(); ++i)
        EXPECT_NEAR(times[i], c.times[i], 2 * kFrame) << "helper " << i;
    int complaints = 0;
    for (const std::string& line : ErrorLines())
        complaints += line.find("_delay has") != std::string::npos;
    EXPECT_EQ(complaints, c.errors);
    // Brought back, not hired: no sound, no burst, no price or count change.
    EXPECT_EQ(Hired(), c.saved);
    EXPECT_EQ(SavedPrice(HelperKeys::HelperBuyVal), -1);
    EXPECT_EQ(Requests("Upgrade"), 0);
    EXPECT_FALSE(Obj("SpawnPoint/Burst")->GetComponent<ParticleEffect>()->isPlaying());
    if (!times.empty()) {
        EXPECT_TRUE(spawner().helper == helpers().back()) << "the last one made is the reference";
        for (Helper* h : helpers()) EXPECT_TRUE(h->helperSpawner == &spawner());
    }
}

// Each delay counts from the start and not from the helper before: 1, 2, 3 brings them at 1, 2 and
// 3 s. When the list is too short the last delay serves the rest, so a single 1 brings all three
// at 1 s, and an empty list brings them at once. Both log one complaint in total.
INSTANTIATE_TEST_SUITE_P(
    Saved, HelperComebackTest,
    ::testing::Values(ComebackCase{"ThreeOneSecondApart", true, 3, {1, 2, 3, 4}, {1, 2, 3}, 0},
                      ComebackCase{"FewerDelaysThanHelpers", true, 3, {1}, {1, 1, 1}, 1},
                      ComebackCase{"NoDelaysAtAll", true, 2, {}, {0, 0}, 1},
                      ComebackCase{"NeverHiredHere", false, 2, {1, 2, 3, 4}, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelperSpawnerTest, PricesAndLevelsSurviveARestartAndStayWithTheirShopAndStation) {
    OpenWindow();
    HireOne();
    HireOne();
    Press("Capacity", "Cash");
    Press("Speed", "Cash");

    Restart();
    StepOnStation();  // before the helpers are back
    EXPECT_TRUE(helpers().empty());
    EXPECT_EQ(Price("Hire"), "300");
    EXPECT_EQ(Price("Capacity"), "200");
    EXPECT_EQ(Price("Speed"), "200");
    // The bars come from saved values alone, as no helper exists yet: two hires, capacity 6 - 4 =
    // 2 and speed level 3 - 2 = 1.
    EXPECT_EQ(Bars("Hire"), 2);
    EXPECT_EQ(Bars("Capacity"), 2);
    EXPECT_EQ(Bars("Speed"), 1);
    EXPECT_TRUE(Buyable("Capacity"));
    engine().RunFor(2.1);
    ASSERT_EQ(helpers().size(), 2u);
    for (Helper* h : helpers()) {
        EXPECT_EQ(Stack(h).maxItemPlayerCarry, 6);
        EXPECT_FLOAT_EQ(h->agent->speed, 3);
    }

    // Another shop: its own count and speed level; the station's prices and
    // the helpers' values go with the station.
    Restart("DonutShop");
    StepOnStation();
    // Longer than the 2.1 s in which the first shop got both helpers back, so an empty shop here
    // does not just mean they are late.
    engine().RunFor(3);
    EXPECT_TRUE(helpers().empty());
    EXPECT_EQ(Bars("Hire"), 0);
    EXPECT_EQ(Bars("Speed"), 0);
    EXPECT_EQ(Price("Hire"), "300");
    EXPECT_EQ(Hired(), 2);
    EXPECT_EQ(Hired("DonutShop"), 0);

    // Another station in the first shop: prices of its own, nobody to bring back.
    RestartGame();
    LoadShop();
    // Set before the first tick, so the station reads its prices and its hired mark under number
    // 2, where nothing has been saved.
    spawner().srNo = 2;
    engine().Tick();
    StepOnStation();
    engine().RunFor(3);
    EXPECT_TRUE(helpers().empty());
    for (const char* row : {"Hire", "Capacity", "Speed"}) EXPECT_EQ(Price(row), "100") << row;
}

// The window may open before the saved helpers are back: the rows and the
// purchases use the saved values, and nothing bought then is lost.
TEST_F(HelperSpawnerTest, TheWindowOpenedBeforeTheHelpersAreBackUsesTheSavedValues) {
    store().SetString(StationKey(HelperKeys::Hired), "");
    prefs().SetNumberOfHelpers(kShop, 2);
    store().SetInt(HelperKeys::CapacityVal(1), 8);
    store().SetFloat(HelperKeys::SpeedVal(1), 3);
    // Speed is kept twice: the level by shop, which drives the bars, and the value by station,
    // which the helpers take on. Both are set so that they agree, as after a real purchase.
    prefs().SetHelperSpeed(kShop, 3);
    OpenWindow();
    ASSERT_TRUE(helpers().empty());
    EXPECT_EQ(Bars("Capacity"), 4);
    EXPECT_EQ(Bars("Speed"), 1);

    // No helper is there to hear this purchase, so it must work on the saved 8: the row turns full
    // and 10 is stored, which the helpers pick up when they come back.
    Press("Capacity", "Cash");  // at exactly 8
    EXPECT_TRUE(Full("Capacity"));
    EXPECT_EQ(Bars("Capacity"), 5);
    Press("Speed", "Cash");
    EXPECT_EQ(SpeedLevel(), 4);
    EXPECT_EQ(Bars("Speed"), 2);

    engine().RunFor(2.1);
    ASSERT_EQ(helpers().size(), 2u);
    for (Helper* h : helpers()) {
        EXPECT_EQ(Stack(h).maxItemPlayerCarry, 10);
        EXPECT_FLOAT_EQ(h->agent->speed, 4);
    }
}

}  // namespace
}  // namespace sf
