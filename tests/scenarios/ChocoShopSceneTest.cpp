// The second shop's scene run through the whole engine (every platform
// system, every game type, an in-memory store) with the player steered by
// feeding the pointer to the floating stick, as a finger would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/nav/NavWorld.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneFile.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/UiPress.h"
#include "player/Joystick.h"
#include "player/PlayerController.h"
#include "player/PlayerManager.h"
#include "production/Item.h"
#include "progression/BuyPoint.h"
#include "progression/BuyPointComplete.h"
#include "progression/BuyPointKeys.h"
#include "progression/CheckUnlockStatus.h"
#include "shell/Game.h"
#include "state/CoinsManager.h"
#include "state/MoneyStackManager.h"
#include "state/PrefKeys.h"

namespace sf {
namespace {

namespace fs = std::filesystem;

const char* kScene = "ChocoShop";
constexpr int kCompletionReward = 850;

fs::path AssetsDir() {
    return fs::path(SHOPFLOOR_SOURCE_DIR) / "assets";
}

Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

// Whether `p` lies inside the trigger zone of `zone` (ground plane).
bool InZone(const SceneObject& zone, Vec3 p) {
    for (const Collider* c : zone.GetComponents<Collider>()) {
        if (!c->isTrigger) continue;
        const WorldShape shape = c->WorldVolume();
        if (shape.kind != WorldShape::Kind::Box) continue;
        const Vec3 local = shape.box.ToLocal(p);
        if (std::fabs(local.x) <= shape.box.half.x && std::fabs(local.z) <= shape.box.half.z)
            return true;
    }
    return false;
}

class ChocoShopScene : public ::testing::Test {
  protected:
    static constexpr float kKnobOffset = 40;  // pixels from the base: well inside the stick's reach
    static constexpr float kCornerReached = 0.2f;

