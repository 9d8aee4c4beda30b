// Drive-thru cars through the real loop in drivethru_shop.json: one parking
// place (standing before its manager in the file), routes driven at 20 u/s,
// four orders (Candy 2..4, then Gum, Toffee, Fudge), a cash stack and a
// player with a carried stack.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "drivethru/AICar.h"
#include "drivethru/CandyScriptable.h"
#include "drivethru/DeliveryGuy.h"
#include "drivethru/ParkingManager.h"
#include "drivethru/ParkingSlot.h"
#include "drivethru/VehicleRoute.h"
#include "platform/nav/NavAgent.h"
#include "platform/scene/AssetLibrary.h"
#include "platform/scene/Template.h"
#include "player/PlayerManager.h"
#include "production/Item.h"
#include "state/MoneyStackManager.h"
#include "tests/game/StateTestSupport.h"

namespace sf {
namespace {

// Plays the drive-thru through real engine frames with a fixed random seed, so the draws repeat
// from run to run. A test opens the shop, usually waits for a car to park, then offers products
// either straight through ReceiveCandy or by standing the player's carried stack at the car. Game
// time then runs on, and the tests look at the car's remaining amount, its completion state, the
// cash stack or the next car. Car lookups go through the live scene, because cars are destroyed
// and replaced while a test runs.
class DriveThruTest : public GameTest {
  protected:
    DriveThruTest() : GameTest(424242) {}

    // Load gives back an error text, empty on success. The single tick runs the first frame, after
    // which the first car already exists.
    void Open() {
        ASSERT_EQ(Load("drivethru_shop.json"), "");
        engine().Tick();
    }
    ParkingManager& Manager() {
        return *scene().FindObject("ParkingManager")->GetComponent<ParkingManager>();
    }
    VehicleRoute* Route(const char* name) {
        return scene().FindObject(name)->GetComponent<VehicleRoute>();
    }
    // Gives the first car whose object is not marked destroyed, or null when there is none, so
    // conditions polled during a run test the result before using it.
    AICar* Car() {
        for (AICar* c : scene().FindObjectsOfType<AICar>())
            if (!c->gameObject()->IsDestroyed()) return c;
        return nullptr;
    }
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        return engine().RunUntil(done, seconds);
    }
    // Waits at most 10 s of game time. A timeout marks the test failed but does not end it.
    AICar* WaitingCar() {
        EXPECT_TRUE(RunUntil([&] { return Car() && Car()->vehicleIsParked; }, 10));
        return Car();
    }
    Item* Product(const std::string& prefab = "game/items/candy") {
        SceneObject* o = Instantiate(world().assets.LoadTemplate(prefab), scene(), Vec3(10, 1, 10),
                                     Quat::Identity());
        return o->GetComponent<Item>();
    }
    PlayerManager& Carried() {
        return *scene().FindObject("Player")->GetComponent<PlayerManager>();
    }
};

TEST_F(DriveThruTest, TheManagerHearsTheParkingPlaceThatStandsBeforeItInTheFile) {
    Open();
    AICar* car = Car();
    ASSERT_NE(car, nullptr);
    EXPECT_TRUE(car->doMoveVehicleToParking);
    EXPECT_EQ(car->itemName, "Candy");
}

// With three equally likely amounts, 60 draws miss one of them with a chance of about 1 in 10
// billion, so the exact set can be compared.
TEST_F(DriveThruTest, AmountsAreDrawnFromMinUpToButNotIncludingMax) {
    Open();
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        AICar* car = Manager().SpawnVehicle(Route("EnterRoute"), Route("ExitRoute"));
        // The new car needs a frame to start before its drawn amount is read.
        engine().Tick();
        seen.insert(car->itemAmount);
        Component::Destroy(car->gameObject());
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
}

struct LevelCase {
    int level;
    std::set<std::string> orders;
};
class DriveThruOrderLevelTest : public DriveThruTest,
                                public ::testing::WithParamInterface<LevelCase> {};

// The level is stored after the shop has opened, so the draw has to use the value current at that
// moment. At level 3, 200 draws must show Candy, Gum and Toffee and not once Fudge.
TEST_P(DriveThruOrderLevelTest, CarsDrawAmongTheFirstOrdersOfTheLevel) {
    Open();
    prefs().SetShopOrderLevel(prefs().CurrentScene(), GetParam().level);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Manager().DrawOrder()->itemName);
    EXPECT_EQ(seen, GetParam().orders);
}

