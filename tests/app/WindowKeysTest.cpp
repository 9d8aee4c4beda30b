// The window's own keys: F3 and F11 change the view and keep the window
// open; Escape, the back key, belongs to the game and closes nothing.
#include <gtest/gtest.h>

#include "platform/ui/UiPress.h"
#include "tests/app/DesktopTestKit.h"

namespace sf::desktop_test {
namespace {

void PressKey(SDL_Scancode code) {
    PushKey(code, true);
    PushKey(code, false);
}

class WindowKeys : public DesktopTest {
protected:
    void SetUp() override {
        ASSERT_EQ(engine.Scenes().LoadNow(DesktopFixture("shop.json")), "");
        Open();
        ASSERT_TRUE(session->Step());
    }
};

TEST_F(WindowKeys, ViewKeysKeepTheWindowOpen) {
    PressKey(SDL_SCANCODE_F3);
    EXPECT_TRUE(session->Step());
    PressKey(SDL_SCANCODE_F11);
    EXPECT_TRUE(session->Step());
    PressKey(SDL_SCANCODE_F3);
    EXPECT_TRUE(session->Step());
}

TEST_F(WindowKeys, EscapeReachesTheGameAndKeepsTheWindowOpen) {
    const int ticked = session->framesTicked();
    PushKey(SDL_SCANCODE_ESCAPE, true);
    EXPECT_TRUE(session->Step());
    EXPECT_TRUE(engine.world().input().GetKey(Key::Escape));
    PushKey(SDL_SCANCODE_ESCAPE, false);
    EXPECT_TRUE(session->Step());
    EXPECT_EQ(session->framesTicked(), ticked + 2);
}

// In a shop, Escape opens the settings panel and Escape closes it again.
TEST_F(DesktopTest, EscapeOpensAndClosesAShopsSettings) {
    Load("settings_key.json");
    Open();
    const SceneObject* panel = UiPress::FindByPath(scene(), "Canvas/SettingsPanel");
    ASSERT_NE(panel, nullptr);
    for (bool open : {true, false}) {
        PressKey(SDL_SCANCODE_ESCAPE);
        ASSERT_TRUE(session->Step());
        EXPECT_EQ(panel->activeSelf(), open);
        ASSERT_TRUE(session->Step());  // the key's release
    }
}

}  // namespace
}  // namespace sf::desktop_test
