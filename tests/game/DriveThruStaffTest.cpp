// The drive-thru staff through the real loop in drivethru_staff_shop.json:
// the drive-thru shop of DriveThruCarTest (one parking place, cars driven at
// 20 u/s, the helper's waiting place DeliveryGuySpawn at (8, 0, 4)) with a
// candy machine (4, 0, 4), a storage trash bin (-8, 0, 6), the staff zone
// StaffZone (12, 0, -12), its window Canvas/StaffWindow (Watch, Hired,
// Counter, Bars/B0..B3) and a rewarded-video manager. The helper template
// (drivethru/helper): speed 4, carries 2 to 5.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdMediationManager.h"
#include "drivethru/AICar.h"
#include "drivethru/DeliveryBoySpawner.h"
#include "drivethru/Helper_DriveThru.h"
#include "drivethru/ParkingManager.h"
#include "platform/math/Quat.h"
#include "platform/nav/NavAgent.h"
#include "platform/scene/AssetLibrary.h"
#include "platform/scene/Template.h"
#include "platform/services/LocalServices.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPress.h"
#include "player/PlayerManager.h"
#include "production/Item.h"
#include "tests/game/StateTestSupport.h"
#include "tests/game/ads/AdsTestSupport.h"

namespace sf {
namespace {

constexpr const char* kShop = "DriveShop";

class DriveThruStaffTest : public WithLocalVideos<GameTest> {
  protected:
    DriveThruStaffTest() : WithLocalVideos(424242) {}

    void OpenShop(const std::string& shop = kShop) {
        prefs().SetCurrentScene(shop);
        ASSERT_EQ(Load("drivethru_staff_shop.json"), "");
        engine().Tick();
    }
    // The ads, the shop and a video ready.
    void OpenShopWithAds(const std::string& shop = kShop) {
        InstallAds();
        OpenShop(shop);
        LoadVideo();
    }
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        return engine().RunUntil(done, seconds);
    }
    void StepOnStation() {
        Obj("Player")->SetPosition(Obj("StaffZone")->position());
        engine().RunFor(0.1);
    }
    void StepOff() {
        Obj("Player")->SetPosition(Vec3(10, 0, 10));
        engine().RunFor(0.1);
    }
    void PressWatch() { ASSERT_TRUE(UiPress::ByPath(scene(), "Canvas/StaffWindow/Watch")); }
    // Presses the watch button and runs until the reward was applied.
    void EarnVideo() {
        const int before = Videos();
        PressWatch();
        ASSERT_TRUE(RunUntil([&] { return Videos() > before; }, 5));
    }

    SceneObject* Obj(const std::string& path) { return scene().FindObject(path); }
    SceneObject* Ui(const std::string& path) {
        return UiPress::FindByPath(
            scene(), path.empty() ? "Canvas/StaffWindow" : "Canvas/StaffWindow/" + path);
    }
    bool WindowOpen() { return UiPress::FindByPath(scene(), "Canvas/StaffWindow")->activeSelf(); }
    bool Shown(const std::string& path) { return Ui(path)->activeSelf(); }
    std::string Counter() { return Ui("Counter")->GetComponent<Text>()->text; }
    int Bars() {
        int lit = 0;
        bool fromFirst = true;
        for (SceneObject* bar : Ui("Bars")->children())
            if (bar->activeSelf())
                fromFirst = fromFirst && lit++ == static_cast<int>(bar->GetSiblingIndex());
        EXPECT_TRUE(fromFirst) << "bars are lit from the first one";
        return lit;
    }
    int Videos(const std::string& shop = kShop) { return prefs().GetDeliveryGuyVideoPref(shop); }

    ParkingManager& Manager() { return *Obj("ParkingManager")->GetComponent<ParkingManager>(); }
    std::vector<Helper_DriveThru*> Helpers() {
        return scene().FindObjectsOfType<Helper_DriveThru>();
    }
    Helper_DriveThru* Hire() {
        Shared(Manager()).ParkingManager.a_OnSpawnDeliveryGuy.Raise();
        return Helpers().empty() ? nullptr : Helpers().front();
    }
    static int Carried(const Helper_DriveThru* h) {
        return static_cast<int>(h->_PlayerManager->collectedItem.size());
    }
    static float FlatDistance(Vec3 a, Vec3 b) {
        return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z));
    }
    bool AtWaitingPlace(const Helper_DriveThru* h) {
        return FlatDistance(h->transform()->position(), Manager().t_spawnPoint->position()) < 0.5f;
    }
    // Back at its waiting place, empty-handed, between errands.
    bool Idle(const Helper_DriveThru* h) {
        return AtWaitingPlace(h) && Carried(h) == 0 && !h->canCheck && !h->checkReachedTruck &&
               !h->goToTrashbin;
    }
    AICar* Car() {
        for (AICar* c : scene().FindObjectsOfType<AICar>())
            if (!c->gameObject()->IsDestroyed()) return c;
        return nullptr;
    }
    AICar* WaitingCar() {
        EXPECT_TRUE(RunUntil([&] { return Car() && Car()->vehicleIsParked; }, 10));
        return Car();
    }
    void PhysicsSteps(int n) {
        for (int done = 0, frames = 0; done < n && frames < 10 * n; ++frames) {
            engine().Tick();
            done += engine().LastFixedSteps();
        }
    }
    Item* Product(const std::string& kind = "candy") {
        SceneObject* o = Instantiate(world().assets.LoadTemplate("game/items/" + kind), scene(),
                                     Vec3(-10, 1, 10), Quat::Identity());
        return o->GetComponent<Item>();
    }
};

