// The autoplaying bot: its planner on the bot_shop fixture for hand-set
// states (which goal wins), the bot playing that fixture in process
// through the stick (stocking, buying, serving a real customer, giving up
// on a spot out of reach), and the built binary playing the first shop for
// ten simulated minutes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/bot/Bot.h"
#include "app/bot/BotPlanner.h"
#include "app/bot/BotWorld.h"
#include "customers/BillingDesk.h"
#include "customers/Customer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/ui/UiPress.h"
#include "player/PlayerManager.h"
#include "production/FoodPlaceManager.h"
#include "production/Item.h"
#include "progression/BuyPoint.h"
#include "progression/BuyPointKeys.h"
#include "state/CoinsManager.h"
#include "state/MoneyStackManager.h"
#include "tests/app/AppTestSupport.h"

namespace sf::app {
namespace {

using ::testing::HasSubstr;

// ---- the fixture shop, in process ----

class BotShop : public ::testing::Test {
  public:
    // Options reads dir_ while session_ is being built, which works because dir_ is declared first
    // and members are built in declaration order.
    BotShop() : session_(Options(dir_)) {
        Tick(1.0);  // every Start; the machine's first fill
    }

    // Static because it runs before session_ exists; it may use only its argument. The fixed seed
    // keeps the in-process runs repeatable.
    static SessionOptions Options(const test::TempDir& dir) {
        SessionOptions o;
        o.scene = test::FixturePath("bot_shop.json");
        o.dataDir = (dir.path() / "data").string();
        o.seed = 3;
        return o;
    }

