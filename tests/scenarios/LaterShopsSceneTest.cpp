// What every shop after the first has, one row per shop, run through the
// whole engine: its files validate, its chain of buy points is complete
// and restored, it becomes the current scene, and (for a shop with a way
// on) its completion pays once and its way on stays bought. Each shop's
// own test plays its floor plan.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneFile.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/UiPress.h"
#include "progression/BuyPoint.h"
#include "progression/BuyPointComplete.h"
#include "shell/Game.h"
#include "state/PrefKeys.h"
#include "tests/scenarios/ShopSceneTest.h"

namespace sf {
namespace {

using scenes::AssetsDir;
namespace fs = std::filesystem;

struct LaterShop {
    const char* scene;
    const char* keyPrefix;     // of its buy points' saved names
    const char* completeFlag;  // its completion's saved key
    int reward;
    int sceneIndex;  // GetCurrentSceneIndex in it
    std::vector<std::string> products;
    const char* wayOn;  // its way-on buy point's path, or null (the last shop)
    int seed;
};
void PrintTo(const LaterShop& s, std::ostream* os) {
    *os << s.scene;
}

const LaterShop kChoco{"ChocoShop",
                       "Choco",
                       "ChocoShopComplete",
                       850,
                       2,
                       {"Truffle", "ChocoCookie", "HotCocoa"},
                       "NextShop/BuyPoint12 NextShop",
                       11};
const LaterShop kDonut{"DonutShop",
                       "Donut",
                       "DonutShopComplete",
                       950,
                       3,
                       {"GlazedDonut", "DonutHoles", "Coffee"},
                       "NextShop/BuyPoint11 NextShop",
                       13};
const LaterShop kIcecream{"IcecreamShop",
                          "Icecream",
                          "IceCreamShopComplete",
                          1000,
                          4,
                          {"Sundae", "IceLolly", "Milkshake"},
                          "NextShop/BuyPoint13 NextShop",
                          17};
const LaterShop kCake{"CakeShop", "Cake", "CakeShopComplete",
                      1000,       0,      {"CakeSlice", "Cupcake", "LayerCake", "MacaronBox"},
                      nullptr,    13};

class LaterShopScene : public scenes::ShopSceneTest,
                       public ::testing::WithParamInterface<LaterShop> {
  protected:
    LaterShopScene() : ShopSceneTest(GetParam().scene, GetParam().seed) {}
    const LaterShop& shop() const { return GetParam(); }
};
using LaterShopWithAWayOn = LaterShopScene;

auto Named = [](const ::testing::TestParamInfo<LaterShop>& info) {
    return std::string(info.param.scene);
};
INSTANTIATE_TEST_SUITE_P(Shops, LaterShopScene, ::testing::Values(kChoco, kDonut, kIcecream, kCake),
                         Named);
INSTANTIATE_TEST_SUITE_P(Shops, LaterShopWithAWayOn, ::testing::Values(kChoco, kDonut, kIcecream),
                         Named);

TEST_P(LaterShopScene, SceneAndItsProductTemplatesValidate) {
    Game files(Options());
    std::vector<fs::path> paths{AssetsDir() / "scenes" / (std::string(shop().scene) + ".json")};
    for (const std::string& product : shop().products)
        paths.push_back(AssetsDir() / "templates" / "Items" / (product + ".json"));
    for (const fs::path& path : paths) {
        const auto kind = path.parent_path().filename() == "scenes" ? SceneFile::Kind::Scene
                                                                    : SceneFile::Kind::Auto;
        EXPECT_EQ(SceneFile::Validate(files.world(), path, kind), std::vector<std::string>{})
            << path;
    }
}

// One buy point shown at a new game, each revealing the next, prices
// rising, keys of this shop's own, every unlock hidden until bought and
// restored by its own CheckUnlockStatus; the last completes the shop
// through its manager. The last shop has no way on.
TEST_P(LaterShopScene, BuyPointChainIsComplete) {
    Launch();
    const std::vector<BuyPoint*> points = Chain();
    ASSERT_GE(points.size(), 8u);
    ExpectChainComplete(points, 50);
    for (size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(points[i]->gameObject()->name());
        EXPECT_EQ(points[i]->prefName.rfind(shop().keyPrefix, 0), 0u) << points[i]->prefName;
        const bool last = i + 1 == points.size();
        EXPECT_EQ(points[i]->gameObject()->GetComponent<BuyPointComplete>()->shopComplete, last);
    }
    EXPECT_EQ(Find("NextShop") != nullptr, shop().wayOn != nullptr);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// Every unlock saved comes back at the next launch, and no pad is left.
TEST_P(LaterShopScene, EveryUnlockIsRestored) {
    SaveChainBought(1);
    Launch();
    const std::vector<BuyPoint*> points = Chain();
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        SCOPED_TRACE(points[i]->gameObject()->name());
        EXPECT_FALSE(points[i]->gameObject()->activeSelf());
        EXPECT_TRUE(points[i]->objectToUnlock->activeInHierarchy());
    }
    EXPECT_TRUE(points.back()->gameObject()->activeInHierarchy());
    EXPECT_FALSE(points.back()->objectToUnlock->activeSelf());
    EXPECT_EQ(store->GetString(shop().completeFlag, "false"), "false");
}

// The shop opens on itself: the next launch comes back here.
TEST_P(LaterShopScene, TheShopBecomesTheCurrentScene) {
    store->SetString("CurrentScene", "CandyShop-Gameplay");
    Launch();
    Stand(0.5);
    EXPECT_EQ(PrefKeys(world()).CurrentScene(), shop().scene);
    EXPECT_EQ(PrefKeys(world()).GetCurrentSceneIndex(), shop().sceneIndex);
}

// Restored at a launch or bought on the spot, the last buy point completes
// the shop: its reward once, the panel until OK, the way on at once; a
// relaunch pays nothing.
TEST_P(LaterShopWithAWayOn, CompletingTheShopPaysOnceAndShowsThePanel) {
    for (const bool buyLastOnTheSpot : {false, true}) {
        SCOPED_TRACE(buyLastOnTheSpot ? "bought" : "restored");
        game.reset();  // it holds the store
        store = PrefStore::OpenInMemory();
        SaveChainBought(buyLastOnTheSpot ? 1 : 0);
        if (buyLastOnTheSpot) {
            Launch();
            const int price = Chain().back()->purchaseAmount;
            game.reset();
            store->SetInt("MoneyAmount", price);
        }
        Launch();
        if (buyLastOnTheSpot) {
            EXPECT_FALSE(CompletionPanel().activeSelf());
            ASSERT_TRUE(WalkInto("BuyPoints/" + Chain().back()->gameObject()->name(), 60));
            ASSERT_TRUE(StandUntil([&] { return CompletionPanel().activeSelf(); }, 30));
        }
        Stand(1);
        EXPECT_EQ(Wallet(), shop().reward);
        EXPECT_EQ(store->GetString(shop().completeFlag, "false"), "true");
        EXPECT_TRUE(Obj(shop().wayOn).activeInHierarchy()) << "the way on waits for the next start";
        EXPECT_TRUE(CompletionPanel().activeSelf());
        ASSERT_TRUE(UiPress::ByPath(scene(), "Canvas/NextShopPanel/Card/OkButton"));
        engine().Tick();
        EXPECT_FALSE(CompletionPanel().activeSelf());

        Launch();
        Stand(1);
        EXPECT_EQ(Wallet(), shop().reward) << "paid twice";
        EXPECT_FALSE(CompletionPanel().activeSelf());
        EXPECT_EQ(errors, std::vector<std::string>{});
    }
}

// Bought, the way on gives the pad to the road and the shop map, and stays
// bought: the last buy point's restore, which shows it, does not bring it
// back for sale.
TEST_P(LaterShopWithAWayOn, TheBoughtWayOnStaysBoughtAcrossLaunches) {
    const std::string wayOn = shop().wayOn;
    SaveChainBought(0);
    Launch();
    const int price = Obj(wayOn).GetComponent<BuyPoint>()->purchaseAmount;
    game.reset();
    store->SetInt("MoneyAmount", price);
    Launch();
    ASSERT_TRUE(WalkInto(wayOn, 60));
    ASSERT_TRUE(StandUntil([&] { return Find(wayOn) == nullptr; }, 30));
    EXPECT_TRUE(Obj("NextShop/RoadPortal").activeInHierarchy());
    EXPECT_TRUE(Obj("NextShop/ShopMap").activeInHierarchy());
    const int left = Wallet();

    Launch();
    Stand(1);
    EXPECT_EQ(Find(wayOn), nullptr);
    EXPECT_TRUE(Obj("NextShop/RoadPortal").activeInHierarchy());
    EXPECT_TRUE(Obj("NextShop/ShopMap").activeInHierarchy());
    ASSERT_NE(Find("NextShop/NextShopLocked"), nullptr);
    EXPECT_FALSE(Find("NextShop/NextShopLocked")->activeInHierarchy());
    EXPECT_EQ(Wallet(), left) << "paid again";
}

}  // namespace
}  // namespace sf
