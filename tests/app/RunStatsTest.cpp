// RunStats against a hand-built scene: store writes as the observer hands
// them over, customers tagged and destroyed through the real frame loop,
// buy points and customers found only by their described type and fields.
#include <gtest/gtest.h>

#include <string>

#include "app/headless/PerkStats.h"
#include "app/headless/RunStats.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/store/PrefStore.h"
#include "shell/Game.h"
#include "tests/app/AppTestSupport.h"

namespace sf::app {
namespace {

using Entry = PrefStore::Entry;
using Type = Entry::Type;

// A buy point known to the statistics only through the names given in Describe. The type name has
// to match the one in TestWords, or no price would be found.
struct FakeBuyPoint : Component {
    std::string prefName;
    int srNo = 0;
    int purchaseAmount = 0;
    static void Describe(TypeBuilder<FakeBuyPoint>& t) {
        t.Name("StatsTestBuyPoint")
            .Field("prefName", &FakeBuyPoint::prefName)
            .Field("srNo", &FakeBuyPoint::srNo)
            .Field("purchaseAmount", &FakeBuyPoint::purchaseAmount);
    }
};

// The customer counterpart: `canCollect` starts true and turns false once the customer has its
// product, which is how a served one is told apart.
struct FakeCustomer : Component {
    bool canCollect = true;
    static void Describe(TypeBuilder<FakeCustomer>& t) {
        t.Name("StatsTestCustomer").Field("canCollect", &FakeCustomer::canCollect);
    }
};

// Starts from the game's own vocabulary and swaps only the component type names, so the store keys
// in these tests are the game's real ones.
RunStats::Vocabulary TestWords() {
    RunStats::Vocabulary v = RunStats::Vocabulary::Game();
    v.buyPointTypes = {"StatsTestBuyPoint"};
    v.customerType = "StatsTestCustomer";
    return v;
}

// Each test gets a new game, store and statistics. A test first prepares the store and scene, then
// calls Begin, then feeds writes and frames. The members depend on their order: `engine` and
// `store` are references into `game`, so `game` has to be declared before them.
class RunStatsTest : public ::testing::Test {
protected:
    RunStatsTest() {
        TypeRegistry::Add<FakeBuyPoint>();
        TypeRegistry::Add<FakeCustomer>();
    }
    // Looked up on every call, because loading a scene replaces the active one.
    Scene& scene() { return engine.ActiveScene(); }
    // Name and serial together form the key: "Candy" and 1 give "Candy1", the part before
    // "Unlocked" in the store key.
    FakeBuyPoint* AddBuyPoint(const std::string& name, int serial, int price) {
        auto* bp = scene().CreateObject(name + std::to_string(serial))->AddComponent<FakeBuyPoint>();
        bp->prefName = name;
        bp->srNo = serial;
        bp->purchaseAmount = price;
        return bp;
    }
    SceneObject* AddCustomer() {
        SceneObject* o = scene().CreateObject("Customer");
        o->SetTag("Customer");
        o->AddComponent<FakeCustomer>();
        return o;
    }
    // Goes straight to the statistics and leaves the store untouched. Values that should exist
    // before the run are set in the store ahead of Begin instead.
    void Write(const std::string& key, Type type, const std::string& value, double at) {
        stats.OnWrite(Entry{key, type, value}, at);
    }
    // One frame through the loop (destroys land at its end), then the stats look.
    void Frame() {
        // The tick comes first so that objects destroyed during the frame are already gone when
        // the statistics look at the scene.
        engine.Tick();
        stats.AfterFrame(scene(), Now());
    }
    double Now() { return game.world().time.unscaledTime; }

