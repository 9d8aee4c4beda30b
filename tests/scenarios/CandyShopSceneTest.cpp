// The first shop's scene run through the whole engine (every platform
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

#include "customers/CustomerSpawner.h"
#include "drivethru/AICar.h"
#include "drivethru/DeliveryGuy.h"
#include "drivethru/ParkingManager.h"
#include "drivethru/VehicleRoute.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/nav/NavWorld.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneFile.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/UiPress.h"
#include "player/CameraFollow.h"
#include "player/Joystick.h"
#include "player/PlayerController.h"
#include "player/PlayerManager.h"
#include "production/FoodPlaceManager.h"
#include "production/Item.h"
#include "progression/BuyParkingSlot.h"
#include "progression/BuyPoint.h"
#include "progression/BuyPointComplete.h"
#include "progression/BuyPointFill.h"
#include "progression/BuyPointKeys.h"
#include "progression/CheckUnlockStatus.h"
#include "shell/Game.h"
#include "state/CoinsManager.h"
#include "state/MoneyStackManager.h"
#include "state/PrefKeys.h"
#include "tests/scenarios/ShopSceneTest.h"

namespace sf {
namespace {

using scenes::AssetsDir;
using scenes::Flat;
using scenes::InZone;
namespace fs = std::filesystem;

const char* kScene = "CandyShop-Gameplay";

class CandyShopScene : public scenes::ShopSceneTest {
  protected:
    CandyShopScene() : ShopSceneTest(kScene, 7) {}

    MoneyStackManager& CashStack1() {
        return *Obj("Checkout/CashStack1").GetComponent<MoneyStackManager>();
    }

    // One frame, with the customers' whereabouts noted.
    void Frame() override {
        engine().Tick();
        NoteCustomers();
    }

    void NoteCustomers() {
        for (SceneObject* c : scene().FindAllWithTag("Customer")) {
            auto it = std::find_if(customers.begin(), customers.end(),
                                   [&](const Seen& s) { return s.ref.Get() == c; });
            if (it == customers.end()) {
                customers.push_back({Ref<SceneObject>(c), c->position()});
            } else {
                it->last = c->position();
            }
        }
    }

    // The first drive-thru car to park within 30 s, or null.
    AICar* WaitForParkedCar() {
        AICar* car = nullptr;
        StandUntil(
            [&] {
                for (SceneObject* o : scene().FindAllWithTag("DeliveryTruck"))
                    if (AICar* c = o->GetComponent<AICar>(); c && c->vehicleIsParked) car = c;
                return car != nullptr;
            },
            30);
        return car;
    }

    // ---- customers ----
    struct Seen {
        Ref<SceneObject> ref;
        Vec3 last;
    };

    // Every customer created is in the shop still or left through the exit.
    void ExpectCustomersAccountedFor() {
        SceneObject& exit = Obj("CustomerPhase/CustomerSpawner/Exit");
        for (const Seen& s : customers) {
            if (SceneObject* c = s.ref.Get()) {
                const Vec3 p = c->position();
                EXPECT_TRUE(std::fabs(p.x) < 15 && p.z > -21 && p.z < 15)
                    << "customer outside the shop at " << p.x << ", " << p.z;
            } else {
                // Gone: its last position was where the exit zone lies (it
                // moved at most a step between the last frame and the touch).
                EXPECT_LT(Flat(s.last - exit.position()).Length(), 3.5f)
                    << "customer vanished at " << s.last.x << ", " << s.last.z;
            }
        }
    }
    int CustomersAlive() {
        return static_cast<int>(
            std::count_if(customers.begin(), customers.end(),
                          [](const Seen& s) { return static_cast<bool>(s.ref); }));
    }

