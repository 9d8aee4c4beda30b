// The bot across the chain of shops: when it leaves a shop by its way on
// (the fixture shop under the first shop's name, with a pad to the road),
// where it drives on the road, how it keeps to shown controls and lets go
// on a road that ends short of the shop (a short fixture road), and the
// built binary going from a completed first shop over the road into the
// second and playing there.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/bot/Bot.h"
#include "app/bot/BotPlanner.h"
#include "app/bot/BotWorld.h"
#include "app/bot/RoadDriver.h"
#include "customers/BillingDesk.h"
#include "customers/Customer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/HoldButton.h"
#include "platform/ui/UiPress.h"
#include "state/CoinsManager.h"
#include "tests/app/AppTestSupport.h"
#include "truck/TruckController.h"

namespace sf::app {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const std::vector<std::string> kBuilt = {"Splash", "LibraryGameplay", "CandyShop-Gameplay",
                                         "ChocoShop", "Road"};

// A game session on a fixture scene, stepped like the headless runner.
class FixtureGame : public ::testing::Test {
  public:
    explicit FixtureGame(const char* fixture) : session_(Options(dir_, fixture)) {}

    static SessionOptions Options(const test::TempDir& dir, const char* fixture) {
        SessionOptions o;
        o.scene = test::FixturePath(fixture);
        o.dataDir = (dir.path() / "data").string();
        o.seed = 3;
        return o;
    }

    Engine& engine() { return session_.engine(); }
    World& world() { return engine().world(); }
    Scene& scene() { return engine().ActiveScene(); }
    double Now() { return world().time.unscaledTime; }
    SceneObject* Find(const char* path) { return UiPress::FindByPath(scene(), path); }

    void Tick(double seconds) {
        const double until = Now() + seconds;
        while (Now() < until - 1e-9) engine().Tick();
    }
    // The driver steps, then the frame runs; `everyFrame` checks after each.
    void Play(Driver& driver, double seconds, const std::function<void()>& everyFrame = {}) {
        const double until = Now() + seconds;
        long frames = 0;
        while (Now() < until - 1e-9) {
            DriverContext c{engine(), session_.store(), session_.services(), Now(), frames++};
            driver.Step(c);
            engine().Tick();
            if (everyFrame) everyFrame();
        }
        driver.Stop();
    }

  protected:
    test::TempDir dir_;
    GameSession session_;
};

// ---- leaving a shop ----

class WayOnShop : public FixtureGame {
  public:
    WayOnShop() : FixtureGame("way_on_shop.json") {
        world().scenes().SetBuildList(kBuilt);
        Tick(1.0);
    }
    void QueueCustomer() {
        BillingDesk* desk = Find("Desk")->GetComponent<BillingDesk>();
        SceneObject* o = scene().CreateObject("Customer");
        o->SetTag("Customer");
        Customer* c = o->AddComponent<Customer>();
        o->SetPosition(desk->billingQue.front()->position() + Vec3{0, 0, 1.7f});
        desk->customersForBilling.push_back(c);
    }
    BotDecision Decide() { return planner_.Decide(BotWorld::Observe(scene()), Now()); }

