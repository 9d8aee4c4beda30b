// The bot's new look: which skin it buys for the wallet and what the next
// buy point still needs, and, through the built binary in a later shop,
// that it buys and wears one through the panel's buttons exactly once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/bot/SkinShopRule.h"
#include "tests/app/AppTestSupport.h"

namespace sf::app::test {
namespace {

using ::testing::HasSubstr;

struct SkinCase {
    const char* name;
    std::vector<int> prices;
    int worn;
    int wallet;
    std::optional<int> nextUnlock;
    std::optional<int> expected;
};

class SkinToWearCases : public ::testing::TestWithParam<SkinCase> {};

TEST_P(SkinToWearCases, PicksTheSkinTheCashSpares) {
    const SkinCase& c = GetParam();
    EXPECT_EQ(SkinToWear(c.prices, c.worn, c.wallet, c.nextUnlock), c.expected);
}

const std::vector<int> kPrices{0, 150, 300, 600};

INSTANTIATE_TEST_SUITE_P(
    Cases, SkinToWearCases,
    ::testing::Values(
        SkinCase{"CheapestTheWalletPays", kPrices, 0, 700, 400, 1},
        SkinCase{"ExactlyTheWallet", kPrices, 0, 150, 300, 1},
        SkinCase{"WalletShort", kPrices, 0, 149, 300, std::nullopt},
        // At most half of what the next buy point still needs.
        SkinCase{"DearerThanHalfTheNextUnlockWaits", kPrices, 0, 1000, 299, std::nullopt},
        SkinCase{"AnyPriceOnceAllIsBought", {0, 900, 800}, 0, 1000, std::nullopt, 2},
        SkinCase{"DoneOnceWearingABoughtSkin", kPrices, 1, 5000, std::nullopt, std::nullopt},
        SkinCase{"NoLookNoPurchase", kPrices, -1, 5000, std::nullopt, std::nullopt},
        SkinCase{"OnlyFreeSkins", {0, 0}, 0, 5000, std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (const std::string& l : Lines(text)) n += l.find(part) != std::string::npos ? 1 : 0;
    return n;
}

// Late in the shop, the last buy point dearer than the wallet: the cash
// spares a skin now.
TEST(BotSkinShop, BuysAndWearsOneSkinThroughThePanelOnce) {
    TempDir dir;
    ASSERT_TRUE(StartLateInShop(dir / "data", "ChocoShop", 400));
    const std::vector<std::string> run{"run",        "--headless", "--bot", "--scene",
                                       "ChocoShop",  "--seconds",  "200",   "--data-dir",
                                       dir / "data", "--verbose"};
    const Outcome first = RunShopfloor(run);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_THAT(first.err, HasSubstr("] open the skin shop"));
    EXPECT_THAT(first.err, HasSubstr("] buy skin 1\n"));
    EXPECT_THAT(first.err, HasSubstr("] wear skin 1\n"));
    EXPECT_THAT(first.err, HasSubstr("] close the skin shop"));
    EXPECT_EQ(Count(first.err, "could not"), 0) << first.err;
    EXPECT_EQ(Count(first.err, "gave up: buy skin"), 0) << first.err;
    const Outcome skin = RunShopfloor({"--data-dir", dir / "data", "prefs", "get", "Skin"});
    EXPECT_THAT(skin.out, HasSubstr("1"));
    EXPECT_THAT(RunShopfloor({"--data-dir", dir / "data", "prefs", "get", "1"}).out,
                HasSubstr("Purchased"));

    const Outcome again = RunShopfloor(run);
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(Count(again.err, "skin shop"), 0) << "dressed already";
}

}  // namespace
}  // namespace sf::app::test