// Above the number of orders every order may come; below 1 the first.
INSTANTIATE_TEST_SUITE_P(Levels, DriveThruOrderLevelTest,
                         ::testing::Values(LevelCase{1, {"Candy"}},
                                           LevelCase{3, {"Candy", "Gum", "Toffee"}},
                                           LevelCase{9, {"Candy", "Gum", "Toffee", "Fudge"}},
                                           LevelCase{0, {"Candy"}}));

TEST_F(DriveThruTest, ADrivingCarTakesNothingAndAParkedOneOnlyWhatIsMissing) {
    Open();
    SceneObject& player = *scene().FindObject("Player");
    for (int i = 0; i < 3; ++i) Carried().collectedItem.push_back(Product());
    player.SetPosition(Car()->transform()->position());
    engine().RunFor(0.1);
    EXPECT_EQ(Carried().collectedItem.size(), 3u) << "still driving";
    AICar* car = WaitingCar();
    // One missing product against three carried ones shows the limit: the stack goes from 3 to 2
    // and the amount from 1 to 0.
    car->itemAmount = 1;
    // The car has driven on since the player was first placed, so the player is moved to where it
    // parked.
    player.SetPosition(car->transform()->position());
    engine().RunFor(1);
    EXPECT_EQ(Carried().collectedItem.size(), 2u);
    EXPECT_EQ(car->itemAmount, 0);
}

// The amount drops when a product is accepted, not when it lands. The first candy takes it from 1
// to 0, so the second finds nothing missing although the first is still in the air.
TEST_F(DriveThruTest, OfTwoProductsOfferedInOneFrameToACarMissingOneTheSecondIsRefused) {
    Open();
    AICar* car = WaitingCar();
    car->itemAmount = 1;
    // Handles: the accepted product is destroyed on landing, and a handle
    // reads null then where a pointer would dangle.
    const Ref<Item> first = Product();
    const Ref<Item> second = Product();
    const Ref<Item> wrong = Product("game/items/choco");
    // The wrong product goes first: had it counted, it would have used up the single open place
    // and the first candy would have survived.
    car->ReceiveCandy(wrong.Get());
    car->ReceiveCandy(first.Get());
    EXPECT_EQ(car->itemAmount, 0);
    car->ReceiveCandy(second.Get());
    engine().RunFor(1);
    EXPECT_EQ(first.Get(), nullptr) << "landed and destroyed";
    ASSERT_NE(second.Get(), nullptr);
    EXPECT_FALSE(second->gameObject()->IsDestroyed());
    ASSERT_NE(wrong.Get(), nullptr);
    EXPECT_FALSE(wrong->gameObject()->IsDestroyed());
    EXPECT_TRUE(car->OrderComplete());
}

// Two products in the air: the order waits for the later one to land.
TEST_F(DriveThruTest, TheOrderCompletesWhenTheLastAcceptedProductLands) {
    Open();
    AICar* car = WaitingCar();
    car->itemAmount = 2;
    car->ReceiveCandy(Product());
    engine().RunFor(0.2);
    car->ReceiveCandy(Product());
    EXPECT_EQ(car->itemAmount, 0);
    EXPECT_FALSE(car->OrderComplete()) << "offered, not landed";
    // The first product is now 0.6 s into its flight and the second 0.4 s. The last check comes
    // when the second has also had 0.6 s, so these steps rely on a flight longer than 0.4 s and no
    // longer than 0.6 s.
    engine().RunFor(0.4);  // the first has landed
    EXPECT_FALSE(car->OrderComplete());
    EXPECT_FALSE(car->done->activeSelf());
    engine().RunFor(0.2);
    EXPECT_TRUE(car->OrderComplete());
    EXPECT_TRUE(car->done->activeSelf());
    EXPECT_FALSE(car->pending->activeSelf());
}

