// The bot at the first shop's drive-thru, in process on the real scene: a
// returning player (tutorial done) whose first parking place is bought, or
// not yet. The bot serves a parked car through the hatch, buys a parking
// slot when it is the cheapest purchase the wallet pays, and hires the
// drive-thru helper through the staff window's four videos (and, without
// videos to show, tries once and carries on). Then the built binary's
// report counts what the drive-thru brought.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/bot/Bot.h"
#include "app/bot/BotPlanner.h"
#include "app/bot/BotWorld.h"
#include "drivethru/AICar.h"
#include "drivethru/Helper_DriveThru.h"
#include "platform/engine/Engine.h"
#include "platform/engine/World.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/UiPress.h"
#include "progression/BuyPoint.h"
#include "progression/BuyPointKeys.h"
#include "state/CoinsManager.h"
#include "state/MoneyStackManager.h"
#include "tests/app/AppTestSupport.h"

namespace sf::app {
namespace {

using ::testing::HasSubstr;

constexpr const char* kShop = "CandyShop-Gameplay";
constexpr const char* kSlot1 = "CandyParkingSlot1";
constexpr int kSlot1Serial = 13;
constexpr const char* kVideoCount = "DeliveryGuyCandyShop-Gameplay";

struct Returning {
    bool slotBought = true;
    AdsMode ads = AdsMode::Fill;
};

class BotDriveThru : public ::testing::Test {
  public:
    void Open(Returning r = {}) {
        // From the launch, so the splash starts the ad services; the saved
        // scene follows it.
        SessionOptions o;
        o.dataDir = (dir_.path() / "data").string();
        o.seed = 7;
        o.services.adsMode = r.ads;
        o.services.showDurationSeconds = 0;  // as in a headless run: nobody watches
        o.storeOpened = [r](PrefStore& store) {
            store.SetInt("IsFirstSession", 1);
            store.SetString("CurrentScene", "CandyShop-Gameplay");
            store.SetString("IsTutorialComplete", "true");
            store.SetString("IsCustomerStartingPhase", "true");
            store.SetString("IsFirstPurchaseComplete", "true");
            store.SetInt("TutorialIndex", 8);
            if (r.slotBought) store.SetString("CandyParkingSlot113Unlocked", "True");
        };
        session_ = std::make_unique<GameSession>(o);
        for (int frame = 0; frame < 60 * 20 && engine().Scenes().ActiveSceneName() != kShop;
             ++frame)
            engine().Tick();
        ASSERT_EQ(engine().Scenes().ActiveSceneName(), kShop);
        Tick(1.0);
    }

    Engine& engine() { return session_->engine(); }
    Scene& scene() { return engine().ActiveScene(); }
    PrefStore& store() { return session_->store(); }
    double Now() { return engine().world().time.unscaledTime; }
    void Tick(double seconds) {
        const double until = Now() + seconds;
        while (Now() < until - 1e-9) engine().Tick();
    }
    // The headless runner's loop, until `done` or `seconds` ran out; true when done.
    bool Play(Driver& driver, double seconds, const std::function<bool()>& done = nullptr) {
        const double until = Now() + seconds;
        long frames = 0;
        bool finished = false;
        while (!finished && Now() < until - 1e-9) {
            DriverContext c{engine(), store(), session_->services(), Now(), frames++};
            driver.Step(c);
            engine().Tick();
            NotePaidCars();
            finished = done && done();
        }
        driver.Stop();
        return finished;
    }
    Bot MakeBot() {
        return Bot([this](const std::string& line) { lines_.push_back(line); });
    }
    int Said(const std::string& what) const {
        int n = 0;
        for (const std::string& l : lines_) n += l.find(what) != std::string::npos ? 1 : 0;
        return n;
    }
    std::string Log() const {
        std::string all;
        for (const std::string& l : lines_) all += l + "\n";
        return all;
    }
    void NotePaidCars() {
        for (AICar* car : scene().FindObjectsOfType<AICar>())
            if (car->giveMoney && std::find(paid_.begin(), paid_.end(), car) == paid_.end())
                paid_.push_back(car);
    }
    CoinsManager* wallet() { return scene().FindObjectOfType<CoinsManager>(); }
    // The first buy point of the chain still shown.
    BuyPoint* NextBuyPoint() {
        const BotWorld w = BotWorld::Observe(scene());
        const BuyPointView* next = w.CheapestBuyPoint();
        return next ? dynamic_cast<BuyPoint*>(next->point) : nullptr;
    }

