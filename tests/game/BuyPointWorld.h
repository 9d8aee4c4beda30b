#pragma once
// The buy point fixture (buypoint_shop.json) run through the real frame
// loop with physics, tweens and audio, an in-memory store that outlives
// restarts, a seeded random source and the log captured.
//
// The shop: a player far off, the wallet, one customer spawner, and a chain
// DeskPoint (100, shown) → ShelfPoint (50, hidden, order level 3) →
// DecorPoint (20, hidden, custom camera target, completes the shop), plus
// the on-video VideoPoint. Their CheckUnlockStatus restorers run from the
// end of the chain backwards.
//
// The sound player knows no buy point clip, so every "BuyPoint" and
// "Unlock" request leaves one log line: that is how sounds are counted.
// Customers come from buypoint_assets (one template, a bare Customer).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "customers/Customer.h"
#include "flow/CandyShopSequenceManager.h"
#include "flow/GameManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RegisterAudioTypes.h"
#include "platform/audio/Vibration.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/store/PrefStore.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/RegisterUiTypes.h"
#include "platform/ui/Text3D.h"
#include "player/CameraFollow.h"
#include "progression/BuyPoint.h"
#include "progression/BuyPointKeys.h"
#include "shell/RegisterGameTypes.h"
#include "state/CoinsManager.h"
#include "state/CustomHelper.h"

namespace sf {

class BuyPointWorld : public ::testing::Test {
protected:
    static constexpr uint64_t kSeed = 7;

    BuyPointWorld() {
        PrefStore::SetCurrent(store.get());
        RegisterGameTypes();
        RegisterUiTypes();
        RegisterAudioTypes();
        RegisterPhysicsTypes();
        Log::SetSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) errors.emplace_back(text);
        });
        CameraFollow::a_OnMoveToTarget.Subscribe(this, [this](Vec3 p) { cameraTargets.push_back(p); });
        CandyShopSequenceManager::a_OnUpdateTutorial.Subscribe(this, [this] { ++tutorialUpdates; });
        CandyShopSequenceManager::a_OnTutorialComplete.Subscribe(this, [this] { ++tutorialCompletes; });
        CandyShopSequenceManager::a_OnFirstPurchaseComplete.Subscribe(this, [this] { ++firstPurchases; });
        GameManager::a_OnShowVideoForBuyPoint.Subscribe(this, [this] { ++videoOffers; });
        StartEngine();
    }
    ~BuyPointWorld() override {
        StopEngine();
        CameraFollow::a_OnMoveToTarget.Unsubscribe(this);
        CandyShopSequenceManager::a_OnUpdateTutorial.Unsubscribe(this);
        CandyShopSequenceManager::a_OnTutorialComplete.Unsubscribe(this);
        CandyShopSequenceManager::a_OnFirstPurchaseComplete.Unsubscribe(this);
        GameManager::a_OnShowVideoForBuyPoint.Unsubscribe(this);
        Log::SetSink({});
        PrefStore::SetCurrent(nullptr);
    }

    // ---- the run ----
    // Loads the shop and runs its first frame (all Starts, saved unlocks).
    void LoadShop() {
        ASSERT_EQ(engine->Scenes().LoadNow(std::string(SHOPFLOOR_SOURCE_DIR) +
                                           "/tests/fixtures/game/buypoint_shop.json"),
                  "");
        engine->Tick();
    }
    // The app closes and opens again on the same store.
    void Restart() {
        StopEngine();
        StartEngine();
        LoadShop();
    }
    void Wallet(int amount) { PrefStore::Current().SetInt("MoneyAmount", amount); }
    // The player stands on `where` from the next physics step on; runs
    // until the zone has been entered (or left) by the physics.
    void StepOn(const char* point) {
        playerObject()->SetPosition(Obj(point)->position());
        PhysicsSteps(2);
    }
    void StepOff() {
        playerObject()->SetPosition(Vec3(0, 0, -30));
        PhysicsSteps(2);
    }
    void PhysicsSteps(int n) {
        for (int done = 0, frames = 0; done < n && frames < 10 * n; ++frames) {
            engine->Tick();
            done += engine->LastFixedSteps();
        }
    }

    // ---- the shop's parts ----
    Scene& scene() { return engine->ActiveScene(); }
    SceneObject* Obj(const char* path) { return scene().FindObject(path); }
    SceneObject* playerObject() { return Obj("Player"); }
    BuyPoint* Point(const char* name) {
        SceneObject* o = Obj(name);
        return o ? o->GetComponent<BuyPoint>() : nullptr;
    }
    std::string Label(const char* point) { return Obj(point)->Find("Label")->GetComponent<Text3D>()->text; }
    CoinsManager& wallet() { return *Obj("Wallet")->GetComponent<CoinsManager>(); }
    bool Active(const char* name) { return Obj(name) && Obj(name)->activeInHierarchy(); }
    int Customers() { return static_cast<int>(scene().FindObjectsOfType<Customer>().size()); }

    // ---- what happened ----
    int Requests(const std::string& sound) const {
        int n = 0;
        for (const std::string& line : errors)
            if (line == sound + "  AudioClip Not Found") ++n;
        return n;
    }
    static std::string SavedUnlock(const char* prefName, int srNo) {
        return PrefStore::Current().GetString(BuyPointKeys::Unlocked(prefName, srNo), "<absent>");
    }
    static int SavedRemaining(const char* prefName, int srNo) {
        return PrefStore::Current().GetInt(BuyPointKeys::PurchaseAmount(prefName, srNo), -1);
    }
    bool CameraWasSentTo(Vec3 p) const {
        for (const Vec3& t : cameraTargets)
            if (Vec3::Approx(t, p)) return true;
        return false;
    }

    std::unique_ptr<PrefStore> store = PrefStore::OpenInMemory();
    std::unique_ptr<Engine> engine;
    std::vector<std::string> errors;
    std::vector<Vec3> cameraTargets;
    int tutorialUpdates = 0;
    int tutorialCompletes = 0;
    int firstPurchases = 0;
    int videoOffers = 0;

private:
    static void ResetShared() {
        TweenSystem::Instance().Reset();
        PhysicsWorld::Instance().Reset();
        AudioSystem::Instance().Reset();
        Vibration::Clear();
        Time::timeScale = 1;
        CustomHelper::_buyPoint = nullptr;
        CustomHelper::isSittingAreaAvailable = false;
    }
    void StartEngine() {
        Assets::SetRoot(std::string(SHOPFLOOR_SOURCE_DIR) + "/tests/fixtures/game/buypoint_assets");
        Templates::ClearCache();
        ResetShared();
        Random::InitState(kSeed);
        engine = std::make_unique<Engine>();
        engine->AddSystem(&PhysicsWorld::Instance());
        engine->AddSystem(&AudioSystem::Instance());
        engine->AddSystem(&TweenSystem::Instance());
    }
    void StopEngine() {
        engine.reset();
        ResetShared();
    }
};

}  // namespace sf
