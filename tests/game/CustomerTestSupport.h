#pragma once
// A small shop for the customer and checkout tests: a whole game
// (GameTest) with a seeded random source, the scene customers_shop.json
// (spawner with its exit, shelves A and B active and C inactive, each with
// two standing points, desks "Desk" and "Desk2" with three queue places
// each and their cash stacks, a player far away) and helpers to drive it.
// The spawner's component starts disabled, so customers come only when a
// test asks (its start wave runs once a test enables it).
#include <functional>
#include <string>
#include <vector>

#include "customers/BillingDesk.h"
#include "customers/Customer.h"
#include "customers/CustomerPoints.h"
#include "customers/CustomerSpawner.h"
#include "platform/anim/Animator.h"
#include "platform/math/Quat.h"
#include "platform/nav/NavAgent.h"
#include "platform/scene/AssetLibrary.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "production/FoodPlaceManager.h"
#include "production/Item.h"
#include "state/MoneyStackManager.h"
#include "tests/game/StateTestSupport.h"

namespace sf {

class ShopTest : public GameTest {
  protected:
    static constexpr uint64_t kSeed = 20240611;

    ShopTest() : GameTest(kSeed) {}

    // Loads the shop and runs its first frame (Awake, Start).
    void OpenShop(const std::string& fixture = "customers_shop.json") {
        ASSERT_EQ(Load(fixture), "");
        engine().Tick();
    }

    SceneObject* Obj(const std::string& path) { return scene().FindObject(path); }
    CustomerSpawner& Spawner() { return *Obj("Spawner")->GetComponent<CustomerSpawner>(); }
    BillingDesk& Desk(const std::string& name = "Desk") {
        return *Obj(name)->GetComponent<BillingDesk>();
    }
    FoodPlaceManager& Shelf(const std::string& name) {
        return *Obj(name)->GetComponent<FoodPlaceManager>();
    }
    MoneyStackManager& Stack(const std::string& name) {
        return *Obj(name)->GetComponent<MoneyStackManager>();
    }
    SceneObject& PlayerObj() { return *Obj("Player"); }
    std::vector<Customer*> Customers() { return scene().FindObjectsOfType<Customer>(); }
    int SavedNotes(int stackId) { return prefs().GetStoredMoney("Test", stackId); }

    // Only these shelves stay active (before any customer has started).
    void KeepShelves(const std::vector<std::string>& names) {
        for (const char* s : {"ShelfA", "ShelfB", "ShelfC"}) {
            SceneObject* shelf = nullptr;
            for (SceneObject* r : scene().roots())
                if (r->name() == s) shelf = r;
            bool keep = false;
            for (const std::string& n : names) keep = keep || n == s;
            shelf->SetActive(keep);
        }
    }

    // A customer from the spawner, started (it has picked its point and desk).
    Customer* Spawn() {
        Customer* c = Spawner().SpawnCustomer();
        engine().Tick();
        return c;
    }

    // `n` products put on the shelf in this frame, in order; returns them.
    std::vector<Item*> Stock(FoodPlaceManager& shelf, int n) {
        std::vector<Item*> items;
        for (int i = 0; i < n; ++i) {
            SceneObject* o = Instantiate(world().assets.LoadTemplate("game/customers_candy"),
                                         scene(), Vec3(0, 1, 0), Quat::Identity());
            Item* item = o->GetComponent<Item>();
            shelf.AddItem(*item);
            items.push_back(item);
        }
        return items;
    }

    // Puts the player into (or far away from) a desk's zone.
    void PlayerTo(const std::string& deskName) {
        PlayerObj().SetPosition(Obj(deskName)->position());
    }
    void PlayerAway() { PlayerObj().SetPosition(Vec3(12, 0, 12)); }

    // Ticks until `done` holds; false if `seconds` of game time pass first.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        return engine().RunUntil(done, seconds);
    }

    // Arrived and standing still at its claimed point.
    static bool AtPoint(const Customer* c) {
        return c->customerPoints && c->ReachedDestinationOrGaveUp() &&
               Vec3::Distance(c->transform()->position(),
                              c->customerPoints->transform()->position()) < 0.3f;
    }
    bool Queued(const Customer* c, const std::string& deskName = "Desk") {
        for (const Ref<Customer>& q : Desk(deskName).customersForBilling)
            if (q == c) return true;
        return false;
    }
};

}  // namespace sf
