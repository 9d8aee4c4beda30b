// DriveThruStats against a hand-built drive-thru: the manager naming its
// cash stack, a second stack that is no drive-thru's, cars tagged and paid
// through the real frame loop, and the store writes as the observer hands
// them over.
#include <gtest/gtest.h>

#include <string>

#include "app/headless/DriveThruStats.h"
#include "drivethru/AICar.h"
#include "drivethru/ParkingManager.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/store/PrefStore.h"
#include "player/Player.h"
#include "shell/Game.h"
#include "state/MoneyStackManager.h"
#include "tests/app/AppTestSupport.h"

namespace sf::app {
namespace {

using Entry = PrefStore::Entry;
using Type = Entry::Type;

class DriveThruStatsTest : public ::testing::Test {
  protected:
    DriveThruStatsTest() {
        MoneyStackManager* stack = AddStack("DriveThruStack", 3);
        AddStack("DeskStack", 1);
        scene().CreateObject("ParkingManager")->AddComponent<ParkingManager>()->moneyStackManager =
            stack;
        scene().CreateObject("Player")->AddComponent<Player>()->numberOfBundlesToCount = 2;
    }
    Scene& scene() { return game.engine().ActiveScene(); }
    MoneyStackManager* AddStack(const std::string& name, int id) {
        auto* s = scene().CreateObject(name)->AddComponent<MoneyStackManager>();
        s->shopName = "Shop";
        s->stackID = id;
        return s;
    }
    AICar* AddCar() {
        SceneObject* o = scene().CreateObject("Car");
        o->SetTag("DeliveryTruck");
        return o->AddComponent<AICar>();
    }
    void Write(const std::string& key, int value, double at = 0) {
        stats.OnWrite(Entry{key, Type::Int, std::to_string(value)}, at);
    }
    void Frame() {
        game.engine().Tick();
        stats.AfterFrame(scene());
    }

    Game game{test::TestGameOptions()};
    DriveThruStats stats;
};

TEST_F(DriveThruStatsTest, IncomeIsWhatWasCollectedOffTheDriveThruStackOnly) {
    stats.Begin(game.store());
    Frame();
    Write("ShopNameShop3", 12);  // a car's twelve notes landed
    Write("ShopNameShop3", 0);   // collected
    Write("ShopNameShop3", 7);
    Write("ShopNameShop3", 5);  // partly taken (two flew off)
    Write("ShopNameShop1", 9);  // the desk's stack is not the drive-thru
    Write("ShopNameShop1", 0);
    EXPECT_EQ(stats.notesCollected(), 14);
    EXPECT_EQ(stats.income(), 35) << "5 for every 2 notes, as the player is paid";
}

TEST_F(DriveThruStatsTest, NotesAlreadyOnTheStackWhenTheRunBeginsCountOnceCollected) {
    game.store().SetInt("ShopNameShop3", 24);
    stats.Begin(game.store());
    Frame();
    Write("ShopNameShop3", 0);
    EXPECT_EQ(stats.notesCollected(), 24);
}

TEST_F(DriveThruStatsTest, ACarCountsOnceWhenItPays) {
    stats.Begin(game.store());
    AICar* a = AddCar();
    AICar* b = AddCar();
    Frame();
    EXPECT_EQ(stats.carsServed(), 0);
    a->giveMoney = true;
    Frame();
    Frame();
    EXPECT_EQ(stats.carsServed(), 1);
    scene().Destroy(a->gameObject());  // drove off
    b->giveMoney = true;
    Frame();
    AddCar()->giveMoney = true;  // paid in the frame it was first seen
    Frame();
    EXPECT_EQ(stats.carsServed(), 3);
}

TEST_F(DriveThruStatsTest, TheHireIsTheFourthVideoOfThisRun) {
    game.store().SetInt("DeliveryGuyOldShop", 4);  // hired before the run
    stats.Begin(game.store());
    Write("DeliveryGuyOldShop", 4, 3);
    Write("DeliveryGuyShop", 1, 10);
    Write("DeliveryGuyShop", 1, 11);  // written again, no new video
    Write("DeliveryGuyShop", 3, 20);
    EXPECT_EQ(stats.helperHired(), std::nullopt);
    Write("DeliveryGuyShop", 4, 30.5);
    Write("DeliveryGuyShop", 4, 40);
    EXPECT_EQ(stats.helperHired(), 30.5);
    EXPECT_EQ(stats.videos(), 4);
    Json report;
    stats.AddTo(report);
    EXPECT_EQ(report["driveThruHelperHired"], 30.5);
    EXPECT_EQ(report["carsServed"], 0);
    EXPECT_EQ(report["driveThruIncome"], 0);
}

}  // namespace
}  // namespace sf::app
