// One machine slot: making its product, being freed, naming its product.
#include <gtest/gtest.h>

#include "tests/game/ProductLoopTest.h"

namespace sf {
namespace {

// Drives a single slot by calling SpawnFood and ReadyToSpawn directly and checks the result at
// once, with no engine time run in the test bodies, so a machine's delayed fill cannot blur what
// the slot did itself. One test subscribes to the shared direct-fill event with the fixture as
// key, and the destructor removes that subscription by the same key.
class ItemSpawnerTest : public ProductLoopTest {
protected:
    ~ItemSpawnerTest() override { shared().SpawnStoreItems.a_OnDirectFill.Unsubscribe(this); }
};

TEST_F(ItemSpawnerTest, SpawnFoodPutsACopyOfItsTemplateIntoTheSlot) {
    LoadLoop();
    ItemSpawner& s = slot(2);
    // A turned slot shows that the product takes the slot's rotation; at zero degrees an unrotated
    // copy would pass too.
    s.transform()->SetEulerAngles(Vec3(0, 60, 0));
    s.item = world().assets.LoadTemplate("game/items/choco");
    s.SpawnFood();
    ASSERT_TRUE(s.itemObj);
    EXPECT_EQ(s.itemObj->parent(), s.gameObject());
    EXPECT_TRUE(Vec3::Approx(s.itemObj->position(), s.transform()->position()));
    EXPECT_TRUE(Vec3::Approx(s.itemObj->eulerAngles(), Vec3(0, 60, 0), 1e-3f));
    EXPECT_FALSE(s.isItemSpaceAvailable);
    EXPECT_EQ(s.ItemName(), "Choco");
}

TEST_F(ItemSpawnerTest, WithoutATemplateTheSlotStaysEmpty) {
    LoadLoop();
    ItemSpawner& s = slot(0);
    s.item = nullptr;
    s.SpawnFood();
    EXPECT_FALSE(s.itemObj);
    EXPECT_TRUE(s.isItemSpaceAvailable);
    EXPECT_EQ(s.ItemName(), "");
}

TEST_F(ItemSpawnerTest, ReadyToSpawnTellsTheFeedersAndAsksItsMachineForAFill) {
    LoadFilled();
    std::vector<ItemSpawnerManager*> told;
    shared().SpawnStoreItems.a_OnDirectFill.Subscribe(this,
                                                      [&](ItemSpawnerManager* m) { told.push_back(m); });
    slot(0).ReadyToSpawn();
    // Comparing the whole list also proves that the event fired exactly once.
    EXPECT_EQ(told, std::vector<ItemSpawnerManager*>{&machine()});
    // The refill is only queued at this point, which is why the slot is still empty on the next
    // check.
    EXPECT_TRUE(machine().IsInvoking("SpawnInvoke"));
    EXPECT_FALSE(slot(0).itemObj);
}

TEST_F(ItemSpawnerTest, ASlotOutsideAMachineOnlyFreesItself) {
    LoadLoop();
    // Created on its own rather than under the loaded machine, so freeing it must not queue a
    // refill there.
    SceneObject* loose = scene().CreateObject("LooseSlot");
    auto* s = loose->AddComponent<ItemSpawner>();
    s->item = world().assets.LoadTemplate("game/items/candy");
    s->SpawnFood();
    s->ReadyToSpawn();
    EXPECT_TRUE(s->isItemSpaceAvailable);
    EXPECT_FALSE(s->itemObj);
    EXPECT_FALSE(machine().IsInvoking("SpawnInvoke"));
}

}  // namespace
}  // namespace sf