    std::vector<Seen> customers;
};

// ---- the files ----

TEST_F(CandyShopScene, SceneAndItsTemplatesValidate) {
    Game files(Options());
    for (const char* dir : {"scenes", "templates", "resources"}) {
        for (const auto& e : fs::recursive_directory_iterator(AssetsDir() / dir)) {
            if (!e.is_regular_file() || e.path().extension() != ".json" ||
                e.path().filename() == "build.json" ||
                e.path().parent_path().filename() == "Orders")
                continue;  // orders are data, read by the scene naming them
            const auto kind =
                std::string(dir) == "scenes" ? SceneFile::Kind::Scene : SceneFile::Kind::Auto;
            EXPECT_EQ(SceneFile::Validate(files.world(), e.path(), kind),
                      std::vector<std::string>{})
                << e.path();
        }
    }
}

// The chain as laid out: one buy point shown at a new game, each revealing
// the next, prices rising in steps the spending can reach exactly, every
// unlock hidden until bought and restored by its own CheckUnlockStatus.
TEST_F(CandyShopScene, BuyPointChainIsComplete) {
    Launch();
    const std::vector<BuyPoint*> points = Chain();
    ASSERT_GE(points.size(), 8u);
    ExpectChainComplete(points, 0);
}

// ---- the core loop, played ----

// A new game: the starting bundle, then machine → stack → shelf → customer
// → desk → cash stack → wallet → the first buy point, which unlocks its
// machine, shows the next buy point and brings two more customers.
TEST_F(CandyShopScene, FirstSalesPayForTheFirstBuyPoint) {
    Launch();
    ASSERT_TRUE(WalkInto("MoneyBundle"));
    ASSERT_TRUE(StandUntil([&] { return Wallet() == 50; }, 3)) << "wallet " << Wallet();

    ASSERT_TRUE(WalkTo("Production/CandyMachine/Slot1", 0.6f));
    ASSERT_TRUE(StandUntil([&] { return Stack().collectedItem.size() == 5; }, 10));
    for (const Ref<Item>& item : Stack().collectedItem) EXPECT_EQ(item->itemName, "Candy");

    ASSERT_TRUE(WalkInto("Shelves/CandyShelf"));
    ASSERT_TRUE(StandUntil([&] { return Stack().collectedItem.empty(); }, 3));

    // At the counter the customers who took a candy are served and pay;
    // the first sale shows the drive-thru's buy point.
    SceneObject* driveThru = Find("DriveThru/BuyPoint13 ParkingSlot1");
    ASSERT_NE(driveThru, nullptr);
    EXPECT_FALSE(driveThru->activeSelf());
    ASSERT_TRUE(WalkTo("Checkout/CashierSpot"));
    ASSERT_TRUE(StandUntil([&] { return CashStack1().money.size() >= 4; }, 60))
        << "notes on the stack: " << CashStack1().money.size();
    EXPECT_TRUE(driveThru->activeInHierarchy());
    EXPECT_EQ(PrefKeys(world()).GetStoredMoney("CandyShop", 1),
              static_cast<int>(CashStack1().money.size()));

    // The notes lying there when the player steps on are worth 5 each.
    const int before = Wallet();
    int notes = 0;
    SceneObject& cash = Obj("Checkout/CashStack1");
    ASSERT_TRUE(WalkUntil(
        cash.position(),
        [&] {
            if (!CashStack1().money.empty()) notes = static_cast<int>(CashStack1().money.size());
            return Inside(cash);
        },
        30));
    ASSERT_TRUE(StandUntil([&] { return CashStack1().money.empty(); }, 1));
    Stand(1);
    EXPECT_EQ(Wallet(), before + 5 * notes);
    EXPECT_EQ(PrefKeys(world()).GetStoredMoney("CandyShop", 1), 0);
    ASSERT_GE(Wallet(), 50);

    // The first buy point: 5 a step until its price is paid.
    BuyPoint& first = *Obj("BuyPoints/BuyPoint1 LollipopMachine").GetComponent<BuyPoint>();
    const std::string key = BuyPointKeys::Unlocked(first.prefName, first.srNo);
    SceneObject* machine = first.objectToUnlock.Get();
    const int price = first.purchaseAmount;
    const int wallet = Wallet();
    const int alive = CustomersAlive();
    ASSERT_TRUE(WalkInto("BuyPoints/BuyPoint1 LollipopMachine"));
    ASSERT_TRUE(StandUntil([&] { return store->HasKey(key); }, 10));
    Frame();
    EXPECT_EQ(Wallet(), wallet - price);
    EXPECT_TRUE(machine->activeInHierarchy());
    EXPECT_EQ(Find("BuyPoints/BuyPoint1 LollipopMachine"), nullptr);
    SceneObject* second = Find("BuyPoints/BuyPoint2 LollipopShelf");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->activeInHierarchy());
    EXPECT_EQ(CustomersAlive(), alive + 2);