  protected:
    BotPlanner planner_;
};

struct LeaveCase {
    const char* name;
    bool padShown;
    std::vector<std::string> built;  // the pad leads to index 4
    bool busyShop;                   // a customer waits at the desk and a buy point is affordable
    bool leaves;
};

const std::vector<std::string> kChocoNotBuilt = {"Splash", "LibraryGameplay", "CandyShop-Gameplay",
                                                 "DonutShop", "Road"};
const std::vector<std::string> kNoRoad = {"Splash", "LibraryGameplay", "CandyShop-Gameplay",
                                          "ChocoShop"};

class LeaveShopRuleTest : public WayOnShop, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveShopRuleTest, LeavesOnlyByAShownPadToABuiltShop) {
    const LeaveCase& c = GetParam();
    Find("RoadPortal")->SetActive(c.padShown);
    world().scenes().SetBuildList(c.built);
    if (c.busyShop) {
        QueueCustomer();
        Find("Wallet")->GetComponent<CoinsManager>()->collectedMoney = 20;
    }
    const BotDecision d = Decide();
    if (c.leaves) {
        EXPECT_EQ(GoalName(d.goal), "leave-shop") << d.text;
        EXPECT_EQ(d.text, "leave the shop by RoadPortal for ChocoShop");
        EXPECT_EQ(d.target.Get(), Find("RoadPortal"));
    } else {
        EXPECT_NE(GoalName(d.goal), "leave-shop") << d.text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    States, LeaveShopRuleTest,
    ::testing::Values(LeaveCase{"PadShown", true, kBuilt, false, true},
                      LeaveCase{"BeforeServingAndBuying", true, kBuilt, true, true},
                      LeaveCase{"PadHidden", false, kBuilt, false, false},
                      LeaveCase{"NextShopNotBuilt", true, kChocoNotBuilt, true, false},
                      LeaveCase{"PadLeadsNowhere", true, kNoRoad, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Its pad would appear under the buyer's feet and take the bot onto the
// road: while the next shop is not built the way on is not for sale.
TEST_F(WayOnShop, TheWayOnIsBoughtOnlyWhenTheNextShopIsBuilt) {
    Find("RoadPortal")->SetActive(false);
    Find("Wallet")->GetComponent<CoinsManager>()->collectedMoney = 20;
    EXPECT_EQ(Decide().text, "buy BuyPoint Prize for 20 (wallet 20)");
    world().scenes().SetBuildList(kChocoNotBuilt);
    const BotDecision d = Decide();
    EXPECT_NE(GoalName(d.goal), "buy") << d.text;
    EXPECT_TRUE(BotWorld::Observe(scene()).buyPoints.empty()) << "nor saved for";
}

// The fixture's pad leads to the short fixture road: walked onto, it
// opens the road, where the bot drives on (to the road's end, short of any
// shop, where it lets go).
TEST_F(WayOnShop, WalksOntoThePadAndDrivesTheRoad) {
    world().scenes().SetBuildList({"Splash", "LibraryGameplay", "CandyShop-Gameplay", "ChocoShop",
                                   test::FixturePath("short_road.json")});
    session_.store().SetString("CurrentScene", "CandyShop-Gameplay");
    session_.store().SetString("CandyShopComplete", "true");
    std::vector<std::string> log;
    Bot bot([&](const std::string& line) { log.push_back(line); });
    Play(bot, 20);
    std::string all;
    for (const std::string& line : log) all += line + "\n";
    EXPECT_EQ(scene().name(), "ShortRoad") << all;
    EXPECT_THAT(all, HasSubstr("] leave the shop by RoadPortal for ChocoShop\n"));
    EXPECT_THAT(all,
                HasSubstr("] on the road from CandyShop-Gameplay: drive forward to ChocoShop"));
    EXPECT_THAT(all, HasSubstr("] gave up driving to ChocoShop: the truck stands at (0.0, 16.0)"));
}

// ---- where the truck goes ----

struct DestinationCase {
    const char* name;
    const char* from;
    std::set<std::string> complete;
    std::vector<std::string> built;
    const char* to;
};

class RoadDestinationTest : public ::testing::TestWithParam<DestinationCase> {};

TEST_P(RoadDestinationTest, FirstBuiltShopNotYetComplete) {
    const DestinationCase& c = GetParam();
    const std::string to = RoadDestination(c.from, c.built, [&](std::string_view shop) {
        return c.complete.count(std::string(shop)) > 0;
    });
    EXPECT_EQ(to, c.to);
}

const std::vector<std::string> kAllShops = {"CandyShop-Gameplay", "ChocoShop", "DonutShop",
                                            "IcecreamShop",       "CakeShop",  "Road"};

INSTANTIATE_TEST_SUITE_P(
    Chains, RoadDestinationTest,
    ::testing::Values(
        DestinationCase{
            "FirstToSecond", "CandyShop-Gameplay", {"CandyShop-Gameplay"}, kBuilt, "ChocoShop"},
        DestinationCase{"PastCompleteShops",
                        "ChocoShop",
                        {"CandyShop-Gameplay", "ChocoShop", "DonutShop"},
                        kAllShops,
                        "IcecreamShop"},
        DestinationCase{"BackToAnUnfinishedShop",
                        "DonutShop",
                        {"ChocoShop", "DonutShop"},
                        kAllShops,
                        "CandyShop-Gameplay"},
        DestinationCase{"NotBuiltIsNoDestination",
                        "ChocoShop",
                        {"CandyShop-Gameplay", "ChocoShop"},
                        kBuilt,
                        ""},
        DestinationCase{"NotTheShopItCameFrom", "CandyShop-Gameplay", {}, kBuilt, "ChocoShop"},
        DestinationCase{
            "AllComplete",
            "CakeShop",
            {"CandyShop-Gameplay", "ChocoShop", "DonutShop", "IcecreamShop", "CakeShop"},
            kAllShops,
            ""}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- driving ----

// Three path points 8 apart from the first shop's place, no shop zones; a
// camera zone 4 units out hides Forward1 (Forward2 stays).
class ShortRoad : public FixtureGame {
  public:
    ShortRoad() : FixtureGame("short_road.json") {
        world().scenes().SetBuildList(kBuilt);
        session_.store().SetString("CurrentScene", "CandyShop-Gameplay");
        session_.store().SetString("CandyShopComplete", "true");
        Tick(0.5);
    }
    TruckController& truck() { return *Find("Truck")->GetComponent<TruckController>(); }
    std::vector<HoldButton*> Controls() {
        std::vector<HoldButton*> out;
        for (const char* p :
             {"Canvas/Forward1", "Canvas/Forward2", "Canvas/Backward1", "Canvas/Backward2"})
            out.push_back(Find(p)->GetComponent<HoldButton>());
        return out;
    }
};

TEST_F(ShortRoad, HoldsShownControlsOnlyAndLetsGoAtARoadEndShortOfTheShop) {
    std::vector<std::string> log;
    Bot bot([&](const std::string& line) { log.push_back(line); });
    int hiddenHeld = 0;
    Play(bot, 12, [&] {
        for (HoldButton* b : Controls())
            hiddenHeld += b->isHeld() && !b->gameObject()->activeInHierarchy();
    });
    EXPECT_EQ(hiddenHeld, 0);
    for (HoldButton* b : Controls()) EXPECT_FALSE(b->isHeld()) << b->gameObject()->name();
    EXPECT_NEAR(truck().transform()->position().z, 16, 1e-3) << "driven to the road's end";

    std::string all;
    for (const std::string& line : log) all += line + "\n";
    EXPECT_THAT(all, HasSubstr("on the road from CandyShop-Gameplay: drive forward to ChocoShop"));
    EXPECT_THAT(all, HasSubstr("] hold Canvas/Forward1 to ChocoShop\n"));
    EXPECT_THAT(all, HasSubstr("] hold Canvas/Forward2 to ChocoShop\n"))
        << "the other forward control once the first is hidden";
    EXPECT_THAT(all, HasSubstr("] gave up driving to ChocoShop: the truck stands at (0.0, 16.0)"));
    EXPECT_EQ(
        std::count_if(log.begin(), log.end(),
                      [](const std::string& l) { return l.find("gave up") != std::string::npos; }),
        1)
        << "once, not every frame";
}

TEST_F(ShortRoad, NoShopLeftToDriveToHoldsNothing) {
    session_.store().SetString("ChocoShopComplete", "true");
    std::vector<std::string> log;
    Bot bot([&](const std::string& line) { log.push_back(line); });
    Play(bot, 2);
    for (HoldButton* b : Controls()) EXPECT_FALSE(b->isHeld());
    EXPECT_NEAR(truck().transform()->position().z, 0, 1e-3);
    ASSERT_FALSE(log.empty());
    EXPECT_THAT(log.front(), HasSubstr("no shop left to drive to; the truck stays"));
}

// ---- the built binary, shop to shop ----

void SetPref(const test::TempDir& dir, const char* key, const char* value) {
    ASSERT_EQ(test::RunShopfloor({"--data-dir", dir / "data", "prefs", "set", key, "string", value})
                  .exitCode,
              0);
}

TEST(BotChainRun, FromACompletedFirstShopOverTheRoadIntoTheSecondAndPlaysThere) {
    test::TempDir dir;
    SetPref(dir, "CurrentScene", "CandyShop-Gameplay");
    SetPref(dir, "CandyShopComplete", "true");
    SetPref(dir, "CandyNextShop15Unlocked", "True");
    const test::Outcome o = test::RunShopfloor(
        {"run", "--headless", "--bot", "--scene", "CandyShop-Gameplay", "--seconds", "240",
         "--seed", "2", "--data-dir", dir / "data", "--report", dir / "report.json", "--verbose"});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    const test::Json r = test::ReadJson(dir / "report.json");
    ASSERT_TRUE(r.is_object()) << o.err;
    EXPECT_EQ(r["scene"], "ChocoShop") << o.err;

    EXPECT_THAT(o.err, HasSubstr("] leave the shop by RoadPortal for ChocoShop"));
    EXPECT_THAT(o.err,
                HasSubstr("] on the road from CandyShop-Gameplay: drive forward to ChocoShop"));
    EXPECT_THAT(o.err, HasSubstr("] hold Canvas/Forward"));
    EXPECT_THAT(o.err, Not(HasSubstr("gave up driving")));

    const test::Json& shops = r["shops"];
    ASSERT_EQ(shops.size(), 2u) << shops;
    EXPECT_EQ(shops[0]["scene"], "CandyShop-Gameplay");
    EXPECT_EQ(shops[0]["completeAtStart"], true);
    EXPECT_TRUE(shops[0]["completed"].is_null());
    EXPECT_EQ(shops[1]["scene"], "ChocoShop");
    const double entered = shops[1]["entered"].get<double>();
    EXPECT_GT(entered, 6) << "the walk to the pad and the drive take a while";
    EXPECT_LT(entered, 60);
    EXPECT_TRUE(r["chainComplete"].is_null()) << "the second shop is not complete";

    // Playing the second shop: a buy point bought there, after arriving.
    bool boughtThere = false;
    for (const test::Json& u : r["unlocks"])
        boughtThere = boughtThere || u["time"].get<double>() > entered;
    EXPECT_TRUE(boughtThere) << r["unlocks"] << o.err;
    EXPECT_GT(r["customers"]["served"].get<int>(), 0);
}

// From the third shop the truck has backward controls only: with the way
// on bought, the bot leaves by the shop map's panel for the fourth shop.
TEST(BotChainRun, LeavesTheThirdShopByItsMapWhereTheRoadLeadsNoFurther) {
    test::TempDir dir;
    SetPref(dir, "CurrentScene", "DonutShop");
    SetPref(dir, "DonutShopComplete", "true");
    SetPref(dir, "DonutNextShop11Unlocked", "True");
    const test::Outcome o = test::RunShopfloor(
        {"run", "--headless", "--bot", "--scene", "DonutShop", "--seconds", "60", "--data-dir",
         dir / "data", "--report", dir / "report.json", "--verbose"});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_THAT(o.err, HasSubstr("] leave the shop by its map for IcecreamShop"));
    EXPECT_THAT(o.err, Not(HasSubstr("by RoadPortal")));
    EXPECT_EQ(test::ReadJson(dir / "report.json")["scene"], "IcecreamShop") << o.err;
}

// From the second shop to the third, round the bend: the forward control
// stays shown until the truck is at the third shop's zone.
TEST(BotChainRun, OnTheRoadFromTheSecondShopDrivesOnToTheThird) {
    test::TempDir dir;
    SetPref(dir, "CurrentScene", "ChocoShop");
    SetPref(dir, "CandyShopComplete", "true");
    SetPref(dir, "ChocoShopComplete", "true");
    SetPref(dir, "ChocoNextShop12Unlocked", "True");
    const test::Outcome o = test::RunShopfloor({"run", "--headless", "--bot", "--scene", "Road",
                                                "--seconds", "20", "--data-dir", dir / "data",
                                                "--report", dir / "report.json", "--verbose"});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_THAT(o.err, HasSubstr("] on the road from ChocoShop: drive forward to DonutShop"));
    EXPECT_THAT(o.err, Not(HasSubstr("gave up driving")));
    EXPECT_EQ(test::ReadJson(dir / "report.json")["scene"], "DonutShop") << o.err;
}

// From the second shop back to an unfinished first one: backward, from
// where the truck is put at the second shop's place.
TEST(BotChainRun, OnTheRoadFromTheSecondShopDrivesBackToAnUnfinishedFirst) {
    test::TempDir dir;
    SetPref(dir, "CurrentScene", "ChocoShop");
    SetPref(dir, "ChocoShopComplete", "true");
    const test::Outcome o = test::RunShopfloor({"run", "--headless", "--bot", "--scene", "Road",
                                                "--seconds", "20", "--data-dir", dir / "data",
                                                "--report", dir / "report.json", "--verbose"});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_THAT(o.err, HasSubstr("] on the road from ChocoShop: drive backward to "
                                 "CandyShop-Gameplay"));
    EXPECT_THAT(o.err, HasSubstr("] hold Canvas/Backward"));
    EXPECT_EQ(test::ReadJson(dir / "report.json")["scene"], "CandyShop-Gameplay") << o.err;
}

}  // namespace
}  // namespace sf::app
