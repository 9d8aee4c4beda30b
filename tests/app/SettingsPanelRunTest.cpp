// The first shop's settings panel, played through the screen: the pause
// button opens it, the sound switch saves off and on again, the close
// button shuts it; Escape opens and closes it too.
#include <gtest/gtest.h>

#include "tests/app/AppTestSupport.h"

namespace sf::app::test {
namespace {

TEST(SettingsPanelRun, PauseOpensItTheSwitchSavesCloseShutsIt) {
    TempDir dir;
    const Outcome o = RunShopfloor({"run", "--headless", "--script", FixturePath("settings_panel.script"),
                                    "--data-dir", dir / "d", "--watch", "Canvas/SettingsPanel", "--watch", "Canvas/GamePanel"});
    EXPECT_EQ(o.exitCode, 0) << o.err;
}

}  // namespace
}  // namespace sf::app::test
