// Production machines through the real loop: the first fill 0.5 s of real
// time after start, each free slot drawn from the seeded random source, and
// the refill 0.4 s after a slot is freed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/ProductLoopTest.h"

namespace sf {
namespace {

class ItemSpawnerManagerTest : public ProductLoopTest {
protected:
    // The products the machine's next fill gives its free slots, drawn the
    // way it draws them: one index per free slot, in slot order.
    std::vector<std::string> ExpectedDraws(const std::vector<int>& freeSlots) {
        RandomStream draws;
        draws.SetState(world().random.GetState());
        const char* names[] = {"Candy", "Choco"};
        std::vector<std::string> out(3);
        for (int i : freeSlots) out[static_cast<size_t>(i)] = names[draws.Range(0, 2)];
        return out;
    }
    std::vector<std::string> SlotProducts() {
        std::vector<std::string> out;
        for (int i = 0; i < 3; ++i) {
            Item* item = slot(i).itemObj ? slot(i).itemObj->GetComponent<Item>() : nullptr;
            out.push_back(item ? item->itemName : "");
        }
        return out;
    }
};

TEST_F(ItemSpawnerManagerTest, FirstFillComesAfterHalfASecondOfRealTimeWithSeededDraws) {
    LoadLoop();
    const std::vector<std::string> expected = ExpectedDraws({0, 1, 2});
    world().time.timeScale = 0;  // paused: the first fill waits on real time
    engine().Run(27);      // 0.45 s
    EXPECT_EQ(SlotProducts(), std::vector<std::string>(3, ""));
    EXPECT_TRUE(machine().isItemSpaceAvailable);
    engine().Run(9);  // 0.6 s
    EXPECT_EQ(SlotProducts(), expected);
    EXPECT_FALSE(machine().isItemSpaceAvailable);
    for (int i = 0; i < 3; ++i) {
        SceneObject* product = slot(i).itemObj.Get();
        EXPECT_EQ(product->parent(), slot(i).gameObject()) << i;
        EXPECT_TRUE(Vec3::Approx(product->position(), slot(i).transform()->position())) << i;
        EXPECT_FALSE(slot(i).isItemSpaceAvailable) << i;
    }
}

TEST_F(ItemSpawnerManagerTest, AFreedSlotIsRefilledWithAFreshDrawAndTheOthersStay) {
    LoadFilled();
    const Ref<SceneObject> kept0 = slot(0).itemObj;
    const Ref<SceneObject> kept2 = slot(2).itemObj;
    slot(1).ReadyToSpawn();
    EXPECT_TRUE(slot(1).isItemSpaceAvailable);
    EXPECT_TRUE(machine().isItemSpaceAvailable);
    const std::string expected = ExpectedDraws({1})[1];
    engine().RunFor(0.35);
    EXPECT_FALSE(slot(1).itemObj);
    engine().RunFor(0.1);
    ASSERT_TRUE(slot(1).itemObj);
    EXPECT_EQ(slot(1).itemObj->GetComponent<Item>()->itemName, expected);
    EXPECT_EQ(slot(0).itemObj, kept0);
    EXPECT_EQ(slot(2).itemObj, kept2);
    EXPECT_FALSE(machine().isItemSpaceAvailable);
}

TEST_F(ItemSpawnerManagerTest, MachineWithoutTemplatesMakesNothing) {
    LoadLoop();
    machine().itemPrefabs.clear();
    engine().RunFor(0.6);
    slot(0).ReadyToSpawn();
    engine().RunFor(0.6);
    EXPECT_EQ(SlotProducts(), std::vector<std::string>(3, ""));
    EXPECT_TRUE(machine().isItemSpaceAvailable);
}

TEST_F(ItemSpawnerManagerTest, SlotsAreTheActiveSpawnersInHierarchyOrder) {
    LoadLoop();
    ASSERT_EQ(machine().Slots().size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(machine().Slots()[static_cast<size_t>(i)].Get(), &slot(i));
}

}  // namespace
}  // namespace sf