    // The new machine fills its slots with its own product.
    Stand(1);
    int lollipops = 0;
    for (SceneObject* slot : machine->children())
        for (SceneObject* o : slot->children())
            if (Item* item = o->GetComponent<Item>()) lollipops += item->itemName == "Lollipop";
    EXPECT_EQ(lollipops, 3);

    ExpectCustomersAccountedFor();
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// Left alone for two minutes the shop fills with customers who wait at the
// shelf; nobody gets lost and nothing complains.
// Customers come once the first shelf has been stocked (saved): on a new
// game nobody comes while the player stands still; after that they come at
// every launch, and wait without the player.
TEST_F(CandyShopScene, CustomersComeAndWaitWithoutThePlayer) {
    Launch();
    Stand(30);
    EXPECT_EQ(CustomersAlive(), 0);
    EXPECT_TRUE(customers.empty());

    store->SetString("IsCustomerStartingPhase", "true");
    Launch();
    Stand(120);
    EXPECT_EQ(CustomersAlive(), CustomerSpawner::kCustomersPerShelf);  // one shelf at the start
    EXPECT_EQ(customers.size(), static_cast<size_t>(CustomerSpawner::kCustomersPerShelf));
    ExpectCustomersAccountedFor();
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// A later launch restores what was bought and the cash left on the stack,
// and shows the first buy point not yet bought.
TEST_F(CandyShopScene, RelaunchRestoresUnlocksAndCash) {
    store->SetString(BuyPointKeys::Unlocked("CandyLollipopMachine", 1), "True");
    store->SetString(BuyPointKeys::Unlocked("CandyLollipopShelf", 2), "True");
    {
        // What an earlier launch saved through the game's keys.
        Game earlier(Options());
        PrefKeys prefs(earlier.world());
        prefs.SetStoredMoney("CandyShop", 1, 4);
        prefs.SetIsMoneyBundleStartingPhase("true");
    }
    store->SetInt("MoneyAmount", 35);
    Launch();
    Stand(2);

    EXPECT_TRUE(Find("Production/LollipopMachine")->activeInHierarchy());
    EXPECT_TRUE(Find("Shelves/LollipopShelf")->activeInHierarchy());
    EXPECT_EQ(Find("BuyPoints/BuyPoint1 LollipopMachine"), nullptr);
    EXPECT_EQ(Find("BuyPoints/BuyPoint2 LollipopShelf"), nullptr);
    EXPECT_TRUE(Find("BuyPoints/BuyPoint11 Upgrades")->activeInHierarchy());
    EXPECT_FALSE(Find("BuyPoints/BuyPoint3 SecondCandyShelf")->activeInHierarchy());
    EXPECT_FALSE(Find("Shelves/CandyShelf2")->activeInHierarchy());
    EXPECT_EQ(CashStack1().money.size(), 4u);
    EXPECT_TRUE(Find("MoneyBundleStack")->GetComponent<MoneyStackManager>()->money.empty());
    EXPECT_EQ(Wallet(), 35);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// A game saved before the upgrades pad and the staff room joined the chain
// keeps all it bought (the older buy points kept their serial numbers, which
// name their keys), and the two new pads show up to be bought; buying one
// never brings back a pad already bought.
TEST_F(CandyShopScene, SavedGameFromBeforeTheStationsKeepsItsUnlocksAndOffersThem) {
    store->SetString(BuyPointKeys::Unlocked("CandyLollipopMachine", 1), "True");
    store->SetString(BuyPointKeys::Unlocked("CandyLollipopShelf", 2), "True");
    store->SetString(BuyPointKeys::Unlocked("CandySecondCandyShelf", 3), "True");
    store->SetString(BuyPointKeys::Unlocked("CandySecondDesk", 4), "True");
    store->SetString("IsCustomerStartingPhase", "true");
    store->SetInt("MoneyAmount", 500);
    Launch();
    Stand(2);
    EXPECT_TRUE(Find("Shelves/CandyShelf2")->activeInHierarchy());
    EXPECT_TRUE(Find("Checkout/Desk2Group")->activeInHierarchy());
    EXPECT_EQ(Find("BuyPoints/BuyPoint3 SecondCandyShelf"), nullptr);
    EXPECT_TRUE(Find("BuyPoints/BuyPoint11 Upgrades")->activeInHierarchy());
    EXPECT_TRUE(Find("BuyPoints/BuyPoint12 StaffRoom")->activeInHierarchy());
    ASSERT_TRUE(WalkInto("BuyPoints/BuyPoint11 Upgrades"));
    ASSERT_TRUE(StandUntil([&] { return Find("BuyPoints/BuyPoint11 Upgrades") == nullptr; }, 10));
    Stand(1);
    EXPECT_TRUE(Find("UpgradeZone")->activeInHierarchy());
    EXPECT_EQ(Find("BuyPoints/BuyPoint3 SecondCandyShelf"), nullptr)
        << "bought before: never shown again";
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// The staff room as a player meets it: standing on its pad opens the window,
// the hire button (a tap) takes the price and brings a helper, who takes
// products from a machine and stocks a shelf on its own while the player
// stands elsewhere; leaving the pad closes the window.
TEST_F(CandyShopScene, AHelperHiredInTheStaffRoomStocksAShelf) {
    for (const auto& [name, serial] :
         std::vector<std::pair<const char*, int>>{{"CandyLollipopMachine", 1},
                                                  {"CandyLollipopShelf", 2},
                                                  {"CandyUpgrades", 11},
                                                  {"CandySecondCandyShelf", 3},
                                                  {"CandySecondDesk", 4},
                                                  {"CandyStaffRoom", 12}})
        store->SetString(BuyPointKeys::Unlocked(name, serial), "True");
    store->SetString("IsCustomerStartingPhase", "true");
    store->SetInt("MoneyAmount", 500);
    Launch();
    Stand(1);
    SceneObject& window = *UiPress::FindByPath(scene(), "Canvas/HelperWindow");
    EXPECT_FALSE(window.activeSelf());
    ASSERT_TRUE(WalkInto("StaffRoom/Zone"));
    Stand(0.2);
    ASSERT_TRUE(window.activeInHierarchy()) << "the pad opens the window";
    const int wallet = Wallet();
    ASSERT_TRUE(UiPress::ByPath(scene(), "Canvas/HelperWindow/Card/HireHelper/CashButton"));
    Stand(2);
    EXPECT_EQ(Wallet(), wallet - 90);
    ASSERT_EQ(scene().FindAllWithTag("Helper").size(), 1u);
    ASSERT_TRUE(WalkTo("Checkout/CashierSpot", 0.5f));  // the window closes behind the player
    EXPECT_FALSE(window.activeSelf());

    auto stocked = [&] {
        int items = 0;
        for (FoodPlaceManager* shelf : scene().FindObjectsOfType<FoodPlaceManager>())
            items += static_cast<int>(shelf->collectedItems.size());
        return items;
    };
    const int before = stocked();
    ASSERT_TRUE(StandUntil([&] { return stocked() > before + 2; }, 90)) << "the helper restocks";
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// A launch with three shelves bought: their customers come in the start
// wave, and the camera opens on the player, shows the next buy point and
// comes back to the player.
TEST_F(CandyShopScene, RelaunchWithThreeShelvesFillsThemAndOpensOnThePlayer) {
    store->SetString(BuyPointKeys::Unlocked("CandyLollipopMachine", 1), "True");
    store->SetString(BuyPointKeys::Unlocked("CandyLollipopShelf", 2), "True");
    store->SetString(BuyPointKeys::Unlocked("CandySecondCandyShelf", 3), "True");
    store->SetString("IsCustomerStartingPhase", "true");
    Launch();
    ASSERT_EQ(scene().FindAllWithTag("Shelf").size(), 3u);
    const Vec3 player = PlayerObj().position();
    const CameraFollow& follow = *Obj("Main Camera").GetComponent<CameraFollow>();
    const Vec3 framed{player.x, player.y + follow.height, player.z - follow.distance};
    EXPECT_TRUE(Vec3::Approx(Obj("Main Camera").position(), framed, 1e-3f));

    const bool& showing = game->shared().CameraFollow.showTargetPoint;
    ASSERT_TRUE(StandUntil([&] { return showing; }, 1));
    // Shown where the follow would frame the pad.
    const Vec3 next = Find("BuyPoints/BuyPoint4 SecondDesk/CamTarget")->position();
    ASSERT_TRUE(
        StandUntil([&] { return Vec3::Approx(Obj("Main Camera").position(), next, 1e-3f); }, 1.5));
    ASSERT_TRUE(StandUntil([&] { return !showing; }, 2.5));
    EXPECT_TRUE(Vec3::Approx(Obj("Main Camera").position(), framed, 1e-3f));

    Stand(16 - Now());  // the wave's last customer comes 15 s after the start
    EXPECT_EQ(CustomersAlive(), 3 * CustomerSpawner::kCustomersPerShelf);
    EXPECT_EQ(customers.size(), static_cast<size_t>(3 * CustomerSpawner::kCustomersPerShelf));
    ExpectCustomersAccountedFor();
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// ---- the drive-thru ----

// A shop whose first parking place is bought (the tutorial done).
void BuyFirstParkingPlace(PrefStore& store) {
    store.SetString("IsTutorialComplete", "true");
    store.SetString("IsCustomerStartingPhase", "true");
    store.SetString("IsFirstPurchaseComplete", "true");
    store.SetInt("TutorialIndex", 8);
    store.SetString(BuyPointKeys::Unlocked("CandyParkingSlot1", 13), "True");
}

// Passengers walk on the kerb outside and never into the shop; whoever
// serves walks inside to the car's serving place, which lies in the car's
// zone through the hatch.
TEST_F(CandyShopScene, DriveThruKeepsPassengersOutsideAndServersInside) {
    BuyFirstParkingPlace(*store);
    Launch();
    AICar* car = WaitForParkedCar();
    ASSERT_NE(car, nullptr) << "no car parked";
    const Vec3 passenger = car->customer->transform()->position();
    EXPECT_GT(passenger.x, 15.25f) << "the passenger waits outside the east wall";
    EXPECT_LT(Flat(passenger - car->_enterRoute->customerWaitingPoint->position()).Length(), 0.3f);

    NavWorld& nav = world().nav();
    const Vec3 inside = Obj("DriveThru/DriveThruHelperSpot").position();
    const std::vector<Vec3> in = nav.FindPath(inside, car->helperPos->position());
    ASSERT_FALSE(in.empty());
    EXPECT_LT(Flat(in.back() - car->helperPos->position()).Length(), 0.3f)
        << "serving place reached";
    const std::vector<Vec3> out = nav.FindPath(inside, passenger);
    EXPECT_TRUE(out.empty() || Flat(out.back() - passenger).Length() > 0.5f)
        << "the kerb is not reachable from the shop";
    EXPECT_TRUE(InZone(*car->gameObject(), car->helperPos->position()));
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// The player fetches the order from the machine, hands it over at the
// hatch and collects the car's twelve notes from the drive-thru's stack.
TEST_F(CandyShopScene, PlayerServesAParkedCarAndCollectsItsPay) {
    BuyFirstParkingPlace(*store);
    Launch();
    AICar* car = WaitForParkedCar();
    ASSERT_NE(car, nullptr) << "no car parked";
    ASSERT_EQ(car->itemName, "Candy") << "a new shop's cars order its first product";
    const Ref<AICar> served(car);
    ASSERT_TRUE(WalkTo("Production/CandyMachine/Slot1", 0.6f));
    ASSERT_TRUE(StandUntil([&] { return Stack().collectedItem.size() >= 5; }, 15));
    const Vec3 hatch = car->helperPos->position();
    ASSERT_TRUE(WalkUntil(
        hatch, [&] { return !served || served->itemAmount == 0; }, 30));
    MoneyStackManager& stack =
        *Obj("DriveThru/DriveThruCashStack").GetComponent<MoneyStackManager>();
    ASSERT_TRUE(StandUntil([&] { return stack.money.size() == 12; }, 8)) << stack.money.size();
    const int wallet = Wallet();
    ASSERT_TRUE(WalkInto("DriveThru/DriveThruCashStack"));
    ASSERT_TRUE(StandUntil([&] { return stack.money.empty(); }, 3));
    Stand(1);
    EXPECT_EQ(Wallet(), wallet + 60);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// The parking places' buy points: the second shows once the first is
// bought, each opens its own place, none repeats a chain key, and each is
// restored by its own restorer.
TEST_F(CandyShopScene, ParkingPlacesAreBoughtInTurnAndRestored) {
    BuyPointKeys::SavePurchaseAmount(*store, "CandyParkingSlot1", 13, 150);  // half of 300 paid
    Launch();
    std::vector<BuyParkingSlot*> pads = scene().FindObjectsOfType<BuyParkingSlot>(true);
    ASSERT_EQ(pads.size(), 2u);
    std::set<std::string> keys;
    for (BuyPoint* bp : scene().FindObjectsOfType<BuyPoint>(true))
        keys.insert(BuyPointKeys::Unlocked(bp->prefName, bp->srNo));
    for (BuyParkingSlot* pad : pads) {
        SCOPED_TRACE(pad->gameObject()->name());
        EXPECT_FALSE(pad->gameObject()->activeSelf());
        EXPECT_TRUE(keys.insert(BuyPointKeys::Unlocked(pad->prefName, pad->srNo)).second)
            << "key used twice";
    }
    EXPECT_EQ(pads[0]->gameObject()->GetComponent<BuyPointComplete>()->buyPoint.Get(),
              pads[1]->gameObject());
    // Shown (as at the first sale), the pad's fill shows what is paid of
    // its parking place.
    pads[0]->gameObject()->SetActive(true);
    Frame();
    const BuyPointFill* fill = pads[0]->gameObject()->GetComponent<BuyPointFill>();
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->buyPoint.Get(), pads[0]);
    EXPECT_NEAR(fill->PaidShare(), 0.5f, 1e-5f);

    store->SetString(BuyPointKeys::Unlocked("CandyParkingSlot1", 13), "True");
    store->SetString(BuyPointKeys::Unlocked("CandyParkingSlot2", 14), "True");
    Launch();
    EXPECT_TRUE(scene().FindObjectsOfType<BuyParkingSlot>(true).empty())
        << "both bought: no pads left";
    EXPECT_TRUE(Obj("DriveThru/ParkingSlot1").activeInHierarchy());
    EXPECT_TRUE(Obj("DriveThru/ParkingSlot2").activeInHierarchy());
    EXPECT_TRUE(Obj("DriveThru/DriveThruOpen1/DriveThruStaff").activeInHierarchy());
    Stand(15);
    EXPECT_EQ(scene().FindAllWithTag("DeliveryTruck").size(), 2u) << "one car per place";
    EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace sf