// ---- the window and the videos ----

TEST_F(DriveThruStaffTest, TheWindowOpensOnTheStaffZoneOnlyAndClosesWhenThePlayerLeaves) {
    OpenShop();
    EXPECT_FALSE(WindowOpen());
    StepOnStation();
    EXPECT_TRUE(WindowOpen());
    StepOff();
    EXPECT_FALSE(WindowOpen());
}

// Each video counts and lights one more bar; the fourth hires at once, in
// the frame its reward is applied, at t_spawnPoint.
TEST_F(DriveThruStaffTest, FourVideosHireTheHelperAtOnceAndTheWindowKeepsTheCount) {
    OpenShopWithAds();
    StepOnStation();
    EXPECT_EQ(Counter(), "0 / 4");
    EXPECT_EQ(Bars(), 0);
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        EarnVideo();
        EXPECT_EQ(Videos(), n);
        EXPECT_EQ(Counter(), std::to_string(n) + " / 4");
        EXPECT_EQ(Bars(), n);
        EXPECT_EQ(Shown("Watch"), n < 4);
        EXPECT_EQ(Shown("Hired"), n == 4);
        ASSERT_EQ(Helpers().size(), n == 4 ? 1u : 0u);
        if (n == 1) {  // re-opening shows the same count
            StepOff();
            StepOnStation();
            EXPECT_EQ(Counter(), "1 / 4");
            EXPECT_EQ(Bars(), 1);
            EXPECT_TRUE(Shown("Watch"));
        }
        if (n < 4) engine().RunFor(1);  // the next video loads
    }
    EXPECT_TRUE(AtWaitingPlace(Helpers().front()));
    StepOff();
    StepOnStation();
    EXPECT_TRUE(Shown("Hired"));
    EXPECT_FALSE(Shown("Watch"));
    EXPECT_EQ(Bars(), 4);
    // A hired shop takes no more videos: no count beyond 4, no second helper.
    Ui("")->GetComponent<DeliveryBoySpawner>()->WatchVideoToUnlockDeliveryGuy();
    engine().RunFor(3);
    EXPECT_EQ(Videos(), 4);
    EXPECT_EQ(Helpers().size(), 1u);
}

struct NoVideoCase {
    const char* name;
    bool online;
    const char* panel;  // the gate's panel the player sees
};

class DriveThruStaffNoVideoTest : public DriveThruStaffTest,
                                  public ::testing::WithParamInterface<NoVideoCase> {};

TEST_P(DriveThruStaffNoVideoTest, WithoutAVideoTheGateShowsItsPanelAndNothingChanges) {
    settings.internetReachable = GetParam().online;
    InstallAds();
    prefs().SetDeliveryGuyVideoPref(kShop, 3);
    OpenShop();
    StepOnStation();
    PressWatch();
    engine().RunFor(3);
    EXPECT_TRUE(Obj(GetParam().panel)->activeSelf());
    EXPECT_EQ(Videos(), 3);
    EXPECT_EQ(Counter(), "3 / 4");
    EXPECT_EQ(Bars(), 3);
    EXPECT_TRUE(Shown("Watch"));
    EXPECT_TRUE(Helpers().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Gate, DriveThruStaffNoVideoTest,
    ::testing::Values(NoVideoCase{"Offline", false, "AdMediationManager/NoInternetPanel"},
                      NoVideoCase{"NoVideoLoaded", true, "AdMediationManager/NoVideoPanel"}),
    [](const auto& info) { return std::string(info.param.name); });

// The count is the shop's: after a restart the hired shop gets its helper
// back 5 s after the start, another shop starts from nothing.
TEST_F(DriveThruStaffTest, AfterARestartTheHiredShopGetsItsHelperFiveSecondsAfterTheStart) {
    OpenShopWithAds();
    StepOnStation();
    for (int n = 0; n < 4; ++n) {
        EarnVideo();
        engine().RunFor(1);
    }
    ASSERT_EQ(Helpers().size(), 1u);

    RestartGame();
    OpenShop();
    const double start = world().time.time;
    const Vec3 spawn = Manager().t_spawnPoint->position();
    ASSERT_FALSE(RunUntil([&] { return !Helpers().empty(); }, 4.9));
    ASSERT_TRUE(RunUntil([&] { return !Helpers().empty(); }, 0.3));
    EXPECT_NEAR(world().time.time - start, 5.0, 0.1);
    EXPECT_EQ(Helpers().size(), 1u);
    EXPECT_LT(FlatDistance(Helpers().front()->transform()->position(), spawn), 0.1f);
    StepOnStation();
    EXPECT_TRUE(Shown("Hired"));
    EXPECT_EQ(Bars(), 4);

    RestartGame();
    OpenShop("OtherShop");
    engine().RunFor(6);
    EXPECT_TRUE(Helpers().empty());
    StepOnStation();
    EXPECT_EQ(Counter(), "0 / 4");
    EXPECT_EQ(Bars(), 0);
}

// ---- the helper's cycle ----

// From the waiting place to the machine, to the car, the leftovers into the
// storage bin and back, with the player far off.
TEST_F(DriveThruStaffTest, TheHelperServesAParkedCarEndToEnd) {
    OpenShop();
    Helper_DriveThru* helper = Hire();
    ASSERT_NE(helper, nullptr);
    AICar* car = WaitingCar();
    Ref<AICar> served = car;
    const int amount = car->itemAmount;
    ASSERT_GT(amount, 0);
    bool loaded = false;
    bool leftForCar = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (helper->checkReachedTruck && !leftForCar) {
                leftForCar = true;
                // it leaves with the minimum, or what jumped on with it
                loaded = Carried(helper) >= helper->_PlayerManager->minimumItemPlayerCarry;
            }
            return served && served->itemAmount == 0;
        },
        30));
    EXPECT_TRUE(loaded);
    ASSERT_TRUE(RunUntil([&] { return Idle(helper); }, 30)) << "back, leftovers thrown away";
}

