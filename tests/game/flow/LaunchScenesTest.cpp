// The game's own launch scenes (assets/scenes) played from build index 0 the
// way a launch opens them: the splash with the long-lived services, the
// intro with its skip button, the first shop; and the services that outlive
// the splash, one of each.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ads/InterstitialCaller.h"
#include "customers/Customer.h"
#include "customers/StudyChair.h"
#include "flow/GDPRScript.h"
#include "flow/IntroHandler.h"
#include "flow/ServicesInitializer.h"
#include "flow/SplashController.h"
#include "flow/TapToPlay.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiHit.h"
#include "platform/ui/UiPress.h"
#include "production/FoodPlaceManager.h"
#include "state/AudioManager.h"
#include "tests/game/flow/FlowTestSupport.h"

namespace sf {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSkipButton = "IntroCanvas/SkipButton";

fs::path GameAssets() {
    return fs::path(SHOPFLOOR_SOURCE_DIR) / "assets";
}

class LaunchScenesTest : public FlowTest {
  protected:
    LaunchScenesTest() : FlowTest(GameAssets()) {}

    void Launch() {
        InstallServices();
        ASSERT_EQ(engine().Scenes().LoadBuildList(GameAssets() / "scenes" / "build.json"), "");
        LoadScene(engine().Scenes().BuildList().at(0));
        engine().Tick();
    }
    template <class T>
    size_t Count() {
        return scene().FindObjectsOfType<T>().size();
    }
    // Error lines other than the ad service's start line, which the service
    // writes at error level by design.
    std::vector<std::string> UnexpectedErrors() {
        std::vector<std::string> out;
        for (const std::string& line : ErrorLines())
            if (line != "Ads Are Init SuccessFully") out.push_back(line);
        return out;
    }
};

TEST_F(LaunchScenesTest, TheBuildOrderOpensWithTheSplash) {
    ASSERT_EQ(engine().Scenes().LoadBuildList(GameAssets() / "scenes" / "build.json"), "");
    const std::vector<std::string>& order = engine().Scenes().BuildList();
    ASSERT_GE(order.size(), 5u);
    EXPECT_EQ((std::vector<std::string>(order.begin(), order.begin() + 3)),
              (std::vector<std::string>{"Splash", "LibraryGameplay", "CandyShop-Gameplay"}));
    // Shops built after the road come after it: no saved or scene-held index moves.
    EXPECT_EQ(order[4], "Road");
    EXPECT_EQ(std::count(order.begin(), order.end(), "Road"), 1);
}

TEST_F(LaunchScenesTest, AFirstLaunchGoesSplashIntroSkipShopKeepingOneOfEachService) {
    Launch();
    ASSERT_EQ(ActiveScene(), "Splash");
    EXPECT_EQ(prefs().CurrentScene(), "LibraryGameplay");
    AudioManager* sound = shared().AudioManager.Instance.Get();
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(manager(), nullptr);
    ASSERT_NE(appOpen(), nullptr);
    InterstitialCaller* adBreak = shared().InterstitialCaller.instance.Get();
    ASSERT_NE(adBreak, nullptr);

    ASSERT_TRUE(RunUntilScene("LibraryGameplay", 3.5));
    EXPECT_EQ(Count<SplashController>(), 0u) << "the splash screen itself is gone";
    for (size_t n : {Count<TapToPlay>(), Count<ServicesInitializer>(), Count<GDPRScript>()})
        EXPECT_EQ(n, 1u) << "the start-up services outlive the splash";
    EXPECT_TRUE(manager()->is_initialized) << "started by the publisher SDK or the consent step";
    EXPECT_TRUE(appOpen()->_consent);
    EXPECT_TRUE(local().analytics().IsCollecting());

    engine().Tick();  // the intro starts
    EXPECT_EQ(prefs().IsFirstSession(), 1);
    SceneObject* skip = UiPress::FindByPath(scene(), kSkipButton);
    ASSERT_NE(skip, nullptr);
    EXPECT_FALSE(skip->activeSelf());
    RunSeconds(3.05);
    ASSERT_TRUE(skip->activeSelf());
    // A finger on it presses it: nothing of the surviving UI covers it.
    const Vec2 centre = skip->GetComponent<RectTransform>()->ScreenRect().center();
    EXPECT_EQ(UiHit::TopmostButtonAt(scene(), centre), skip->GetComponent<Button>());
    ASSERT_TRUE(UiPress::ByPath(scene(), kSkipButton));
    engine().Tick();
    ASSERT_EQ(ActiveScene(), "CandyShop-Gameplay");
    engine().Tick();  // the shop's own sound player has destroyed itself

    EXPECT_EQ(shared().AudioManager.Instance.Get(), sound);
    EXPECT_EQ(Count<AudioManager>(), 1u);
    EXPECT_EQ(Count<AdMediationManager>(), 1u);
    EXPECT_EQ(shared().InterstitialCaller.instance.Get(), adBreak);
    EXPECT_EQ(Count<IntroHandler>(), 0u);
    EXPECT_EQ(UnexpectedErrors(), std::vector<std::string>{});
}

// Behind the intro the library runs by itself: readers take books from the
// shelves, which the carts keep stocked, read them at the chairs with the
// book open and leave past the librarian; none of it counts as progress of
// the first shop, whose tutorial reads these keys.
TEST_F(LaunchScenesTest, TheIntroRoomsReadersComeAndGoWithoutTouchingTheFirstShopsProgress) {
    Launch();
    ASSERT_TRUE(RunUntilScene("LibraryGameplay", 3.5));
    std::set<Customer*> readers, left;
    std::vector<Ref<Customer>> seen;
    bool bookOpen = false;
    for (int frame = 0; frame < 180 * 60; ++frame) {
        engine().Tick();
        for (Customer* c : scene().FindObjectsOfType<Customer>()) {
            if (c->phase == CustomerPhase::Reading) readers.insert(c);
            if (c->phase == CustomerPhase::Leaving) left.insert(c);
        }
        for (StudyChair* chair : scene().FindObjectsOfType<StudyChair>())
            bookOpen = bookOpen || (chair->openBook && chair->openBook->activeSelf());
    }
    EXPECT_GE(readers.size(), 12u);
    EXPECT_GE(left.size(), 12u) << "served by the librarian and on their way out";
    EXPECT_TRUE(bookOpen);
    const std::vector<FoodPlaceManager*> shelves = scene().FindObjectsOfType<FoodPlaceManager>();
    ASSERT_EQ(shelves.size(), 2u);
    for (FoodPlaceManager* shelf : shelves)
        EXPECT_FALSE(shelf->collectedItems.empty()) << "kept stocked";
    EXPECT_EQ(prefs().IsCustomerStartingPhaseDone(), "false");
    EXPECT_EQ(prefs().IsFirstItemSold(), "false");
    EXPECT_EQ(prefs().IsFirstPurchaseComplete(), "false");
    EXPECT_EQ(prefs().IsPlacedFirstItemOnIsle(), "false");
    EXPECT_EQ(prefs().IsPickedFirstItemFromIsle(), "false");
    EXPECT_EQ(prefs().CurrentScene(), "LibraryGameplay");
    EXPECT_EQ(UnexpectedErrors(), std::vector<std::string>{});
}

TEST_F(LaunchScenesTest, ASecondLaunchOpensTheSavedShopStraightFromTheSplash) {
    prefs().SetCurrentScene("CandyShop-Gameplay");
    Launch();
    ASSERT_TRUE(RunUntilScene("CandyShop-Gameplay", 3.5));
    EXPECT_NEAR(Now(), 3.0, 0.15);
    EXPECT_FALSE(store().HasKey("IsFirstSession"));
    EXPECT_EQ(UnexpectedErrors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace sf