    ChocoShopScene() {
        Log::SetSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) errors.emplace_back(text);
        });
    }
    ~ChocoShopScene() override {
        game.reset();
        Log::SetSink({});
    }

    GameOptions Options() {
        GameOptions o;
        o.assets = AssetsDir();
        o.seed = 11;
        o.store = store.get();
        return o;
    }
    // A fresh game on the store as it is now (a new launch), in this shop.
    void Launch() {
        game.reset();
        game = std::make_unique<Game>(Options());
        ASSERT_EQ(engine().Scenes().LoadBuildList(AssetsDir() / "scenes" / "build.json"), "");
        ASSERT_EQ(engine().Scenes().LoadNow(kScene), "");
        engine().Tick();  // Awake, Start
        ASSERT_TRUE(UiPress::ByPath(scene(), "Canvas/StartPanel")) << "no start screen";
        engine().Tick();
    }

    Engine& engine() { return game->engine(); }
    World& world() { return game->world(); }
    double Now() { return world().time.time; }
    Scene& scene() { return engine().ActiveScene(); }
    SceneObject& Obj(const std::string& path) {
        SceneObject* o = scene().FindObject(path);
        if (!o) ADD_FAILURE() << "no object " << path;
        return *o;
    }
    // Also finds inactive objects: follows the path from a root by children.
    SceneObject* Find(const std::string& path) {
        size_t start = 0;
        SceneObject* at = nullptr;
        while (start <= path.size()) {
            const size_t end = std::min(path.find('/', start), path.size());
            const std::string part = path.substr(start, end - start);
            const std::vector<SceneObject*> level = at ? at->children() : scene().roots();
            auto it = std::find_if(level.begin(), level.end(),
                                   [&](SceneObject* o) { return o->name() == part; });
            if (it == level.end()) return nullptr;
            at = *it;
            start = end + 1;
        }
        return at;
    }
    std::vector<BuyPoint*> Chain() {
        std::vector<BuyPoint*> points;
        for (SceneObject* o : Find("BuyPoints")->children())
            points.push_back(o->GetComponent<BuyPoint>());
        return points;
    }
    SceneObject& PlayerObj() { return Obj("Player"); }
    PlayerManager& Stack() { return *PlayerObj().GetComponent<PlayerManager>(); }
    int Wallet() { return scene().FindObjectOfType<CoinsManager>()->collectedMoney; }
    MoneyStackManager& CashStack1() {
        return *Obj("Checkout/CashStack1").GetComponent<MoneyStackManager>();
    }
    SceneObject& CompletionPanel() { return *Find("Canvas/NextShopPanel"); }

    // ---- the finger on the stick ----

    // Steers along the navigation path until `arrived` holds; lets go then.
    bool WalkUntil(Vec3 goal, const std::function<bool()>& arrived, double seconds) {
        Input& input = world().input();
        const double end = Now() + seconds;
        bool held = false;
        Vec2 pointer{world().screen.size().x * 0.5f, world().screen.size().y * 0.35f};
        while (Now() < end) {
            if (arrived()) {
                input.FeedPointer(false, pointer);
                engine().Tick();
                return true;
            }
            const Joystick* stick = PlayerObj().GetComponent<PlayerController>()->joystick.Get();
            if (held && stick->isTracking()) {
                const Vec3 d = Heading(goal);
                pointer = stick->center->screenPosition() + Vec2{d.x, d.z} * kKnobOffset;
            }
            held = true;
            input.FeedPointer(true, pointer);
            engine().Tick();
        }
        input.FeedPointer(false, pointer);
        engine().Tick();
        return false;
    }
    bool WalkInto(const std::string& path, double seconds = 30) {
        SceneObject& zone = Obj(path);
        return WalkUntil(
            zone.position(), [&] { return Inside(zone); }, seconds);
    }
    bool Inside(SceneObject& zone) {
        const Vec3 p = PlayerObj().position();
        const Vec3 towards = Flat(zone.position() - p);
        const float len = towards.Length();
        const Vec3 deeper = len > 0.3f ? p + towards * (0.3f / len) : p;
        return InZone(zone, p) && InZone(zone, deeper);
    }
    bool WalkTo(const std::string& path, float reach = 0.3f, double seconds = 30) {
        SceneObject& target = Obj(path);
        return WalkUntil(
            target.position(),
            [&] { return Flat(target.position() - PlayerObj().position()).Length() <= reach; },
            seconds);
    }
    Vec3 Heading(Vec3 goal) {
        const Vec3 from = PlayerObj().position();
        Vec3 aim = goal;
        for (const Vec3& corner : world().nav().FindPath(from, goal)) {
            if (Flat(corner - from).Length() > kCornerReached) {
                aim = corner;
                break;
            }
        }
        Vec3 d = Flat(aim - from);
        const float len = d.Length();
        return len > 1e-4f ? d / len : Vec3::Forward();
    }
    bool StandUntil(const std::function<bool()>& done, double seconds) {
        const double end = Now() + seconds;
        while (Now() < end) {
            if (done()) return true;
            engine().Tick();
        }
        return done();
    }
    void Stand(double seconds) {
        StandUntil([] { return false; }, seconds);
    }

    // Marks every buy point of the chain but the last `left` bought.
    void SaveChainBought(size_t left) {
        Launch();
        std::vector<std::string> keys;
        const std::vector<BuyPoint*> points = Chain();
        for (size_t i = 0; i + left < points.size(); ++i)
            keys.push_back(BuyPointKeys::Unlocked(points[i]->prefName, points[i]->srNo));
        game.reset();
        for (const std::string& key : keys) store->SetString(key, "True");
    }

    std::unique_ptr<PrefStore> store = PrefStore::OpenInMemory();
    std::unique_ptr<Game> game;
    std::vector<std::string> errors;
};

// ---- the files ----

TEST_F(ChocoShopScene, SceneAndItsProductTemplatesValidate) {
    Game files(Options());
    std::vector<fs::path> paths{AssetsDir() / "scenes" / "ChocoShop.json"};
    for (const char* product : {"Truffle", "ChocoCookie", "HotCocoa"})
        paths.push_back(AssetsDir() / "templates" / "Items" / (std::string(product) + ".json"));
    for (const fs::path& path : paths) {
        const auto kind = path.parent_path().filename() == "scenes" ? SceneFile::Kind::Scene
                                                                    : SceneFile::Kind::Auto;
        EXPECT_EQ(SceneFile::Validate(files.world(), path, kind), std::vector<std::string>{})
            << path;
    }
}

