#pragma once
// The buy point fixture (buypoint_shop.json) run through the real frame
// loop of a whole game (GameTest) with a seeded random source, on the
// fixture's store, which outlives restarts.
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
// Another shop made of the same parts may be named instead of the fixture.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "customers/Customer.h"
#include "platform/audio/Vibration.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text3D.h"
#include "progression/BuyPoint.h"
#include "progression/BuyPointKeys.h"
#include "state/CoinsManager.h"
#include "tests/game/StateTestSupport.h"

namespace sf {

class BuyPointWorld : public GameTest {
protected:
    static constexpr uint64_t kSeed = 7;

    explicit BuyPointWorld(std::string fixture = "buypoint_shop.json")
        : GameTest(kSeed, FixtureAssets() / "game" / "buypoint_assets"), fixture_(std::move(fixture)) {
        Listen();
    }
    ~BuyPointWorld() override { StopListening(); }

    // ---- the run ----
    // Loads the shop and runs its first frame (all Starts, saved unlocks).
    void LoadShop() {
        ASSERT_EQ(Load(fixture_), "");
        engine().Tick();
    }
    // The app closes and opens again on the same store; the counts of what
    // happened go on across it.
    void Restart() {
        RestartGame();
        Listen();
        LoadShop();
    }
    void Wallet(int amount) { store().SetInt("MoneyAmount", amount); }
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
            engine().Tick();
            done += engine().LastFixedSteps();
        }
    }

    // ---- the shop's parts ----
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
    std::string SavedUnlock(const char* prefName, int srNo) {
        return store().GetString(BuyPointKeys::Unlocked(prefName, srNo), "<absent>");
    }
    int SavedRemaining(const char* prefName, int srNo) {
        return store().GetInt(BuyPointKeys::PurchaseAmount(prefName, srNo), -1);
    }
    bool CameraWasSentTo(Vec3 p) const {
        for (const Vec3& t : cameraTargets)
            if (Vec3::Approx(t, p)) return true;
        return false;
    }

    std::vector<Vec3> cameraTargets;
    int tutorialUpdates = 0;
    int tutorialCompletes = 0;
    int firstPurchases = 0;
    int videoOffers = 0;
    int parkingVideoOffers = 0;

private:
    // The camera visits, tutorial events and video offers of the current game.
    void Listen() {
        SharedState& s = shared();
        s.CameraFollow.a_OnMoveToTarget.Subscribe(this, [this](Vec3 p) { cameraTargets.push_back(p); });
        s.CandyShopSequenceManager.a_OnUpdateTutorial.Subscribe(this, [this] { ++tutorialUpdates; });
        s.CandyShopSequenceManager.a_OnTutorialComplete.Subscribe(this, [this] { ++tutorialCompletes; });
        s.CandyShopSequenceManager.a_OnFirstPurchaseComplete.Subscribe(this, [this] { ++firstPurchases; });
        s.GameManager.a_OnShowVideoForBuyPoint.Subscribe(this, [this] { ++videoOffers; });
        s.GameManager.a_OnShowVideoForParkingSlot.Subscribe(this, [this] { ++parkingVideoOffers; });
    }
    void StopListening() {
        SharedState& s = shared();
        s.CameraFollow.a_OnMoveToTarget.Unsubscribe(this);
        s.CandyShopSequenceManager.a_OnUpdateTutorial.Unsubscribe(this);
        s.CandyShopSequenceManager.a_OnTutorialComplete.Unsubscribe(this);
        s.CandyShopSequenceManager.a_OnFirstPurchaseComplete.Unsubscribe(this);
        s.GameManager.a_OnShowVideoForBuyPoint.Unsubscribe(this);
        s.GameManager.a_OnShowVideoForParkingSlot.Unsubscribe(this);
    }

    std::string fixture_;
};

}  // namespace sf