// At the car it hands over only the car's kind, the topmost first, one
// product per physics step; the rest stays on its stack.
TEST_F(DriveThruStaffTest, TheHelperHandsOverOnlyTheCarsKindTopmostFirstOnePerStep) {
    OpenShop();
    AICar* car = WaitingCar();
    car->itemAmount = 5;
    Helper_DriveThru* helper = Hire();
    ASSERT_NE(helper, nullptr);
    engine().Tick();  // its Start
    helper->transform()->SetPosition(car->helperPos->position());
    PhysicsSteps(1);  // the zones meet
    Item* bottom = Product();
    Item* choco = Product("choco");
    Item* top = Product();
    helper->_PlayerManager->collectedItem = {bottom, choco, top};
    PhysicsSteps(1);
    auto& stack = helper->_PlayerManager->collectedItem;
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack[0].Get(), bottom);
    EXPECT_EQ(stack[1].Get(), choco);
    PhysicsSteps(1);
    ASSERT_EQ(stack.size(), 1u);
    EXPECT_EQ(stack[0].Get(), choco);
    PhysicsSteps(3);
    EXPECT_EQ(stack.size(), 1u);
    EXPECT_EQ(car->itemAmount, 3);
    // The skateboard is the player's: while the player rides, this helper
    // still carries on foot.
    shared().EnumHandler._playerState = PlayerState::Skateboard;
    engine().Tick();
    EXPECT_TRUE(helper->_PlayerManager->anim->GetBool("Carry"));
    EXPECT_FALSE(helper->_PlayerManager->anim->GetBool("SkateCarry"));
}

struct LeaveCase {
    const char* name;
    bool whileFetching;  // at or on the way to the slot, else on the way to the car
    bool destroyed;      // the car vanishes; else the player serves it and it drives off
};
void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.name;
}

class DriveThruStaffLeaveTest : public DriveThruStaffTest,
                                public ::testing::WithParamInterface<LeaveCase> {};

// The helper's car stops waiting under it: its errand ends (what it carries
// goes to the storage bin) and it serves the next car.
TEST_P(DriveThruStaffLeaveTest, ACarThatStopsWaitingUnderTheHelperNeitherBreaksNorStallsIt) {
    const LeaveCase& c = GetParam();
    OpenShop();
    Helper_DriveThru* helper = Hire();
    ASSERT_NE(helper, nullptr);
    Ref<AICar> first = WaitingCar();
    ASSERT_TRUE(RunUntil(
        [&] { return c.whileFetching ? helper->canCheck : helper->checkReachedTruck; }, 30));
    if (c.destroyed) {
        Component::Destroy(first->gameObject());
    } else {
        for (int n = first->itemAmount; n > 0; --n) first->ReceiveCandy(Product());
    }
    engine().RunFor(0.1);  // a destroyed car is gone at the end of its frame
    EXPECT_FALSE(helper->canCheck);
    EXPECT_FALSE(helper->checkReachedTruck);
    ASSERT_TRUE(RunUntil([&] { return Idle(helper); }, 30));
    if (c.destroyed) return;  // no car comes after one that vanished
    ASSERT_TRUE(RunUntil([&] { return !first && Car() && Car()->vehicleIsParked; }, 30));
    Ref<AICar> next = Car();
    EXPECT_TRUE(RunUntil([&] { return next && next->itemAmount == 0; }, 30))
        << "the helper serves the next car";
}

INSTANTIATE_TEST_SUITE_P(Phases, DriveThruStaffLeaveTest,
                         ::testing::Values(LeaveCase{"ServedWhileFetching", true, false},
                                           LeaveCase{"ServedOnTheWayToTheCar", false, false},
                                           LeaveCase{"DestroyedWhileFetching", true, true},
                                           LeaveCase{"DestroyedOnTheWayToTheCar", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sf
