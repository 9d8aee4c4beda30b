// The storage crew: its round along the route, when it sets out, what it
// does to the machines it touches and to the shutter door it passes.
// Fixture storage_crew.json: a route of five waypoints 4 apart along +x,
// the shutter door between waypoints 1 and 2, a machine of two slots by
// waypoint 3 (out of the crew's reach until a test moves it onto the
// route), the truck and the crew at waypoint 0.
#include <gtest/gtest.h>

#include <vector>

#include "platform/anim/Animator.h"
#include "platform/scene/Scene.h"
#include "production/Item.h"
#include "production/ItemSpawner.h"
#include "production/ItemSpawnerManager.h"
#include "production/StorageCrew.h"
#include "production/WaypointManager.h"
#include "tests/game/StateTestSupport.h"

namespace sf {
namespace {

class StorageCrewTest : public GameTest {
  protected:
    StorageCrewTest() : GameTest(7) {}

    void SetUp() override { ASSERT_EQ(Load("storage_crew.json"), ""); }

    SceneObject* Obj(const char* path) { return scene().FindObject(path); }
    WaypointManager& walker() { return *Obj("Crew")->GetComponent<WaypointManager>(); }
    StorageCrew& crew() { return *Obj("Crew")->GetComponent<StorageCrew>(); }
    Animator& crewAnim() { return *Obj("Crew")->GetComponent<Animator>(); }
    Animator& truck() { return *Obj("Truck")->GetComponent<Animator>(); }
    Animator& door() { return *Obj("ShutterDoor")->GetComponent<Animator>(); }
    ItemSpawnerManager& machine() { return *Obj("Machine")->GetComponent<ItemSpawnerManager>(); }
    ItemSpawner& slot(int i) {
        return *Obj(i == 0 ? "Machine/Slot0" : "Machine/Slot1")->GetComponent<ItemSpawner>();
    }
    bool Waiting() { return !walker().enabled(); }

    // Runs until the crew waits again (at most `seconds`), noting every
    // waypoint reached, in order. From the scene's first frame, the crew
    // standing on waypoint 0 reaches it at once.
    std::vector<int> WalkRound(double seconds = 20) {
        std::vector<int> reached;
        int heading = walker().CurrentWaypointIndex();
        engine().RunUntil(
            [&] {
                if (walker().CurrentWaypointIndex() != heading) {
                    reached.push_back(heading);
                    heading = walker().CurrentWaypointIndex();
                }
                return Waiting();
            },
            seconds);
        return reached;
    }
    int Plays(const Animator& anim, const char* state) {
        int n = 0;
        for (const AnimatorChange& c : anim.history())
            if (c.kind == AnimatorChangeKind::Play && c.name == state) ++n;
        return n;
    }
    // The thrown look-alikes: root copies of the candy without an Item.
    int Copies() {
        int n = 0;
        for (SceneObject* o : scene().roots())
            if (o->name() == "Candy" && !o->IsDestroyed() && !o->GetComponent<Item>()) ++n;
        return n;
    }
    // A slot emptied with no fill asked for yet: the state in which a
    // machine waits for the crew.
    void EmptySlotUnfilled(int i) {
        Component::Destroy(slot(i).itemObj.Get());
        slot(i).itemObj = nullptr;
        slot(i).isItemSpaceAvailable = true;
        machine().isItemSpaceAvailable = true;
    }
};

TEST_F(StorageCrewTest, ARoundOfFiveWaypointsGoesOutToTheEndAndBackToOne) {
    const std::vector<int> reached = WalkRound();  // the first round starts with the scene
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3, 4, 3, 2, 1}));
    ASSERT_TRUE(Waiting());
    EXPECT_FALSE(crewAnim().enabled());
    EXPECT_TRUE(crew().canMove);
    EXPECT_LT(Vec3::Distance(Obj("Crew")->position(), Obj("Route/W1")->position()), 0.1f);
    EXPECT_EQ(Plays(truck(), "Move"), 1) << "played once, on the way out";
}

