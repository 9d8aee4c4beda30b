// The gate on the way to the next shop (next_shop_gate.json: a gate that
// waits for the first shop, the buy point it holds back, the road that
// buy point opens and the barrier in the way), across launches.
#include <gtest/gtest.h>

#include "progression/BuyPointKeys.h"
#include "tests/game/shops/ShopsTestSupport.h"

namespace sf {
namespace {

class NextShopGateTest : public ShopsTest {
  protected:
    void Launch() {
        RestartGame();
        Visit("next_shop_gate.json");
    }
    bool PointShown() { return Active("NextShopBuyPoint"); }
    bool RoadShown() { return Active("RoadToNextShop"); }
    bool BarrierShown() { return Active("Barrier"); }
};

TEST_F(NextShopGateTest, HoldsTheWayUntilTheShopIsCompleteThenOpensItOnceBought) {
    Launch();
    EXPECT_FALSE(PointShown()) << "the first shop is not complete";
    EXPECT_TRUE(BarrierShown());
    EXPECT_FALSE(RoadShown());

    prefs().SetCandyShopComplete("true");
    Launch();
    EXPECT_TRUE(PointShown()) << "active as built, so it can be bought";
    EXPECT_FALSE(BarrierShown());
    EXPECT_FALSE(RoadShown());

    BuyPointKeys::SaveUnlocked(store(), "NextShop", 1);
    Launch();
    EXPECT_FALSE(PointShown());
    EXPECT_TRUE(RoadShown());
    EXPECT_FALSE(BarrierShown());
}

TEST_F(NextShopGateTest,
       AShopCompletedDuringPlayLiftsTheBarrierAtTheNextEnableButNeverShowsThePoint) {
    Visit("next_shop_gate.json");
    prefs().SetCandyShopComplete("true");
    SceneObject* gate = Obj("Gate");
    gate->SetActive(false);
    gate->SetActive(true);
    EXPECT_FALSE(BarrierShown());
    EXPECT_FALSE(PointShown()) << "it comes back at the next scene start";
}

TEST_F(NextShopGateTest, AFlagThatIsNeitherTrueNorFalseLeavesEverythingAsBuilt) {
    prefs().SetCandyShopComplete("True");
    Launch();
    EXPECT_TRUE(PointShown());
    EXPECT_TRUE(BarrierShown());
    EXPECT_FALSE(RoadShown());
}

}  // namespace
}  // namespace sf
