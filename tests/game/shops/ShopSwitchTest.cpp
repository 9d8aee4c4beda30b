// Walking between shops (shop_portals.json, build list: the portals scene,
// then portal_destination.json): the portal hides the stick and loads its
// scene by build index, the shop panel's zone and button, and the locked
// shop's zone with its texts.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Text.h"
#include "shops/StoreChangeHandler.h"
#include "tests/game/shops/ShopsTestSupport.h"

namespace sf {
namespace {

// Notes, at its first disable, whether its object had been switched off
// itself (a scene unload disables it while it is still switched on).
class DisableProbe : public Component {
  public:
    std::optional<bool>* switchedOffFirst = nullptr;
    void OnDisable() override {
        if (switchedOffFirst && !switchedOffFirst->has_value())
            *switchedOffFirst = !gameObject()->activeSelf();
    }
    static void Describe(TypeBuilder<DisableProbe>& t) { t.Name("DisableProbe"); }
};

class ShopSwitchTest : public ShopsTest {
  protected:
    ShopSwitchTest() {
        TypeRegistry::Add<DisableProbe>();
        engine().Scenes().SetBuildList(
            {ShopsFixture("shop_portals.json"), ShopsFixture("portal_destination.json")});
        Visit("shop_portals.json");
        scene().FindObjectOfType<DisableProbe>()->switchedOffFirst = &stickSwitchedOff;
    }
    // The player stands in `zone` (or far off) for the next physics steps.
    void WalkTo(const std::string& zone) {
        Obj("Player")->SetPosition(zone.empty() ? Vec3(0, 0, -30) : Obj(zone)->position());
        for (int steps = 0, frames = 0; steps < 2 && frames < 20; ++frames) {
            engine().Tick();
            steps += engine().LastFixedSteps();
        }
    }
    std::string SceneName() { return engine().Scenes().ActiveSceneName(); }
    std::string Label(const std::string& path) { return Obj(path)->GetComponent<Text>()->text; }

    std::optional<bool> stickSwitchedOff;
};

TEST_F(ShopSwitchTest, ThePortalHidesTheStickThenLoadsItsSceneByIndex) {
    WalkTo("Portal");
    EXPECT_NE(Obj("DestinationMarker"), nullptr) << "build index 1 replaced the scene";
    ASSERT_TRUE(stickSwitchedOff.has_value()) << "the stick was disabled";
    EXPECT_TRUE(*stickSwitchedOff) << "switched off before its scene went";
}

TEST_F(ShopSwitchTest, APortalToNoSceneLeavesTheStickAndTheScene) {
    WalkTo("BrokenPortal");
    EXPECT_EQ(SceneName(), "ShopPortals");
    EXPECT_TRUE(Active("Canvas/Stick"));
    EXPECT_FALSE(ErrorLines().empty());
}

TEST_F(ShopSwitchTest, TheShopPanelShowsInItsZoneAndItsButtonLoadsTheShopByIndex) {
    WalkTo("ShopsZone");
    EXPECT_TRUE(Active("Canvas/StorePanel"));
    WalkTo("");
    EXPECT_FALSE(Active("Canvas/StorePanel"));
    WalkTo("ShopsZone");
    ASSERT_TRUE(UiPress::ByPath(scene(), "Canvas/StorePanel/Go"));
    engine().Tick();
    EXPECT_NE(Obj("DestinationMarker"), nullptr);
}

TEST_F(ShopSwitchTest, TheLockedShopZoneShowsItsOwnTextsWhileThePlayerStandsInIt) {
    shared().CustomHelper.isSittingAreaAvailable = true;  // opened in the shop left
    Visit("shop_portals.json");
    EXPECT_FALSE(shared().CustomHelper.isSittingAreaAvailable) << "closed when the handler starts";
    WalkTo("LockedZone");
    EXPECT_TRUE(Active("Canvas/LockedPanel"));
    EXPECT_EQ(Label("Canvas/LockedPanel/Heading"), "DONUT SHOP");
    EXPECT_EQ(Label("Canvas/LockedPanel/Description"), "Complete the Choco Shop to open it");
    WalkTo("");
    EXPECT_FALSE(Active("Canvas/LockedPanel"));
}

TEST_F(ShopSwitchTest, WithoutAHandlerTheLockedPanelStillShowsWithTheTextsItHolds) {
    Obj("Canvas")->GetComponent<StoreChangeHandler>()->SetEnabled(false);
    WalkTo("LockedZone");
    EXPECT_TRUE(Active("Canvas/LockedPanel"));
    EXPECT_EQ(Label("Canvas/LockedPanel/Heading"), "LOCKED");
}

}  // namespace
}  // namespace sf