TEST_F(StorageCrewTest, TheTruckMovesWhenTheCrewReachesWaypointTwo) {
    engine().Tick();
    engine().RunUntil([&] { return walker().CurrentWaypointIndex() == 2; }, 10);
    EXPECT_EQ(Plays(truck(), "Move"), 0);
    engine().RunUntil([&] { return walker().CurrentWaypointIndex() == 3; }, 10);
    EXPECT_EQ(Plays(truck(), "Move"), 1);
    EXPECT_TRUE(truck().IsInState("Move"));
}

TEST_F(StorageCrewTest, ARouteOfTwoWaypointsIsWalkedOutAndStopsAtTheSecond) {
    walker().waypoints = {Obj("Route/W0"), Obj("Route/W1")};
    EXPECT_EQ(WalkRound(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(Waiting());
    EXPECT_LT(Vec3::Distance(Obj("Crew")->position(), Obj("Route/W1")->position()), 0.1f);
    EXPECT_EQ(Plays(truck(), "Move"), 0);
}

TEST_F(StorageCrewTest, AnEmptyRouteNeverMoves) {
    walker().waypoints.clear();
    engine().RunFor(3);
    EXPECT_TRUE(Vec3::Approx(Obj("Crew")->position(), Vec3(0, 0, 0)));
}

TEST_F(StorageCrewTest, TwoPassesThroughTheShutterInOneRoundLeaveItClosed) {
    engine().Tick();
    std::vector<bool> openings;
    engine().RunUntil(
        [&] {
            const bool open = door().GetBool("Open");
            if (openings.empty() || openings.back() != open) openings.push_back(open);
            return Waiting();
        },
        20);
    EXPECT_EQ(openings, (std::vector<bool>{false, true, false}))
        << "open on the way out, closed on the way back";
}

TEST_F(StorageCrewTest, TouchingAFullMachineThrowsNothingAndStartsNoFill) {
    Obj("Machine")->SetPosition({14, 0, 0});  // on the route
    engine().Tick();
    engine().RunUntil([&] { return walker().CurrentWaypointIndex() == 4; },
                      10);  // past the machine
    ASSERT_FALSE(machine().isItemSpaceAvailable)
        << "filled 0.5 s after the start, long before the crew came";
    EXPECT_EQ(Copies(), 0);
    EXPECT_FALSE(machine().IsInvoking("SpawnInvoke"));
}

TEST_F(StorageCrewTest, TouchingAMachineWithAFreeSlotThrowsFiveAndFillsIt) {
    Obj("Machine")->SetPosition({14, 0, 0});
    engine().Tick();
    engine().RunFor(1);
    EmptySlotUnfilled(1);
    ASSERT_TRUE(engine().RunUntil([&] { return Copies() > 0; }, 5));
    EXPECT_EQ(Copies(), 5) << "all five in the same frame";
    EXPECT_TRUE(machine().IsInvoking("SpawnInvoke"));
    engine().RunFor(0.45);
    EXPECT_TRUE(slot(1).itemObj);
    EXPECT_FALSE(machine().isItemSpaceAvailable);
    engine().RunFor(0.5);
    EXPECT_EQ(Copies(), 0) << "each lands in the machine and is gone";
}

TEST_F(StorageCrewTest, AWaitingCrewSetsOutWhenAMachineGetsAFreeSlot) {
    engine().Tick();
    WalkRound();
    ASSERT_TRUE(Waiting());
    engine().RunFor(1);
    EXPECT_TRUE(Waiting()) << "every machine full: nothing to set out for";
    EmptySlotUnfilled(0);
    engine().Run(2);
    EXPECT_FALSE(Waiting());
    EXPECT_TRUE(crewAnim().enabled());
    EXPECT_FALSE(crew().canMove);
    machine().SpawnInvoke();  // filled again, so the crew waits after this round
    // The next outing walks back to the start first, then the whole round.
    EXPECT_EQ(WalkRound(), (std::vector<int>{0, 1, 2, 3, 4, 3, 2, 1}));
    EXPECT_EQ(Plays(truck(), "Move"), 2);
}

}  // namespace
}  // namespace sf
