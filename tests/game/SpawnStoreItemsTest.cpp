// The feeder: three decorative copies of the machine's first product,
// thrown 0.1 s, 0.18 s and 0.26 s after a slot became free; requests during
// a sequence are ignored.
#include <gtest/gtest.h>

#include <vector>

#include "platform/physics/BoxCollider.h"
#include "tests/game/ProductLoopTest.h"

namespace sf {
namespace {

class SpawnStoreItemsTest : public ProductLoopTest {
protected:
    // The decorative copies in flight: roots named like template 0 ("Candy")
    // without an Item (products in slots and on stacks are not roots).
    std::vector<SceneObject*> Copies() {
        std::vector<SceneObject*> out;
        for (SceneObject* o : scene().roots())
            if (o->name() == "Candy" && !o->IsDestroyed() && !o->GetComponent<Item>()) out.push_back(o);
        return out;
    }
    int CopyCount() { return static_cast<int>(Copies().size()); }
    SpawnStoreItems& feeder() { return *Obj("Feeder")->GetComponent<SpawnStoreItems>(); }
};

TEST_F(SpawnStoreItemsTest, AFreedSlotBringsThreeThrowsAtTheirTimes) {
    LoadFilled();
    slot(0).ReadyToSpawn();
    engine().RunFor(0.06);
    EXPECT_EQ(CopyCount(), 0);
    engine().RunFor(0.08);  // 0.14 s
    EXPECT_EQ(CopyCount(), 1);
    engine().RunFor(0.08);  // 0.22 s
    EXPECT_EQ(CopyCount(), 2);
    engine().RunFor(0.10);  // 0.32 s
    ASSERT_EQ(CopyCount(), 3);
    const Vec3 spout = Obj("Feeder/Spout")->position();
    for (SceneObject* copy : Copies()) {
        EXPECT_EQ(copy->tag(), "Untagged");
        EXPECT_EQ(copy->GetComponent<BoxCollider>(), nullptr) << "nothing can touch it";
        EXPECT_LT(Vec3::Distance(copy->position(), spout), 6.5f);
    }
    engine().RunFor(1.0);  // the longest flight is 0.9 s
    EXPECT_EQ(CopyCount(), 0) << "each copy is destroyed when it lands in the machine";
}

TEST_F(SpawnStoreItemsTest, RequestsDuringASequenceAreIgnored) {
    LoadFilled();
    slot(0).ReadyToSpawn();
    engine().RunFor(0.2);
    slot(1).ReadyToSpawn();  // ignored: the first sequence still runs
    engine().RunFor(0.25);    // 0.45 s: no copy has landed yet (0.5 s at the earliest)
    EXPECT_EQ(CopyCount(), 3);
    // Both slots are refilled by the fills that follow.
    engine().RunFor(0.3);
    EXPECT_TRUE(slot(0).itemObj);
    EXPECT_TRUE(slot(1).itemObj);
}

TEST_F(SpawnStoreItemsTest, AMachineWithoutFreeRoomGetsNoThrow) {
    LoadFilled();
    ASSERT_FALSE(machine().isItemSpaceAvailable);
    feeder().DirectFill(&machine());
    feeder().DirectFill(nullptr);
    engine().RunFor(0.4);
    EXPECT_EQ(CopyCount(), 0);
}

// A feeder deactivated during a sequence loses its routine; when it comes
// back it must take requests again.
TEST_F(SpawnStoreItemsTest, AFeederDeactivatedMidSequenceAcceptsLaterRequests) {
    LoadFilled();
    slot(0).ReadyToSpawn();
    engine().RunFor(0.14);
    ASSERT_EQ(CopyCount(), 1);
    SceneObject* feederObject = Obj("Feeder");
    feederObject->SetActive(false);
    engine().RunFor(0.2);
    EXPECT_EQ(CopyCount(), 1) << "no more throws while inactive";
    feederObject->SetActive(true);
    for (SceneObject* copy : Copies()) Component::Destroy(copy);  // count only the new throws
    engine().Run(2);
    slot(1).ReadyToSpawn();
    engine().RunFor(0.32);
    EXPECT_EQ(CopyCount(), 3);
}

}  // namespace
}  // namespace sf
