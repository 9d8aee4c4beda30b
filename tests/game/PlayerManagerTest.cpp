// The carried stack through the real loop: its geometry, restacking, the
// trash bin dump and the carry animation flags.
#include <gtest/gtest.h>

#include <vector>

#include "platform/anim/Animator.h"
#include "tests/game/ProductLoopTest.h"

namespace sf {
namespace {

class PlayerManagerTest : public ProductLoopTest {
protected:
    Animator& anim() { return *stack().anim; }
    // Height of the marker above its starting spot, which is where the next item would go: half a
    // unit for each carried item.
    float MarkerHeight() { return marker().localPosition().y - stack().initialItemCollectPos.y; }
};

TEST_F(PlayerManagerTest, ItemsStackUpwardsInStepsOfTheirHeight) {
    LoadLoop();
    Carry({"candy", "choco", "trash"});
    // Items sit at 0, 0.5 and 1.0 from the bottom up as children of the player, each turned by 90
    // degrees. The marker ends one step above the last, at 1.5.
    for (int i = 0; i < 3; ++i) {
        const Ref<Item>& item = stack().collectedItem[static_cast<size_t>(i)];
        EXPECT_EQ(item->transform()->parent(), playerObject());
        EXPECT_FLOAT_EQ(HeightOnStack(item), 0.5f * static_cast<float>(i)) << i;
        EXPECT_TRUE(Vec3::Approx(item->transform()->localEulerAngles(), Vec3(0, 90, 0), 1e-3f));
    }
    EXPECT_FLOAT_EQ(MarkerHeight(), 1.5f);
}

TEST_F(PlayerManagerTest, RestackClosesTheGapOfARemovedItem) {
    LoadLoop();
    Carry({"candy", "choco", "candy"});
    // The handle turns false once its object is destroyed, so it can show at the end that the item
    // taken out of the list still exists.
    const Ref<Item> taken = stack().collectedItem[1];
    stack().collectedItem.erase(stack().collectedItem.begin() + 1);
    // Erasing an entry does not move anything by itself. Restack brings the second candy down from
    // 1.0 to 0.5 and the marker from 1.5 to 1.0.
    stack().Restack();
    ASSERT_EQ(StackNames(), (std::vector<std::string>{"Candy", "Candy"}));
    EXPECT_FLOAT_EQ(HeightOnStack(stack().collectedItem[0]), 0);
    EXPECT_FLOAT_EQ(HeightOnStack(stack().collectedItem[1]), 0.5f);
    EXPECT_FLOAT_EQ(MarkerHeight(), 1.0f);
    EXPECT_TRUE(taken) << "restacking only moves what is still carried";
}

TEST_F(PlayerManagerTest, AnItemDestroyedWhileCarriedGivesUpItsPlace) {
    LoadLoop();
    Carry({"candy", "choco", "candy"});
    Component::Destroy(stack().collectedItem[1]->gameObject());
    // The tick lets the destruction take effect. After Restack the dead entry must be gone from
    // the list, or it would go on using up one of the places.
    engine().Tick();
    stack().Restack();
    ASSERT_EQ(StackNames(), (std::vector<std::string>{"Candy", "Candy"}));
    EXPECT_FLOAT_EQ(HeightOnStack(stack().collectedItem[1]), 0.5f);
    EXPECT_FALSE(stack().IsFull()) << "its place is free for the next pickup";
}

TEST_F(PlayerManagerTest, TrashBinTakesTheWholeStackWithOneSoundPerItem) {
    LoadLoop();
    // The stack holds three by default, so the limit is raised to make room for five.
    stack().maxItemPlayerCarry = 5;
    Carry({"candy", "choco", "trash", "candy", "choco"});
    // A copy of the handles, because the dump empties the stack's own list while the objects live
    // on until their flight ends.
    std::vector<Ref<Item>> carried = stack().collectedItem;

    MovePlayerTo(Obj("TrashBin"));
    PhysicsStep();
    EXPECT_TRUE(stack().collectedItem.empty());
    EXPECT_EQ(Requests("ItemPlace"), 5) << "all five in the same step";
    EXPECT_FLOAT_EQ(MarkerHeight(), 0);
    for (const Ref<Item>& item : carried) EXPECT_TRUE(item) << "still flying to the bin";

    Land();
    for (const Ref<Item>& item : carried) EXPECT_FALSE(item) << "destroyed when it lands in the bin";
    // Staying in the zone does not throw anything again.
    PhysicsStep();
    EXPECT_EQ(Requests("ItemPlace"), 5);
}

TEST_F(PlayerManagerTest, EmptyStackInTheBinPlaysNothing) {
    LoadLoop();
    MovePlayerTo(Obj("TrashBin"));
    // Two steps cover both entering the bin's zone and staying in it; neither may ask for a sound
    // when there is nothing to throw.
    PhysicsStep();
    PhysicsStep();
    EXPECT_EQ(Requests("ItemPlace"), 0);
    EXPECT_FLOAT_EQ(MarkerHeight(), 0);
}

TEST_F(PlayerManagerTest, CarryFlagFollowsTheStackAndSkateCarryOnlyDuringARide) {
    LoadLoop();
    EXPECT_FALSE(anim().GetBool("Carry"));
    Carry({"candy"});
    EXPECT_TRUE(anim().GetBool("Carry"));
    EXPECT_FALSE(anim().GetBool("SkateCarry"));

    // A ride with items in hand: SkateCarry is set, Carry keeps its value.
    shared().EnumHandler._playerState = PlayerState::Skateboard;
    engine().Tick();
    EXPECT_TRUE(anim().GetBool("SkateCarry"));
    EXPECT_TRUE(anim().GetBool("Carry"));

    // The ride ends and the stack is thrown away: Carry follows, SkateCarry
    // keeps the value of the ride until the next ride updates it.
    shared().EnumHandler._playerState = PlayerState::Idle;
    MovePlayerTo(Obj("TrashBin"));
    PhysicsStep();
    engine().Tick();
    EXPECT_FALSE(anim().GetBool("Carry"));
    EXPECT_TRUE(anim().GetBool("SkateCarry"));

    // The stack is empty by now, so this ride is what finally turns SkateCarry off.
    shared().EnumHandler._playerState = PlayerState::Skateboard;
    engine().Tick();
    EXPECT_FALSE(anim().GetBool("SkateCarry"));
    EXPECT_FALSE(anim().GetBool("Carry"));
}

// The expected rule: a full stack takes nothing; with room, the player takes an item of whatever
// name, while a helper takes an item only if its name equals currentItemName.
struct CapacityCase {
    const char* name;
    bool helper;
    const char* helperItem;  // the helper's currentItemName
    int carried;             // items already on a stack of capacity 3
    bool takes;
};
void PrintTo(const CapacityCase& c, std::ostream* os) { *os << c.name; }

class PlayerManagerCapacityTest : public ProductLoopTest, public ::testing::WithParamInterface<CapacityCase> {};

// An empty component is enough, since the stack is treated as a helper's by the presence of a
// component registered as "Helper".
struct HelperStandIn : Component {};

TEST_P(PlayerManagerCapacityTest, TakesOnlyWithRoomAndForAHelperOnlyItsItem) {
    const CapacityCase& c = GetParam();
    LoadLoop();
    if (c.helper) AddStandIn<HelperStandIn>(playerObject(), "Helper");
    stack().currentItemName = c.helperItem;
    Item* candy = MakeItem("candy", Vec3(50, 0, 50));
    // The items go straight into the list, without a pickup, so the count is exactly what the case
    // asks for. CanTake is then asked directly, with no frame in between.
    for (int i = 0; i < c.carried; ++i) stack().collectedItem.push_back(MakeItem("choco", Vec3(60, 0, 60)));
    EXPECT_EQ(stack().IsHelper(), c.helper);
    EXPECT_EQ(stack().CanTake(*candy), c.takes);
}

// The "candy" template makes an item named "Candy", which is why a helper looking for "candy"
// refuses it. Two of three places taken still leaves room, three of three does not, even for the
// helper's own item.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerManagerCapacityTest,
    ::testing::Values(CapacityCase{"PlayerWithRoom", false, "", 2, true},
                      CapacityCase{"PlayerFull", false, "", 3, false},
                      CapacityCase{"PlayerTakesAnyName", false, "Choco", 0, true},
                      CapacityCase{"HelperOwnItem", true, "Candy", 2, true},
                      CapacityCase{"HelperOtherItem", true, "Choco", 0, false},
                      CapacityCase{"HelperNameIsCaseSensitive", true, "candy", 0, false},
                      CapacityCase{"HelperFull", true, "Candy", 3, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sf
