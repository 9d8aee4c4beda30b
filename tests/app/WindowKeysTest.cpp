// The window's own keys: F3 and F11 change the view and keep the window
// open; Escape, the back key, closes it.
#include <gtest/gtest.h>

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

TEST_F(WindowKeys, EscapeClosesTheWindow) {
    const int ticked = session->framesTicked();
    PressKey(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(session->Step());
    EXPECT_EQ(session->framesTicked(), ticked);
    EXPECT_EQ(session->result(), 0);
}

}  // namespace
}  // namespace sf::desktop_test
