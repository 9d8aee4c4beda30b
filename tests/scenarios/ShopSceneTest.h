#pragma once
// A shop's scene run through the whole engine (every platform system, every
// game type, an in-memory store) with the player steered by feeding the
// pointer to the floating stick, as a finger would. Each shop's scene test
// derives from it and names its scene and seed.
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
#include "platform/store/PrefStore.h"
#include "platform/ui/UiPress.h"
#include "player/Joystick.h"
#include "player/PlayerController.h"
#include "player/PlayerManager.h"
#include "progression/BuyPoint.h"
#include "progression/BuyPointComplete.h"
#include "progression/BuyPointKeys.h"
#include "progression/CheckUnlockStatus.h"
#include "shell/Game.h"
#include "state/CoinsManager.h"

namespace sf::scenes {

namespace fs = std::filesystem;

inline fs::path AssetsDir() {
    return fs::path(SHOPFLOOR_SOURCE_DIR) / "assets";
}

inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

// Whether `p` lies inside the trigger zone of `zone` (ground plane).
inline bool InZone(const SceneObject& zone, Vec3 p) {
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

class ShopSceneTest : public ::testing::Test {
  protected:
    static constexpr float kKnobOffset = 40;  // pixels from the base: well inside the stick's reach
    static constexpr float kCornerReached = 0.2f;

    ShopSceneTest(std::string sceneName, int seed) : sceneName_(std::move(sceneName)), seed_(seed) {
        Log::SetSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) errors.emplace_back(text);
        });
    }
    ~ShopSceneTest() override {
        game.reset();
        Log::SetSink({});
    }

    // A game on the store as it is now, seeded the same every time.
    GameOptions Options() {
        GameOptions o;
        o.assets = AssetsDir();
        o.seed = seed_;
        o.store = store.get();
        return o;
    }
    // A fresh game on the store as it is now (a new launch), in this shop.
    void Launch() {
        game.reset();
        game = std::make_unique<Game>(Options());
        ASSERT_EQ(engine().Scenes().LoadBuildList(AssetsDir() / "scenes" / "build.json"), "");
        ASSERT_EQ(engine().Scenes().LoadNow(sceneName_), "");
        Frame();  // Awake, Start
        // The start screen takes the first tap; the stick works after it.
        ASSERT_TRUE(UiPress::ByPath(scene(), "Canvas/StartPanel")) << "no start screen";
        Frame();
    }
    // One frame; a shop's test may note what it watches there.
    virtual void Frame() { engine().Tick(); }

    Engine& engine() { return game->engine(); }
    World& world() { return game->world(); }
    Input& input() { return world().input(); }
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
    // The shop's buy point chain, in its order (null where one is no buy point).
    std::vector<BuyPoint*> Chain() {
        std::vector<BuyPoint*> points;
        for (SceneObject* o : Find("BuyPoints")->children())
            points.push_back(o->GetComponent<BuyPoint>());
        return points;
    }
    // The chain as laid out: one buy point shown at a new game, each
    // revealing the next, prices in steps of 5 rising from above `floor`,
    // keys never repeated, every unlock hidden until bought and restored by
    // its own CheckUnlockStatus.
    void ExpectChainComplete(const std::vector<BuyPoint*>& points, int floor) {
        std::set<Component*> restored;
        for (CheckUnlockStatus* c : scene().FindObjectsOfType<CheckUnlockStatus>())
            restored.insert(c->_buyPoint.Get());
        std::set<std::string> keys;
        for (size_t i = 0; i < points.size(); ++i) {
            BuyPoint* bp = points[i];
            ASSERT_NE(bp, nullptr);
            SCOPED_TRACE(bp->gameObject()->name());
            EXPECT_EQ(bp->gameObject()->activeSelf(), i == 0);
            EXPECT_EQ(bp->purchaseAmount % 5, 0);
            EXPECT_GT(bp->purchaseAmount, i == 0 ? floor : points[i - 1]->purchaseAmount);
            EXPECT_TRUE(keys.insert(BuyPointKeys::Unlocked(bp->prefName, bp->srNo)).second)
                << "key used twice";
            ASSERT_TRUE(bp->objectToUnlock);
            EXPECT_FALSE(bp->objectToUnlock->activeSelf());
            EXPECT_TRUE(restored.count(bp)) << "no CheckUnlockStatus";
            BuyPointComplete* next = bp->gameObject()->GetComponent<BuyPointComplete>();
            ASSERT_NE(next, nullptr);
            if (i + 1 < points.size()) {
                EXPECT_TRUE(next->showNextBuyPointOnPurchase);
                EXPECT_EQ(next->buyPoint.Get(), points[i + 1]->gameObject());
            }
        }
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
    SceneObject& CompletionPanel() { return *Find("Canvas/NextShopPanel"); }
    SceneObject& PlayerObj() { return Obj("Player"); }
    PlayerManager& Stack() { return *PlayerObj().GetComponent<PlayerManager>(); }
    int Wallet() { return scene().FindObjectOfType<CoinsManager>()->collectedMoney; }

    // ---- the finger on the stick ----

    // Steers along the navigation path until `arrived` holds; lets go then.
    bool WalkUntil(Vec3 goal, const std::function<bool()>& arrived, double seconds) {
        const double end = Now() + seconds;
        bool held = false;
        Vec2 pointer{world().screen.size().x * 0.5f, world().screen.size().y * 0.35f};
        while (Now() < end) {
            if (arrived()) {
                input().FeedPointer(false, pointer);
                Frame();
                return true;
            }
            const Joystick* stick = PlayerObj().GetComponent<PlayerController>()->joystick.Get();
            if (held && stick->isTracking()) {
                const Vec3 d = Heading(goal);
                pointer = stick->center->screenPosition() + Vec2{d.x, d.z} * kKnobOffset;
            }
            held = true;
            input().FeedPointer(true, pointer);
            Frame();
        }
        input().FeedPointer(false, pointer);
        Frame();
        return false;
    }
    // Into the object's trigger zone (a little way in).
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
    // Within `reach` of the object (for spots without a zone).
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
    // Lets time pass with the stick let go.
    bool StandUntil(const std::function<bool()>& done, double seconds) {
        const double end = Now() + seconds;
        while (Now() < end) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    void Stand(double seconds) {
        StandUntil([] { return false; }, seconds);
    }

    std::unique_ptr<PrefStore> store = PrefStore::OpenInMemory();
    std::unique_ptr<Game> game;
    std::vector<std::string> errors;

  private:
    std::string sceneName_;
    int seed_;
};

}  // namespace sf::scenes