TEST_F(DriveThruTest, AServedCarPaysTwelveNotesOnceAndTheNextCarComesAtTheSpawnPoint) {
    Open();
    AICar* car = WaitingCar();
    Ref<AICar> first = car;
    // The amount is copied into n because each accepted product lowers it. Counting up against the
    // live value would stop halfway, after 2 of 4.
    for (int n = car->itemAmount; n > 0; --n) car->ReceiveCandy(Product());
    ASSERT_TRUE(RunUntil([&] { return car->doMoveVehicleFromParking; }, 15));
    Shared(*car).ParkingManager.a_OnPayMoney.Raise(car);  // a second request
    const Vec3 spawn = scene().FindObject("SpawnPoint")->position();
    bool sawSuccessor = false;
    // The successor is looked for in the very frame the old car goes, since a frame later it may
    // have left the spawn point.
    ASSERT_TRUE(RunUntil(
        [&] {
            if (!first || first->gameObject()->IsDestroyed()) {
                // the frame in which the old car reached its last point
                for (AICar* c : scene().FindObjectsOfType<AICar>())
                    if (c != first.Get() && Vec3::Approx(c->transform()->position(), spawn))
                        sawSuccessor = true;
                return true;
            }
            return false;
        },
        10));
    EXPECT_TRUE(sawSuccessor);
    engine().RunFor(1);
    MoneyStackManager& stack =
        *scene().FindObject("DriveThruStack")->GetComponent<MoneyStackManager>();
    // A repeated payment would show as 24 notes. The live stack and the saved count must agree on
    // 12.
    EXPECT_EQ(stack.money.size(), 12u);
    EXPECT_EQ(prefs().GetStoredMoney("Test", 7), 12);
}

TEST_F(DriveThruTest, AWalkerReplansAroundTheCarThatParksInItsWay) {
    Open();
    ASSERT_TRUE(RunUntil([&] { return Car() && Car()->customer->gameObject()->activeSelf(); }, 10));
    SceneObject* walker = scene().CreateObject("Walker");
    walker->SetTag("Customer");
    walker->SetPosition(Vec3(0, 0, -15));
    NavAgent* agent = walker->AddComponent<NavAgent>();
    agent->speed = 1.5f;
    agent->radius = 0.3f;
    agent->stoppingDistance = 0.1f;
    engine().Tick();
    // The straight way along x = 0 from z -15 to -1 runs through the obstacle. Its 14 units take
    // about 9.3 s at 1.5 u/s, so the 30 s limit leaves room for the detour.
    agent->SetDestination(Vec3(0, 0, -1));
    bool blocked = false, entered = false;
    const bool arrived = RunUntil(
        [&] {
            // Stays true once the obstacle has been active. Crossing the area counts as entering
            // only from then on, and arriving ends the run only after it.
            blocked = blocked || Car()->navmeshObject->activeInHierarchy();
            const Vec3 p = walker->position();
            // the obstacle turned with the car at the spawn point: x ±1, z -10..-6
            if (blocked && p.x > -1 && p.x < 1 && p.z > -10 && p.z < -6) entered = true;
            return blocked && agent->ReachedDestinationOrGaveUp() &&
                   Vec3::Distance(p, Vec3(0, 0, -1)) < 0.5f;
        },
        30);
    EXPECT_TRUE(blocked);
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(entered);
}

// A shop whose drive-thru helper was earned (four videos) gets it back 5 s
// after the scene starts, at t_spawnPoint; a shop short of four does not.
TEST_F(DriveThruTest, TheEarnedDriveThruHelperComesBackFiveSecondsAfterTheStart) {
    // Three videos is the last count that earns nothing, four the first that does.
    for (const int videos : {3, 4}) {
        SCOPED_TRACE(videos);
        prefs().SetCurrentScene("DriveShop");
        prefs().SetDeliveryGuyVideoPref("DriveShop", videos);
        ASSERT_EQ(Load("drivethru_shop.json"), "");
        // Any template stands in for the helper: what counts is when and where it comes.
        Manager().deliveryGuyPrefab = world().assets.LoadTemplate("game/items/candy");
        const Vec3 spawn = Manager().t_spawnPoint->position();
        // Counts only items within a millimetre-scale distance of the spawn point, so products
        // elsewhere in the scene do not pass for the helper.
        auto helpers = [&] {
            int n = 0;
            for (Item* i : scene().FindObjectsOfType<Item>())
                if ((i->transform()->position() - spawn).Length() < 1e-3f) ++n;
            return n;
        };
        const double start = world().time.time;
        // No helper may appear in the first 4.9 s; the next 0.3 s then cover the 5 s mark.
        ASSERT_FALSE(RunUntil([&] { return helpers() > 0; }, 4.9));
        const bool came = RunUntil([&] { return helpers() > 0; }, 0.3);
        EXPECT_EQ(came, videos >= 4);
        if (came) {
            EXPECT_NEAR(world().time.time - start, 5.0, 0.1);
        }
    }
}

}  // namespace
}  // namespace sf
