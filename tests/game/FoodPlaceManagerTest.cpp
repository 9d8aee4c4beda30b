// A shelf: places filled in order up to its capacity, the top place
// following the count, one product name accepted.
#include <gtest/gtest.h>

#include "tests/game/ProductLoopTest.h"

namespace sf {
namespace {

class FoodPlaceManagerTest : public ProductLoopTest {};

TEST_F(FoodPlaceManagerTest, FourPlacesRefuseAFifthUntilACustomerTakesOne) {
    LoadLoop();
    FoodPlaceManager& s = shelf("CandyShelf");
    EXPECT_EQ(s.collectFoodCapacity, 4) << "one product per place";
    stack().maxItemPlayerCarry = 5;
    Carry({"candy", "candy", "candy", "candy", "candy"});
    MovePlayerTo(Obj("CandyShelf"));
    for (int i = 0; i < 8; ++i) PhysicsStep();
    ASSERT_EQ(s.collectedItems.size(), 4u);
    EXPECT_EQ(stack().collectedItem.size(), 1u);
    EXPECT_FALSE(s.HasRoom());

    // A customer takes the top product; the next one goes to the fourth place.
    Land();
    s.collectedItems.pop_back();
    s.MoveShelfTopTransform();
    EXPECT_TRUE(Vec3::Approx(s.shelfTopTransform->position(), s.shelfPos[3]->position()));
    PhysicsStep();
    ASSERT_EQ(s.collectedItems.size(), 4u);
    EXPECT_TRUE(stack().collectedItem.empty());
    Land();
    EXPECT_TRUE(Vec3::Approx(s.collectedItems[3]->transform()->position(), s.shelfPos[3]->position()));
}

TEST_F(FoodPlaceManagerTest, AcceptsItsOwnProductNameOnly) {
    LoadLoop();
    FoodPlaceManager& s = shelf("CandyShelf");
    EXPECT_TRUE(s.Accepts(*MakeItem("candy", Vec3(50, 0, 50))));
    EXPECT_FALSE(s.Accepts(*MakeItem("choco", Vec3(50, 0, 50))));
    s.shelfFoodName = "candy";
    EXPECT_FALSE(s.Accepts(*MakeItem("candy", Vec3(50, 0, 50)))) << "names compare case-sensitively";
}

}  // namespace
}  // namespace sf