// One buy point shown at a new game, each revealing the next, prices rising
// above the first shop's, keys of this shop's own, every unlock hidden until
// bought and restored by its own CheckUnlockStatus; the last completes the
// shop through its manager.
TEST_F(ChocoShopScene, BuyPointChainIsComplete) {
    Launch();
    const std::vector<BuyPoint*> points = Chain();
    ASSERT_GE(points.size(), 8u);
    std::set<Component*> restored;
    for (CheckUnlockStatus* c : scene().FindObjectsOfType<CheckUnlockStatus>())
        restored.insert(c->_buyPoint.Get());

    std::set<std::string> keys;
    for (size_t i = 0; i < points.size(); ++i) {
        BuyPoint* bp = points[i];
        ASSERT_NE(bp, nullptr);
        SCOPED_TRACE(bp->gameObject()->name());
        EXPECT_EQ(bp->gameObject()->activeSelf(), i == 0);
        EXPECT_EQ(bp->prefName.rfind("Choco", 0), 0u) << bp->prefName;
        EXPECT_EQ(bp->purchaseAmount % 5, 0);
        EXPECT_GT(bp->purchaseAmount, i == 0 ? 50 : points[i - 1]->purchaseAmount);
        EXPECT_TRUE(keys.insert(BuyPointKeys::Unlocked(bp->prefName, bp->srNo)).second)
            << "key used twice";
        ASSERT_TRUE(bp->objectToUnlock);
        EXPECT_FALSE(bp->objectToUnlock->activeSelf());
        EXPECT_TRUE(restored.count(bp)) << "no CheckUnlockStatus";
        BuyPointComplete* next = bp->gameObject()->GetComponent<BuyPointComplete>();
        ASSERT_NE(next, nullptr);
        const bool last = i + 1 == points.size();
        EXPECT_EQ(next->shopComplete, last);
        if (!last) {
            EXPECT_TRUE(next->showNextBuyPointOnPurchase);
            EXPECT_EQ(next->buyPoint.Get(), points[i + 1]->gameObject());
        }
    }
    EXPECT_GT(points.back()->purchaseAmount, 600);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// Every unlock saved comes back at the next launch, and no pad is left.
TEST_F(ChocoShopScene, EveryUnlockIsRestored) {
    SaveChainBought(1);
    Launch();
    const std::vector<BuyPoint*> points = Chain();
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        SCOPED_TRACE(points[i]->gameObject()->name());
        EXPECT_FALSE(points[i]->gameObject()->activeSelf());
        EXPECT_TRUE(points[i]->objectToUnlock->activeInHierarchy());
    }
    EXPECT_TRUE(points.back()->gameObject()->activeInHierarchy());
    EXPECT_FALSE(points.back()->objectToUnlock->activeSelf());
    EXPECT_EQ(store->GetString("ChocoShopComplete", "false"), "false");
}

// The shop opens on itself: the next launch comes back here.
TEST_F(ChocoShopScene, TheShopBecomesTheCurrentScene) {
    store->SetString("CurrentScene", "CandyShop-Gameplay");
    Launch();
    Stand(0.5);
    EXPECT_EQ(PrefKeys(world()).CurrentScene(), kScene);
    EXPECT_EQ(PrefKeys(world()).GetCurrentSceneIndex(), 2);
}

// ---- the core loop, played ----