    Engine& engine() { return session_.engine(); }
    World& world() { return engine().world(); }
    Scene& scene() { return engine().ActiveScene(); }
    double Now() { return world().time.unscaledTime; }
    SceneObject* Find(const char* path) { return UiPress::FindByPath(scene(), path); }
    // Null when the path finds no object. The named getters below pass that null on and their
    // callers dereference it unchecked, so the fixture scene has to keep these object names.
    template <class T>
    T* Get(const char* path) {
        SceneObject* o = Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    CoinsManager* wallet() { return Get<CoinsManager>("Wallet"); }
    FoodPlaceManager* shelf() { return Get<FoodPlaceManager>("Shelf"); }
    PlayerManager* stack() { return Get<PlayerManager>("Player"); }
    BillingDesk* desk() { return Get<BillingDesk>("Desk"); }

    void Tick(double seconds) {
        // The small margin absorbs rounding in the summed frame times. If the clock ends a hair
        // below `until`, no extra frame is run.
        const double until = Now() + seconds;
        while (Now() < until - 1e-9) engine().Tick();
    }
    // The headless runner's loop: the driver steps, then the frame runs.
    void Play(Driver& driver, double seconds) {
        const double until = Now() + seconds;
        long frames = 0;
        while (Now() < until - 1e-9) {
            // The context is rebuilt every frame so that the driver sees the current time. The
            // frame number starts from 0 in each call to Play, while the clock runs on from where
            // it was.
            DriverContext c{engine(), session_.store(), session_.services(), Now(), frames++};
            driver.Step(c);
            engine().Tick();
        }
        // Stop ends the driver's run before the test looks at the input and the shop it left
        // behind.
        driver.Stop();
    }
    // Asks the planner about a fresh snapshot without running a frame, so the state a test has
    // just set by hand is exactly what gets judged.
    BotDecision Decide() { return planner_.Decide(BotWorld::Observe(scene()), Now()); }

    // ---- state set by hand (the planner only reads it) ----
    void Wallet(int amount) { wallet()->collectedMoney = amount; }
    Item* MakeItem(const std::string& product) {
        // The item is created 50 units below the origin, far under the height at which customers
        // stand, and is then only listed in a stack or shelf, not moved there.
        SceneObject* o = Instantiate(world().assets.LoadTemplate("templates/Items/" + product),
                                     scene(), {0, -50, 0}, Quat());
        return o ? o->GetComponent<Item>() : nullptr;
    }
    void Carry(const std::string& product, int n) {
        // The item is appended straight to the stack's list; no pickup runs and no machine slot is
        // emptied.
        for (int i = 0; i < n; ++i) stack()->collectedItem.push_back(MakeItem(product));
    }
    // The fixture's shelf holds six: Shelve(6) leaves nothing to restock, and Shelve(3) leaves it
    // half full.
    void Shelve(int n) {
        for (int i = 0; i < n; ++i) shelf()->collectedItems.push_back(MakeItem("Candy"));
    }
    void Notes(int n) {
        MoneyStackManager* cash = Get<MoneyStackManager>("CashStack");
        // A note here is a bare object, so only the length of the list counts for the planner.
        for (int i = 0; i < n; ++i) cash->money.push_back(scene().CreateObject("Note"));
    }
    // A customer in the desk's queue, standing `behind` units back from the counter.
    void Queue(float behind) {
        SceneObject* o = scene().CreateObject("Customer");
        o->SetTag("Customer");
        Customer* c = o->AddComponent<Customer>();
        // The distance is measured along z from the front place of the desk's queue. The customer
        // is listed for billing wherever it stands, so distance alone separates the cases below:
        // at 1.7 units it is served, at 14 it still counts as on its way.
        o->SetPosition(desk()->billingQue.front()->position() + Vec3{0, 0, behind});
        desk()->customersForBilling.push_back(c);
    }

  protected:
    // Has to stay above session_: it is then built before the session that stores its data there
    // and destroyed after it.
    test::TempDir dir_;
    GameSession session_;
    // Used only by the tests that call Decide or change the order. A Bot made in a test does not
    // get this planner, and each test has its own fixture, so an inserted goal cannot leak into
    // another test.
    BotPlanner planner_;
};

// ---- which goal wins ----

struct PlannerCase {
    const char* name;
    // Runs on the fixture after its first simulated second, when the machine has had its first
    // fill.
    std::function<void(BotShop&)> setUp;
    BotGoal goal;
    // Only a part of the decision's text, so a case can leave out the details it does not care
    // about.
    std::string says;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PlannerCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const PlannerCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from BotShop.
class BotPlannerTest : public BotShop, public ::testing::WithParamInterface<PlannerCase> {};

TEST_P(BotPlannerTest, PicksTheMostUrgentGoal) {
    GetParam().setUp(*this);
    const BotDecision d = Decide();
    // Names are compared instead of enum values so that a failure reads as two goals, with the
    // decision's text beside them.
    EXPECT_EQ(GoalName(d.goal), GoalName(GetParam().goal)) << d.text;
    EXPECT_THAT(d.text, HasSubstr(GetParam().says));
    // Choosing a goal is not enough; the decision has to bring along the task that carries it out.
    EXPECT_NE(d.task, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    States, BotPlannerTest,
    ::testing::Values(
        PlannerCase{"EmptyShelfFromItsMachine", [](BotShop&) {}, BotGoal::Restock,
                    "restock shelf Shelf from Machine (0 carried)"},
        PlannerCase{"AffordableBuyPointBeforeRestocking", [](BotShop& t) { t.Wallet(20); },
                    BotGoal::Buy, "buy BuyPoint Prize for 20 (wallet 20)"},
        PlannerCase{"BuyPointTooDearWaits", [](BotShop& t) { t.Wallet(15); }, BotGoal::Restock,
                    "restock shelf Shelf"},
        PlannerCase{"BigCashStackBeforeRestocking", [](BotShop& t) { t.Notes(6); },
                    BotGoal::CollectCash, "collect cash at CashStack (6 notes, wallet 0)"},
        PlannerCase{"CashThatPaysTheBuyPoint",
                    [](BotShop& t) {
                        // The buy point costs 20. The wallet's 10 and two notes of 5 just reach
                        // it, so even this small stack goes ahead of the empty shelf. In the next
                        // case the wallet is empty, the same notes give only 10, and restocking
                        // wins.
                        t.Wallet(10);
                        t.Notes(2);
                    },
                    BotGoal::CollectCash, "collect cash at CashStack (2 notes, wallet 10)"},
        PlannerCase{"SmallStackAfterTheEmptyShelf", [](BotShop& t) { t.Notes(2); },
                    BotGoal::Restock, "restock shelf Shelf"},
        PlannerCase{"SmallStackBeforeIdling",
                    [](BotShop& t) {
                        // The same two notes with a full shelf: nothing more urgent is left, so
                        // the lower-ranked goal for any cash takes them.
                        t.Notes(2);
                        t.Shelve(6);
                    },
                    BotGoal::CollectAnyCash, "collect cash at CashStack (2 notes"},
        PlannerCase{"CustomerInLineBeforeAll",
                    [](BotShop& t) {
                        // Sets up every strong rival at once: 20 pays the buy point, six notes
                        // make a big stack and the shelf is empty. Serving still has to win.
                        t.Wallet(20);
                        t.Notes(6);
                        t.Queue(1.7f);
                    },
                    BotGoal::Serve, "serve at Desk (1 in the queue)"},
        PlannerCase{"CustomerStillOnItsWayDoesNotCallTheCashier", [](BotShop& t) { t.Queue(14); },
                    BotGoal::Restock, "restock shelf Shelf"},
        PlannerCase{"CarriedProductsToTheirShelfFetchingMore",
                    [](BotShop& t) { t.Carry("Candy", 2); }, BotGoal::StockCarried,
                    "restock shelf Shelf from Machine (2 carried)"},
        PlannerCase{"CarriedProductsFillTheShelf",
                    [](BotShop& t) {
                        // Four on the shelf and three in hand cover the six places, so the text
                        // names no machine. In the case above, two in hand leave four places open
                        // and the trip goes by the machine first.
                        t.Shelve(4);
                        t.Carry("Candy", 3);
                    },
                    BotGoal::StockCarried, "stock shelf Shelf (3 carried)"},
        PlannerCase{"FullStackNoShelfWantsIntoTheBin", [](BotShop& t) { t.Carry("Chocolate", 5); },
                    BotGoal::ClearStack, "throw the stack into TrashBin (5 carried"},
        PlannerCase{"HalfFullShelfIsToppedUp", [](BotShop& t) { t.Shelve(3); }, BotGoal::TopUp,
                    "restock shelf Shelf from Machine (0 carried)"},
        PlannerCase{"NothingToDoWaitsAtTheDesk", [](BotShop& t) { t.Shelve(6); }, BotGoal::Idle,
                    "wait at Desk"}),
    [](const auto& info) { return std::string(info.param.name); });

// The wallet makes buying possible, so the extra goal wins by its rank and not for lack of a
// rival. Its decision has no task, which is enough here because nothing carries it out.
TEST_F(BotShop, ANewGoalRanksWhereItIsInserted) {
    Wallet(20);
    planner_.Insert(
        BotGoal::TopUp,
        [](const BotWorld& w, const BotMemory&) -> std::optional<BotDecision> {
            BotDecision d;
            d.goal = BotGoal::TopUp;
            d.text = "extra goal";
            d.target = w.shelves.front().object;
            return d;
        },
        BotGoal::Buy);
    const std::vector<BotGoal> order = planner_.Order();
    const auto buy = std::find(order.begin(), order.end(), BotGoal::Buy);
    // Buy must not be first in the order, or the step back to the goal before it would leave the
    // vector.
    ASSERT_NE(buy, order.begin());
    EXPECT_EQ(*(buy - 1), BotGoal::TopUp) << "just before buying";
    EXPECT_EQ(Decide().text, "extra goal") << "it outranks buying";
}

// ---- playing the fixture through the stick ----

TEST_F(BotShop, StocksTheShelfFromTheMachine) {
    Bot bot;
    // The stack takes five and the shelf six, so these 15 simulated seconds have to cover two
    // trips.
    Play(bot, 15);
    EXPECT_EQ(shelf()->collectedItems.size(), 6u)
        << "five on the first trip, the last one on the second";
    // Walking past the slots picks up whatever it touches, so a product or
    // two may be left over; never a full stack.
    EXPECT_LT(stack()->collectedItem.size(), 5u);
    EXPECT_FALSE(world().input().PointerHeld(0)) << "the finger is off the stick once done";
}

// The wallet holds exactly the price. Success has to show in three places: the prize object is
// active, the unlock is in the store and the wallet is down to 0.
TEST_F(BotShop, PaysTheBuyPointByStandingOnIt) {
    wallet()->collectedMoney = 20;
    Bot bot;
    Play(bot, 8);
    EXPECT_TRUE(Find("Prize")->activeSelf());
    EXPECT_TRUE(BuyPointKeys::IsUnlocked(session_.store(), "BotShopPrize", 1));
    EXPECT_EQ(wallet()->collectedMoney, 0);
}

// The wallet starts empty and the sale brings 10, less than the 20 of the buy point. The bot
// therefore cannot spend the money, and the final amount is exactly what the customer paid.
TEST_F(BotShop, ServesARealCustomerAndCollectsItsCash) {
    Customer* c = Instantiate(world().assets.LoadResource("Customers_New/Customer 0"), scene(),
                              {-5, 0, -10}, Quat())
                      ->GetComponent<Customer>();
    ASSERT_NE(c, nullptr);
    std::vector<std::string> lines;
    // The callback keeps a reference to `lines`, so the vector is declared before the bot and
    // outlives it.
    Bot bot([&](const std::string& line) { lines.push_back(line); });
    Play(bot, 60);
    EXPECT_EQ(wallet()->collectedMoney, 10) << "two notes of 5";
    auto said = [&](const std::string& what) {
        for (const std::string& l : lines)
            if (l.find(what) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(said("serve at Desk (1 in the queue)"));
    EXPECT_TRUE(said("collect cash at CashStack (2 notes"));
    EXPECT_FALSE(said("gave up"));
}

TEST_F(BotShop, GivesUpOnABuyPointOutOfReachAndTriesAgainLater) {
    // With the buy point inside the wall the bot can afford it but cannot stand on it, so each try
    // has to end by the walk's time limit.
    Find("BuyPoint Prize")
        ->SetPosition(Find("Vault")->position() - Vec3{0, 1, 0});  // inside the wall
    wallet()->collectedMoney = 20;
    std::vector<std::pair<double, std::string>> lines;
    Bot bot([&](const std::string& line) { lines.emplace_back(Now(), line); });
    Play(bot, 45);
    std::vector<double> tries, givenUp;
    // Keeps the time of the first restock only; -1 means none yet, which also fails the comparison
    // with the time of giving up.
    double stocked = -1;
    for (const auto& [time, line] : lines) {
        // The bracket in the pattern keeps the two lists apart: in a line that reports giving up,
        // "gave up: " stands before "buy", so it is not counted as a new try.
        if (line.find("] buy BuyPoint Prize") != std::string::npos) tries.push_back(time);
        if (line.find("gave up: buy BuyPoint Prize") != std::string::npos) givenUp.push_back(time);
        if (line.find("restock shelf Shelf") != std::string::npos && stocked < 0) stocked = time;
    }
    ASSERT_GE(givenUp.size(), 1u);
    // Measured from the decision to the report of giving up. The tolerance leaves room for a few
    // frames between them.
    EXPECT_NEAR(givenUp[0] - tries[0], BotActions::kWalkLimit, 0.1);
    EXPECT_GT(stocked, givenUp[0]) << "it went on with the shop";
    ASSERT_GE(tries.size(), 2u) << "and came back once the cooldown was over";
    EXPECT_GE(tries[1] - givenUp[0], BotMemory::kCooldown - 1e-6);
    EXPECT_EQ(shelf()->collectedItems.size(), 6u);
    // The full amount is still there, so no part of the price was taken during the failed tries.
    EXPECT_EQ(wallet()->collectedMoney, 20);
}

// ---- the first shop, by the built binary ----

struct ChainPoint {
    // Built as the report writes its unlock keys, the prefName followed directly by the srNo:
    // "Shop" and 2 give "Shop2".
    std::string key;
    int price = 0;
};

// The buy point chain of a scene file: from the buy point shown at start
// that no other one reveals, along each BuyPointComplete's `buyPoint`.
std::vector<ChainPoint> BuyPointChain(const std::string& sceneFile) {
    struct Point {
        ChainPoint p;
        bool active = true;
        // The id of the buy point this one reveals; empty at the end of the chain.
        std::string next;
    };
    std::map<std::string, Point> byId;
    // A std::function, since the lambda has to call itself for the children.
    std::function<void(const test::Json&)> walk = [&](const test::Json& o) {
        Point point;
        bool isBuyPoint = false;
        // BuyPoint and BuyPointComplete sit on the same object in either order, so both are
        // gathered into one Point, which is stored only after the loop.
        for (const test::Json& c : o.value("components", test::Json::array())) {
            if (c.value("type", "") == "BuyPoint") {
                isBuyPoint = true;
                point.p.key = c.value("prefName", "") + std::to_string(c.value("srNo", 0));
                point.p.price = c.value("purchaseAmount", 0);
            }
            // The link counts only with its flag set. "#prize2" becomes "prize2", the form in
            // which ids are the keys of byId. The reference must not be empty, as substr(1) throws
            // on an empty string.
            if (c.value("type", "") == "BuyPointComplete" &&
                c.value("showNextBuyPointOnPurchase", false))
                point.next = c.value("buyPoint", "").substr(1);  // "#id"
        }
        point.active = o.value("active", true);
        if (isBuyPoint) byId[o.value("id", "")] = point;
        // Children are visited even under an inactive object, because later buy points may start
        // hidden.
        for (const test::Json& child : o.value("children", test::Json::array())) walk(child);
    };
    const test::Json scene = test::ReadJson(sceneFile);
    for (const test::Json& o : scene.value("objects", test::Json::array())) walk(o);
    std::string head;
    // Compares every point with every other: the head is active and is no other point's `next`.
    // Should several qualify, the first in id order is taken.
    for (const auto& [id, point] : byId) {
        bool revealed = false;
        for (const auto& [other, p] : byId) revealed = revealed || p.next == id;
        if (point.active && !revealed && head.empty()) head = id;
    }
    std::vector<ChainPoint> chain;
    // Ends at an id that is not a buy point. The size limit stops a loop in the data: with A
    // leading to B and B back to A, the chain ends after two entries.
    for (std::string id = head; byId.count(id) && chain.size() < byId.size(); id = byId[id].next)
        chain.push_back(byId[id].p);
    return chain;
}

const std::string kFirstShop =
    std::string(SHOPFLOOR_SOURCE_DIR) + "/assets/scenes/CandyShop-Gameplay.json";

// Data and report both go into `dir`, so a second run with the same directory would start from the
// first one's saved progress.
test::Outcome RunBot(const test::TempDir& dir, const std::string& seconds, const std::string& seed,
                     std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"run",
                                     "--headless",
                                     "--bot",
                                     "--scene",
                                     "CandyShop-Gameplay",
                                     "--seconds",
                                     seconds,
                                     "--seed",
                                     seed,
                                     "--data-dir",
                                     dir / "data",
                                     "--report",
                                     dir / "report.json"};
    args.insert(args.end(), more.begin(), more.end());
    return test::RunShopfloor(args);
}

TEST(BotFirstShop, SellsCollectsAndUnlocksTheFirstThreeBuyPointsInTenMinutes) {
    const std::vector<ChainPoint> chain = BuyPointChain(kFirstShop);
    ASSERT_GE(chain.size(), 3u) << "the first shop's buy point chain";
    test::TempDir dir;
    // The drive-thru has its own tests (BotDriveThruTest); without videos
    // (a scene opened directly starts no ad services) its slots and cars
    // would take the cash and the time the staff room needs here.
    const test::Outcome o = RunBot(dir, "600", "1",
                                   {"--verbose", "--bot-skip", "buy-parking-slot", "--bot-skip",
                                    "serve-car", "--bot-skip", "hire-drive-thru"});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    const test::Json r = test::ReadJson(dir / "report.json");
    ASSERT_TRUE(r.is_object()) << o.err;
    EXPECT_EQ(r["bot"], true);
    // The tolerance is a little more than one frame of 1/60 s, about 0.0167, since a run ends on a
    // whole frame.
    EXPECT_NEAR(r["simulatedSeconds"].get<double>(), 600, 0.02);

    const test::Json& unlocks = r["unlocks"];
    ASSERT_GE(unlocks.size(), 3u) << unlocks;
    double before = 0;
    int paid = 0;
    // Starting from 0, each unlock has to be strictly later than the one before it, so two
    // purchases in the same frame would fail.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(unlocks[i]["key"], chain[i].key) << "in the order of the chain";
        EXPECT_EQ(unlocks[i]["price"], chain[i].price);
        EXPECT_GT(unlocks[i]["time"].get<double>(), before);
        before = unlocks[i]["time"].get<double>();
        paid += chain[i].price;
    }
    EXPECT_LE(before, 600);

    // Sold and collected: the cash paid out came from notes taken off the
    // stacks (5 each) and the starting bundle, and what is left is in the wallet.
    const int notes = r["cashNotesCollected"].get<int>();
    EXPECT_GT(r["customers"]["served"].get<int>(), 10);
    // More than ten customers served, at two notes or more each, gives the lower bound of 20.
    EXPECT_GE(notes, 2 * 10);
    const int wallet = r["wallet"].get<int>();
    EXPECT_GE(wallet, 0);
    // Unlike `paid`, this covers every unlock of the run, as the cash check below needs all the
    // money spent on buy points.
    int allPaid = 0;
    for (const test::Json& u : unlocks) allPaid += u["price"].get<int>();
    EXPECT_GE(allPaid, paid);
    // Besides notes: the bundle's 10 notes, 100 a free-cash video, 200 a
    // cash bag and 750 for the finished shop.
    int freeCash = 0;
    for (const std::string& line : test::Lines(o.err))
        freeCash += line.find("free cash received") != std::string::npos;
    const int bags = r["pickups"]["cashBag"]["rewarded"].get<int>();
    const bool finished = unlocks.size() == chain.size();
    // With 100 notes, one video, one bag and an unfinished shop the limit is 500 + 50 + 100 + 200
    // = 850. It is only an upper limit, because what the bot spends on helpers is not added on the
    // left.
    EXPECT_LE(wallet + allPaid,
              5 * notes + 5 * 10 + 100 * freeCash + 200 * bags + (finished ? 750 : 0))
        << "no cash from nowhere";
    if (finished) {
        EXPECT_THAT(o.err, HasSubstr("] close the next-shop panel"))
            << "the last unlock completes the shop";
    }

    // The staff room bought, the bot hires through the window's button and
    // upgrades the helpers: each purchase shows in the report.
    EXPECT_THAT(o.err, HasSubstr("] buy HireHelper at the staff room for $90"));
    // One hire and at least one upgrade.
    EXPECT_GE(r["perks"]["count"].get<int>(), 2) << r["perks"];

    // What the game holds, sampled after the first frame, every ten simulated
    // minutes and at the end: the shop's objects, the customers walking in it.
    const test::Json& counts = r["countSamples"];
    // In a run of 600 seconds the ten-minute sample and the one at the end fall together, which
    // leaves two and not three.
    ASSERT_EQ(counts.size(), 2u) << counts;
    EXPECT_NEAR(counts[0]["time"].get<double>(), 1 / 60.0, 1e-6);
    EXPECT_NEAR(counts[1]["time"].get<double>(), 600, 0.02);
    for (const test::Json& c : counts) {
        EXPECT_EQ(c["scene"], "CandyShop-Gameplay");
        EXPECT_GT(c["objects"].get<int>(), 0) << c;
        EXPECT_GE(c["tweens"].get<int>(), 0) << c;
    }
    EXPECT_GT(counts[1]["agents"].get<int>(), 0) << "customers are on their way";

    // One line per decision, the goals of the shop's loop among them.
    for (const char* goal :
         {"] take the money bundle", "] restock shelf CandyShelf from CandyMachine",
          "] serve at Desk1", "] collect cash at CashStack1", "] buy "})
        EXPECT_THAT(o.err, HasSubstr(goal));
}

TEST(BotFirstShop, SameSeedSameReportApartFromWallTime) {
    test::Json reports[2];
    for (test::Json& report : reports) {
        // A new directory for each run: saved progress from the first would change the second. It
        // lives until the end of the loop body, after the report has been read.
        test::TempDir dir;
        const test::Outcome o = RunBot(dir, "150", "5");
        ASSERT_EQ(o.exitCode, 0) << o.err;
        report = test::ReadJson(dir / "report.json");
        ASSERT_TRUE(report.is_object());
        // These two depend on how fast the machine runs, not on the simulation, and would differ
        // between equal runs.
        report.erase("wallSeconds");
        report.erase("speed");
    }
    // Two runs in which nothing happened would also be equal, so at least one unlock is required
    // first.
    EXPECT_GE(reports[0]["unlocks"].size(), 1u) << "a run that does something";
    EXPECT_EQ(reports[0], reports[1]);
}

}  // namespace
}  // namespace sf::app
