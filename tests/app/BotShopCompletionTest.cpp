// The bot at the end of a later shop, through the built binary: it buys the
// last buy point, taps away the completion panel that then covers the game
// (each later shop's manager shows its own), buys the way on and, the
// truck having no way on from the third shop, leaves by the shop map's
// panel for the fourth.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/AppTestSupport.h"

namespace sf::app::test {
namespace {

using ::testing::HasSubstr;

TEST(BotShopCompletion, ClosesTheCompletionPanelAndBuysTheWayOn) {
    TempDir dir;
    ASSERT_TRUE(StartLateInShop(dir / "data", "DonutShop", 2000));
    const std::vector<std::string> chain =
        ChainKeys(std::string(SHOPFLOOR_SOURCE_DIR) + "/assets/scenes/DonutShop.json");
    const Outcome o =
        RunShopfloor({"run", "--headless", "--bot", "--scene", "DonutShop", "--seconds", "90",
                      "--data-dir", dir / "data", "--report", dir / "report.json", "--verbose"});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    const Json r = ReadJson(dir / "report.json");
    ASSERT_TRUE(r.is_object()) << o.err;
    std::vector<std::string> unlocked;
    for (const Json& u : r["unlocks"]) unlocked.push_back(u["key"].get<std::string>());
    EXPECT_THAT(unlocked, ::testing::Contains(chain.back())) << o.err;
    EXPECT_THAT(o.err, HasSubstr("] close the next-shop panel"));
    EXPECT_THAT(unlocked, ::testing::Contains("DonutNextShop11"));
    EXPECT_THAT(o.err, HasSubstr("] leave the shop by its map for IcecreamShop"));
    EXPECT_EQ(r["scene"], "IcecreamShop") << o.err;
}

}  // namespace
}  // namespace sf::app::test
