// The screens the bot taps past: a later shop's completion panel, which
// covers the stick until its button is pressed, is one of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/bot/TapScreens.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiPress.h"
#include "shell/Game.h"
#include "shops/LaterShopManager.h"

namespace sf::app {
namespace {

namespace fs = std::filesystem;

// Both shops run in the same Game, one loaded after the other. The lookup is checked in three
// states: before completion, with the panel up, and after the press. An empty path means there is
// nothing to press, so the first and last checks keep the bot from tapping a hidden button.
TEST(BotScreens, ALaterShopsCompletionPanelIsPressedAwayAndOnlyWhileShown) {
    GameOptions o;
    o.assets = fs::path(SHOPFLOOR_SOURCE_DIR) / "assets";
    o.seed = 1;
    Game game(std::move(o));
    Engine& engine = game.engine();
    ASSERT_EQ(engine.Scenes().LoadBuildList(fs::path(SHOPFLOOR_SOURCE_DIR) / "assets" / "scenes" /
                                            "build.json"),
              "");
    for (const char* shop : {"ChocoShop", "CakeShop"}) {
        SCOPED_TRACE(shop);
        ASSERT_EQ(engine.Scenes().LoadNow(shop), "");
        engine.Tick();
        Scene& scene = engine.ActiveScene();
        EXPECT_EQ(PressableNextShopButton(scene), "") << "nothing shown yet";

        LaterShopManager* manager = scene.FindObjectOfType<LaterShopManager>();
        ASSERT_NE(manager, nullptr);
        manager->ShopComplete();
        // This raw pointer is read again after the press, so closing the panel has to hide the
        // object and not destroy it.
        const SceneObject* panel = manager->CompletionPanel().Get();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->activeInHierarchy());
        const std::string button = PressableNextShopButton(scene);
        EXPECT_EQ(button, panel->Path() + "/Card/OkButton");

        // The press uses the very path the lookup returned, which proves the path resolves to a
        // pressable button.
        ASSERT_TRUE(UiPress::ByPath(scene, button));
        engine.Tick();
        EXPECT_FALSE(panel->activeInHierarchy());
        EXPECT_EQ(PressableNextShopButton(scene), "");
    }
}

}  // namespace
}  // namespace sf::app