    Game game{test::TestGameOptions()};
    Engine& engine = game.engine();
    PrefStore& store = game.store();
    RunStats stats{TestWords()};
};

TEST_F(RunStatsTest, UnlocksCarryTheBuyPointKeyThePriceFirstSeenAndTheirTime) {
    FakeBuyPoint* candy = AddBuyPoint("Candy", 1, 40);
    // Called while the price is still 40. The change to 0 on the next line must not replace it.
    stats.Begin(store, scene());
    candy->purchaseAmount = 0;  // paid in full by the time it unlocks
    Write("Candy1Unlocked", Type::String, "True", 12.5);
    Write("Candy1Unlocked", Type::String, "True", 30);  // only the first counts
    // No object in the scene has this key, so the unlock is kept but its price stays unknown.
    Write("Mystery7Unlocked", Type::String, "True", 14);
    Write("Unlocked", Type::String, "True", 15);  // no buy point key at all
    Write("Choco2Unlocked", Type::Deleted, "", 16);

    // Of the five writes, the repeat, the bare "Unlocked" and the deletion add nothing.
    ASSERT_EQ(stats.unlocks().size(), 2u);
    EXPECT_EQ(stats.unlocks()[0].key, "Candy1");
    EXPECT_EQ(stats.unlocks()[0].price, 40);
    EXPECT_DOUBLE_EQ(stats.unlocks()[0].time, 12.5);
    EXPECT_EQ(stats.unlocks()[1].key, "Mystery7");
    EXPECT_EQ(stats.unlocks()[1].price, std::nullopt);
    const Json j = stats.ToJson();
    EXPECT_EQ(j["unlocks"][0], (Json{{"key", "Candy1"}, {"price", 40}, {"time", 12.5}}));
    EXPECT_TRUE(j["unlocks"][1]["price"].is_null());
}

TEST_F(RunStatsTest, WalletIsSampledEveryTenSimulatedSeconds) {
    // Set before Begin, so it becomes the sample at time 0.
    store.SetInt("MoneyAmount", 7);
    stats.Begin(store, scene());
    // 1500 frames at 60 a second make 25 seconds. The write at frame 240 (4 s) shows in the sample
    // at 10, the one at frame 720 (12 s) in the sample at 20, and 30 is never reached.
    for (int frame = 0; frame < 60 * 25; ++frame) {
        const double now = Now();
        if (frame == 60 * 4) Write("MoneyAmount", Type::Int, "20", now);
        if (frame == 60 * 12) Write("MoneyAmount", Type::Int, "15", now);
        Frame();
    }
    std::vector<std::pair<double, int>> got;
    for (const auto& s : stats.walletSamples()) got.emplace_back(s.time, s.wallet);
    // Times are compared exactly, so a sample must carry the round figure and not a frame time
    // slightly off it.
    EXPECT_EQ(got, (std::vector<std::pair<double, int>>{{0, 7}, {10, 20}, {20, 15}}));
    EXPECT_EQ(stats.wallet(), 15);
}

TEST_F(RunStatsTest, CustomersSpawnedLeftAndServed) {
    stats.Begin(store, scene());
    SceneObject* a = AddCustomer();
    SceneObject* b = AddCustomer();
    SceneObject* c = AddCustomer();
    Frame();
    EXPECT_EQ(stats.customersSpawned(), 3);
    a->GetComponent<FakeCustomer>()->canCollect = false;  // took its product
    // Lets the statistics see the changed flag while the customer still exists; it is destroyed
    // before the next look.
    Frame();
    c->SetActive(false);  // hidden customers are still in the shop
    scene().Destroy(a);
    scene().Destroy(b);
    Frame();
    EXPECT_EQ(stats.customersSpawned(), 3);
    // `a` and `b` are gone, but only `a` had its product, hence two left and one served.
    EXPECT_EQ(stats.customersLeft(), 2);
    EXPECT_EQ(stats.customersServed(), 1);
    AddCustomer();
    Frame();
    EXPECT_EQ(stats.customersSpawned(), 4);
}

TEST_F(RunStatsTest, ASceneChangeTakesItsCustomersWithoutCountingThemAsLeft) {
    stats.Begin(store, scene());
    AddCustomer();
    Frame();
    ASSERT_EQ(engine.Scenes().LoadNow(test::FixturePath("empty.json")), "");
    // The first look at the new scene, where the old customer is missing without having left.
    Frame();
    EXPECT_EQ(stats.customersSpawned(), 1);
    EXPECT_EQ(stats.customersLeft(), 0);
}

TEST_F(RunStatsTest, ServedIsUnknownWithoutADescribedCustomer) {
    RunStats::Vocabulary words = TestWords();
    words.customerType = "NoSuchCustomerType";
    RunStats blind(words);
    blind.Begin(store, scene());
    // An unknown figure is kept apart from zero, and becomes null in the report.
    EXPECT_EQ(blind.customersServed(), std::nullopt);
    EXPECT_TRUE(blind.ToJson()["customers"]["served"].is_null());
}

TEST_F(RunStatsTest, NotesCollectedAreTheDropsOfAStacksCount) {
    store.SetInt("ShopNameCandy1", 2);  // two notes already lying there
    stats.Begin(store, scene());
    Write("ShopNameCandy1", Type::Int, "3", 1);
    // The stack falls from 3 to 0, so the two notes from before the run count as collected too.
    Write("ShopNameCandy1", Type::Int, "0", 2);  // collected 3
    Write("ShopNameCandy2", Type::Int, "1", 3);
    Write("ShopNameCandy2", Type::Int, "2", 4);
    Write("ShopNameCandy2", Type::Int, "0", 5);  // collected 2
    Write("ShopNameCandy1", Type::Int, "1", 6);
    Write("ShopNameCandy1", Type::Deleted, "", 7);  // a reset is no collection
    // The deletion made the stack forget its 1. Otherwise this write would count as a drop and the
    // total would be 6.
    Write("ShopNameCandy1", Type::Int, "0", 8);
    EXPECT_EQ(stats.notesCollected(), 5);
}

// Each write of a perk's price key is one purchase; other keys that end
// alike (the player's walking speed, a buy point's price) are not.
TEST(PerkStats, CountsEveryPriceWriteOfAPerk) {
    PerkStats perks;
    perks.OnWrite(Entry{"CandyStaff1HelperBuyVal", Type::Int, "100"}, 10);
    perks.OnWrite(Entry{"CandyStaff1HelperBuyVal", Type::Int, "150"}, 40);
    perks.OnWrite(Entry{"CandyShop-GameplayPlayerSpeedBuyAmount", Type::Int, "200"}, 55);
    perks.OnWrite(Entry{"CandyStaff1SpeedBuyVal", Type::Deleted, ""}, 60);
    perks.OnWrite(Entry{"CandyShop-GameplaySpeed", Type::Float, "6"}, 55);
    perks.OnWrite(Entry{"CandyLollipopMachine1PurchaseAmount", Type::Int, "20"}, 5);
    perks.OnWrite(Entry{"1SpeedVal", Type::Float, "3"}, 70);
    const Json j = perks.ToJson();
    // The writes of 100, 150 and 200 count. The last of them came at 55, so the ignored writes at
    // 60 and 70 do not move the last time.
    EXPECT_EQ(j["count"], 3);
    EXPECT_EQ(j["lastTime"], 55.0);
    ASSERT_EQ(j["purchases"].size(), 2u);
    // Not in order of first purchase: the key bought at 55 stands before the one bought at 10, as
    // it would when sorted by key.
    EXPECT_EQ(j["purchases"][0]["key"], "CandyShop-GameplayPlayerSpeedBuyAmount");
    EXPECT_EQ(j["purchases"][1]["times"], Json::parse("[10.0, 40.0]"));
    EXPECT_TRUE(PerkStats().ToJson()["lastTime"].is_null());
}

}  // namespace
}  // namespace sf::app
