// The bot from a first launch, in each advertising mode: it skips the
// intro, tries the free-cash video when saving for a buy point, the
// video of every pickup it walks into and the drive-thru staff videos, is paid
// exactly once per video the network rewarded and never without one, and
// plays on whatever the ads do.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "tests/app/AppTestSupport.h"

namespace sf::app::test {
namespace {

using ::testing::HasSubstr;

struct ModeCase {
    std::string mode;
    bool paid;  // the network rewards a watched video
};
void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.mode;
}

class BotVideos : public ::testing::TestWithParam<ModeCase> {};

int Count(const std::string& text, const std::string& line) {
    int n = 0;
    for (const std::string& l : Lines(text)) n += l.find(line) != std::string::npos ? 1 : 0;
    return n;
}

TEST_P(BotVideos, PaidOncePerRewardedVideoAndNeverWithout) {
    const ModeCase& c = GetParam();
    TempDir dir;
    const Outcome o =
        RunShopfloor({"run", "--headless", "--bot", "--verbose", "--seconds", "400", "--ads",
                      c.mode, "--data-dir", dir / "d", "--report", dir / "r.json"});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_THAT(o.err, HasSubstr("skip the intro"));
    const Json report = ReadJson(dir / "r.json");
    const int rewarded = report["adCounts"]["rewarded"]["rewarded"].get<int>();
    const int bags = Count(o.err, "cash bag received"),
              rides = Count(o.err, "skateboard ride received");
    const int staff = Count(o.err, "drive-thru staff video received");
    const int received = Count(o.err, "free cash received") + bags + rides + staff;
    EXPECT_EQ(report["driveThruVideos"], staff);
    EXPECT_GT(Count(o.err, "open the free-cash offer"), 0);
    EXPECT_EQ(received, rewarded) << "one payment per rewarded video";
    EXPECT_EQ(report["pickups"]["cashBag"]["rewarded"], bags);
    EXPECT_EQ(report["pickups"]["skateboard"]["rewarded"], rides);
    if (c.paid) {
        EXPECT_GE(rewarded, 2) << "a try at the start and one after the bot's patience ran out";
    } else {
        EXPECT_EQ(rewarded, 0);
        EXPECT_GE(Count(o.err, "no free cash this time"), 2);
    }
    // Every wallet the run saw was a real balance.
    for (const Json& sample : report["walletSamples"]) EXPECT_GE(sample["wallet"].get<int>(), 0);
    EXPECT_GE(report["unlocks"].size(), 4u) << "the shop goes on whatever the ads do";
}

INSTANTIATE_TEST_SUITE_P(Modes, BotVideos,
                         ::testing::Values(ModeCase{"fill", true}, ModeCase{"nofill", false},
                                           ModeCase{"offline", false}, ModeCase{"fail-load", false},
                                           ModeCase{"fail-show", false}),
                         [](const auto& info) {
                             std::string name = info.param.mode;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace sf::app::test
