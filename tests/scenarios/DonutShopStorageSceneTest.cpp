// The donut shop's storage crew and the small behaviours placed around the
// shop, run through the whole engine on the shop's own scene: the crew's
// rounds with the shutter door and the truck, its refill of a machine left
// empty, the signs that face the camera or the player, the revolving street
// sign and the settings putting the free-cash offer away.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiPress.h"
#include "production/Item.h"
#include "production/ItemSpawner.h"
#include "production/ItemSpawnerManager.h"
#include "production/StorageCrew.h"
#include "production/WaypointManager.h"
#include "tests/scenarios/ShopSceneTest.h"

namespace sf {
namespace {

// The angle in degrees between the object's forward axis and the way to `point`.
float AngleTo(const SceneObject& o, Vec3 point) {
    const Vec3 to = (point - o.position()).Normalized();
    const float c = std::clamp(Vec3::Dot(o.forward(), to), -1.0f, 1.0f);
    return std::acos(c) * 57.29578f;
}

class DonutShopStorage : public scenes::ShopSceneTest {
  protected:
    DonutShopStorage() : ShopSceneTest("DonutShop", 13) {}

    void SetUp() override { Launch(); }

    SceneObject& CrewObj() { return Obj("Storage/StorageCrew"); }
    WaypointManager& Walker() { return *CrewObj().GetComponent<WaypointManager>(); }
    bool CrewWaiting() { return !Walker().enabled(); }
    Animator& DoorAnim() { return *Obj("Storage/ShutterDoor").GetComponent<Animator>(); }
    SceneObject& Shutter() { return Obj("Storage/ShutterDoor/Shutter"); }
    SceneObject& TruckBody() { return Obj("Storage/DeliveryTruck/Body"); }
    ItemSpawnerManager& Machine() {
        return *Obj("Production/GlazedDonutMachine").GetComponent<ItemSpawnerManager>();
    }
    ItemSpawner& Slot(int i) {
        return *Obj("Production/GlazedDonutMachine/Slot" + std::to_string(i))
                    .GetComponent<ItemSpawner>();
    }
    // Look-alikes of the glazed donut in flight (thrown, not pickable).
    int ThrownCopies() {
        int n = 0;
        for (SceneObject* o : scene().roots())
            if (o->name() == "GlazedDonut" && !o->IsDestroyed() && !o->GetComponent<Item>()) ++n;
        return n;
    }
};

// The first round starts with the scene: out through the shutter, which
// rolls up, the truck driving off as the crew comes out, down past the
// machines and back into the storage, the shutter rolled down behind it.
TEST_F(DonutShopStorage, TheFirstRoundOpensAndClosesTheShutterAndSendsTheTruck) {
    const float shutterRest = Shutter().localPosition().y;
    const Vec3 truckRest = TruckBody().localPosition();
    float highestShutter = shutterRest;
    float farthestTruck = 0;
    ASSERT_TRUE(StandUntil(
        [&] {
            highestShutter = std::max(highestShutter, Shutter().localPosition().y);
            farthestTruck =
                std::max(farthestTruck, Vec3::Distance(TruckBody().localPosition(), truckRest));
            return CrewWaiting();
        },
        40));
    EXPECT_GT(highestShutter, shutterRest + 0.7f) << "the shutter rolled up";
    EXPECT_GT(farthestTruck, 15) << "the truck drove off";
    EXPECT_FALSE(DoorAnim().GetBool("Open"));
    Stand(6);  // the truck's outing is 5 s
    EXPECT_NEAR(Shutter().localPosition().y, shutterRest, 1e-3) << "rolled down behind the crew";
    EXPECT_TRUE(Vec3::Approx(TruckBody().localPosition(), truckRest)) << "the truck is back";
    EXPECT_LT(Vec3::Distance(CrewObj().position(), Obj("Storage/CrewRoute/Waypoint1").position()),
              0.1f);
}

// A slot left empty with no refill on its way (the machine's own refill
// cancelled): the waiting crew sets out, touches the machine and refills it
// with its show of five products.
TEST_F(DonutShopStorage, TheCrewRefillsAMachineLeftEmpty) {
    ASSERT_TRUE(StandUntil([&] { return CrewWaiting(); }, 40));
    Stand(1);
    ASSERT_TRUE(CrewWaiting()) << "nothing to set out for while every machine is full";
    Component::Destroy(Slot(1).itemObj.Get());
    Slot(1).ReadyToSpawn();
    Machine().CancelInvoke("SpawnInvoke");
    int mostInFlight = 0;
    ASSERT_TRUE(StandUntil(
        [&] {
            mostInFlight = std::max(mostInFlight, ThrownCopies());
            return Slot(1).itemObj.Get() != nullptr;
        },
        20));
    EXPECT_EQ(mostInFlight, StorageCrew::kProductsPerRefill);
    EXPECT_FALSE(CrewWaiting()) << "refilled on the way; the round goes on";
    EXPECT_FALSE(Machine().isItemSpaceAvailable);
}

TEST_F(DonutShopStorage, TheStorageSignFacesTheCameraAndTheSecurityCameraThePlayer) {
    ASSERT_TRUE(WalkTo("Production/GlazedDonutMachine/Slot1", 0.6f));
    for (int leg = 0; leg < 2; ++leg) {
        Frame();
        const Camera* camera = Camera::main(world());
        ASSERT_NE(camera, nullptr);
        EXPECT_LT(AngleTo(Obj("Storage/ShutterDoor/Sign"), camera->transform()->position()), 1.0f);
        EXPECT_LT(AngleTo(Obj("Storage/SecurityCam"), PlayerObj().position()), 1.0f);
        ASSERT_TRUE(WalkTo("Production/DonutHolesMachine/Slot1", 0.6f));
    }
}

TEST_F(DonutShopStorage, TheStreetSignRevolves) {
    SceneObject& donut = Obj("StreetSign/Donut");
    const Vec3 before = donut.forward();
    Stand(1);
    const float turned =
        std::acos(std::clamp(Vec3::Dot(before, donut.forward()), -1.0f, 1.0f)) * 57.29578f;
    EXPECT_NEAR(turned, 60, 2) << "60 degrees a second";
}

TEST_F(DonutShopStorage, OpeningTheSettingsPutsTheFreeCashOfferAway) {
    ASSERT_TRUE(UiPress::ByPath(scene(), "Canvas/GamePanel/FreeCashButton"));
    Frame();
    ASSERT_TRUE(Obj("Canvas/FreeCashPanel").activeSelf());
    ASSERT_TRUE(UiPress::ByPath(scene(), "Canvas/GamePanel/Pause"));
    Frame();
    EXPECT_TRUE(Obj("Canvas/SettingsPanel").activeSelf());
    EXPECT_FALSE(Find("Canvas/FreeCashPanel")->activeSelf());
}

}  // namespace
}  // namespace sf