// No tutorial: customers come at once. Machine → stack → shelf → customer →
// desk → this shop's cash stack → wallet → the first buy point.
TEST_F(ChocoShopScene, FirstSalesPayForTheFirstBuyPoint) {
    Launch();
    BuyPoint& first = *Chain().front();
    EXPECT_EQ(Wallet(), 0) << "a new game";
    const std::string firstPath = "BuyPoints/" + first.gameObject()->name();
    const std::string secondPath = "BuyPoints/" + Chain()[1]->gameObject()->name();
    while (Wallet() < first.purchaseAmount) {
        ASSERT_LT(Now(), 400) << "wallet " << Wallet();
        ASSERT_TRUE(WalkTo("Production/TruffleMachine/Slot1", 0.6f));
        ASSERT_TRUE(StandUntil([&] { return Stack().collectedItem.size() == 5; }, 15));
        for (const Ref<Item>& item : Stack().collectedItem) EXPECT_EQ(item->itemName, "Truffle");
        ASSERT_TRUE(WalkInto("Shelves/TruffleShelf"));
        ASSERT_TRUE(StandUntil([&] { return Stack().collectedItem.empty(); }, 3));
        ASSERT_TRUE(WalkTo("Checkout/CashierSpot"));
        ASSERT_TRUE(StandUntil([&] { return CashStack1().money.size() >= 6; }, 90))
            << "notes on the stack: " << CashStack1().money.size();
        EXPECT_EQ(PrefKeys(world()).GetStoredMoney(kScene, 1),
                  static_cast<int>(CashStack1().money.size()));
        ASSERT_TRUE(WalkInto("Checkout/CashStack1"));
        ASSERT_TRUE(StandUntil([&] { return CashStack1().money.empty(); }, 2));
        Stand(1);
        EXPECT_EQ(PrefKeys(world()).GetStoredMoney(kScene, 1), 0);
    }

    const std::string key = BuyPointKeys::Unlocked(first.prefName, first.srNo);
    SceneObject* machine = first.objectToUnlock.Get();
    const int wallet = Wallet();
    const int price = first.purchaseAmount;
    ASSERT_TRUE(WalkInto(firstPath));
    ASSERT_TRUE(StandUntil([&] { return store->HasKey(key); }, 10));
    engine().Tick();
    EXPECT_EQ(Wallet(), wallet - price);
    EXPECT_TRUE(machine->activeInHierarchy());
    EXPECT_EQ(Find(firstPath), nullptr);
    ASSERT_NE(Find(secondPath), nullptr);
    EXPECT_TRUE(Find(secondPath)->activeInHierarchy());
    Stand(1);
    int made = 0;
    for (SceneObject* slot : machine->children())
        for (SceneObject* o : slot->children())
            if (Item* item = o->GetComponent<Item>()) made += item->itemName == "ChocoCookie";
    EXPECT_EQ(made, 3);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// ---- completion ----

// However the last pad comes to be bought (restored at a launch, or paid
// for on the spot), the shop pays its reward once, shows its panel and
// saves its flag; the panel's OK hides it; a later launch pays nothing.
TEST_F(ChocoShopScene, CompletingTheShopPaysOnceAndShowsThePanel) {
    struct Case {
        const char* name;
        bool buyLastOnTheSpot;
    };
    for (const Case& c : {Case{"restored", false}, Case{"bought", true}}) {
        SCOPED_TRACE(c.name);
        game.reset();  // it holds the store
        store = PrefStore::OpenInMemory();
        SaveChainBought(c.buyLastOnTheSpot ? 1 : 0);
        int price = 0;
        if (c.buyLastOnTheSpot) {
            Launch();
            price = Chain().back()->purchaseAmount;
            game.reset();
            store->SetInt("MoneyAmount", price);
        }
        Launch();
        if (c.buyLastOnTheSpot) {
            EXPECT_FALSE(CompletionPanel().activeSelf());
            ASSERT_TRUE(WalkInto("BuyPoints/" + Chain().back()->gameObject()->name(), 60));
            ASSERT_TRUE(StandUntil([&] { return CompletionPanel().activeSelf(); }, 30));
        }
        Stand(1);
        EXPECT_EQ(Wallet(), kCompletionReward);
        EXPECT_EQ(store->GetString("ChocoShopComplete", "false"), "true");
        EXPECT_TRUE(CompletionPanel().activeSelf());
        ASSERT_TRUE(UiPress::ByPath(scene(), "Canvas/NextShopPanel/Card/OkButton"));
        engine().Tick();
        EXPECT_FALSE(CompletionPanel().activeSelf());

        Launch();
        Stand(1);
        EXPECT_EQ(Wallet(), kCompletionReward) << "paid twice";
        EXPECT_FALSE(CompletionPanel().activeSelf());
        EXPECT_EQ(errors, std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace sf