  protected:
    test::TempDir dir_;
    std::unique_ptr<GameSession> session_;
    std::vector<std::string> lines_;
    std::vector<AICar*> paid_;  // compared only, never dereferenced after the frame
};

// No helper is hired, so only the player can have handed the products over.
TEST_F(BotDriveThru, ServesAParkedCarThroughTheHatchAndItPays) {
    ASSERT_NO_FATAL_FAILURE(Open());
    Bot bot = MakeBot();
    bot.planner().Remove(BotGoal::HireDriveThru);
    ASSERT_TRUE(Play(bot, 240, [&] { return !paid_.empty(); })) << Log();
    EXPECT_GE(Said("] serve car Car"), 1) << Log();
    EXPECT_EQ(Said("gave up: serve car"), 0) << Log();
    EXPECT_TRUE(scene().FindObjectsOfType<Helper_DriveThru>().empty());
    // Twelve notes fly onto the drive-thru stack.
    const MoneyStackManager* stack =
        scene().FindObject("DriveThru/DriveThruCashStack")->GetComponent<MoneyStackManager>();
    Tick(3);
    EXPECT_GE(NotesOn(*stack), AICar::kNotesPerPayment);
}

struct BuyCase {
    const char* name;
    int wallet;
    int nextBuyPointPrice;  // the chain's next buy point, set by hand
    BotGoal goal;           // of the first decision
    std::string says;
};
void PrintTo(const BuyCase& c, std::ostream* os) {
    *os << c.name;
}

class BotParkingChoice : public BotDriveThru, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(BotParkingChoice, TheCheapestPurchaseTheWalletPaysComesFirst) {
    const BuyCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Open({.slotBought = false}));
    wallet()->collectedMoney = c.wallet;
    BuyPoint* next = NextBuyPoint();
    ASSERT_NE(next, nullptr);
    next->purchaseAmount = c.nextBuyPointPrice;
    BotPlanner planner;
    const BotDecision d = planner.Decide(BotWorld::Observe(scene()), Now());
    EXPECT_EQ(GoalName(d.goal), GoalName(c.goal)) << d.text;
    EXPECT_THAT(d.text, HasSubstr(c.says));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BotParkingChoice,
    ::testing::Values(BuyCase{"CheaperBuyPointFirst", 300, 50, BotGoal::Buy, "for 50 (wallet 300)"},
                      BuyCase{"ParkingSlotWhenCheapest", 300, 400, BotGoal::BuyParkingSlot,
                              "buy BuyPoint13 ParkingSlot1 for 300 (wallet 300)"},
                      BuyCase{"ParkingSlotBeforeAnEqualBuyPoint", 300, 300, BotGoal::BuyParkingSlot,
                              "buy BuyPoint13 ParkingSlot1"},
                      BuyCase{"NeitherWhenTheWalletIsShort", 290, 400, BotGoal::TakeBundle,
                              "take the money bundle"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BotDriveThru, PaysTheParkingSlotByStandingOnItAndItsCarsCome) {
    ASSERT_NO_FATAL_FAILURE(Open({.slotBought = false}));
    wallet()->collectedMoney = 300;
    NextBuyPoint()->purchaseAmount = 600;  // out of reach: the slot is the one purchase
    Bot bot = MakeBot();
    ASSERT_TRUE(Play(bot, 30, [&] {
        return BuyPointKeys::IsUnlocked(store(), kSlot1, kSlot1Serial);
    })) << Log();
    // The launch's free-cash video may add 100 first; the slot takes 300.
    EXPECT_EQ(wallet()->collectedMoney, 100 * Said("] free cash received"));
    EXPECT_EQ(Said("] buy BuyPoint13 ParkingSlot1 for 300"), 1) << Log();
    Tick(15);
    EXPECT_FALSE(scene().FindObjectsOfType<AICar>().empty()) << "the slot's first car drives in";
}

TEST_F(BotDriveThru, HiresTheDriveThruHelperWithFourVideosOnTheStaffPad) {
    ASSERT_NO_FATAL_FAILURE(Open());
    Bot bot = MakeBot();
    ASSERT_TRUE(Play(bot, 240, [&] { return store().GetInt(kVideoCount) >= 4; })) << Log();
    for (int video = 1; video <= 4; ++video)
        EXPECT_EQ(Said("] watch drive-thru staff video " + std::to_string(video) + " of 4"), 1)
            << Log();
    EXPECT_EQ(Said("hire the drive-thru helper at Zone (0 of 4 videos watched)"), 1)
        << "one visit for the four";
    Play(bot, 60);
    EXPECT_EQ(store().GetInt(kVideoCount), 4);
    EXPECT_EQ(Said("] drive-thru staff video received"), 4) << Log();
    EXPECT_EQ(scene().FindObjectsOfType<Helper_DriveThru>().size(), 1u);
    EXPECT_EQ(Said("] hire the drive-thru helper"), 1) << "never back once hired";
}

TEST_F(BotDriveThru, WithoutVideosTriesOnceAndServesTheCarsItself) {
    ASSERT_NO_FATAL_FAILURE(Open({.ads = AdsMode::NoFill}));
    Bot bot = MakeBot();
    ASSERT_TRUE(Play(bot, 240, [&] { return !paid_.empty(); })) << Log();
    Play(bot, 60);
    EXPECT_EQ(store().GetInt(kVideoCount), 0);
    EXPECT_EQ(Said("] watch drive-thru staff video 1 of 4"), 1)
        << "not again before the bot's patience ran out\n"
        << Log();
    EXPECT_EQ(Said("no drive-thru staff video this time"), 1);
    EXPECT_GE(Said("] serve car Car"), 1);
}

// ---- the report of the built binary ----

TEST(BotDriveThruReport, CountsTheCarsServedTheDriveThruIncomeAndTheHire) {
    test::TempDir dir;
    const test::Outcome o =
        // Seed 14 hires the drive-thru helper early (about 357 s in).
        test::RunShopfloor({"run", "--headless", "--bot", "--seed", "14", "--seconds", "420",
                            "--data-dir", dir / "data", "--report", dir / "r.json"});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    const test::Json r = test::ReadJson(dir / "r.json");
    double slotBought = -1;
    for (const test::Json& u : r["unlocks"])
        if (u["key"] == std::string(kSlot1) + std::to_string(kSlot1Serial))
            slotBought = u["time"].get<double>();
    ASSERT_GT(slotBought, 0) << "the bot buys the first parking slot";
    const double hired = r["driveThruHelperHired"].get<double>();
    EXPECT_GT(hired, slotBought) << "the staff pad comes with the slot";
    EXPECT_EQ(r["driveThruVideos"], 4);
    const int cars = r["carsServed"].get<int>();
    EXPECT_GE(cars, 2);
    // Each paid car lays twelve notes of 5; what was collected of them is
    // the income, and never more than the cars paid.
    const int notes = r["driveThruNotesCollected"].get<int>();
    EXPECT_EQ(r["driveThruIncome"].get<int>(), 5 * notes);
    EXPECT_LE(notes, AICar::kNotesPerPayment * cars);
    EXPECT_GT(notes, 0);
    EXPECT_LE(notes, r["cashNotesCollected"].get<int>());
    EXPECT_LT(r["driveThruIncome"].get<long long>(), r["earned"].get<long long>());
    EXPECT_THAT(o.err, HasSubstr(std::to_string(cars) + " cars served"));
}

// Left out, the drive-thru goals leave the drive-thru alone: no slot is
// bought, so no car ever comes, and the shop's own buying goes on.
TEST(BotDriveThruReport, SkippedGoalsLeaveTheDriveThruUnbought) {
    test::TempDir dir;
    const test::Outcome o =
        test::RunShopfloor({"run", "--headless", "--bot", "--seconds", "300", "--data-dir",
                            dir / "data", "--report", dir / "r.json", "--bot-skip", "serve-car",
                            "--bot-skip", "buy-parking-slot", "--bot-skip", "hire-drive-thru"});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    const test::Json r = test::ReadJson(dir / "r.json");
    for (const test::Json& u : r["unlocks"])
        EXPECT_EQ(u["key"].get<std::string>().find("ParkingSlot"), std::string::npos) << u;
    EXPECT_GE(r["unlocks"].size(), 4u);
    EXPECT_EQ(r["carsServed"], 0);
    EXPECT_EQ(r["driveThruIncome"], 0);
    EXPECT_TRUE(r["driveThruHelperHired"].is_null());
}

}  // namespace
}  // namespace sf::app
