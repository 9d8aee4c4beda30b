// Two whole games in one process: the bot plays two seeds on two threads at
// once, and each gives the report it gives when played alone. Any state the
// games shared (a handle table, a clock, a random source, an event slot, a
// service registry) would make one seed's run leak into the other's.
#include <gtest/gtest.h>

#include <thread>

#include "app/headless/HeadlessRunner.h"
#include "tests/app/AppTestSupport.h"

namespace sf::app::test {
namespace {

// Long enough for the seeds to play differently: the first buy points are
// bought at the same moments whatever the seed.
constexpr double kSimulatedSeconds = 240;

HeadlessOptions BotRun(const TempDir& dir, uint64_t seed) {
    HeadlessOptions o;
    o.session.dataDir = dir / "data";
    o.session.seed = seed;
    o.seconds = kSimulatedSeconds;
    o.bot = true;
    o.reportFile = dir / "report.json";
    return o;
}

Json Played(const TempDir& dir) {
    Json report = ReadJson(dir / "report.json");
    report.erase("wallSeconds");
    report.erase("speed");
    return report;
}

TEST(TwoGamesInThreads, EachSeedGivesTheReportItGivesAlone) {
    const uint64_t seeds[2] = {1, 2};
    Json alone[2];
    for (int i = 0; i < 2; ++i) {
        TempDir dir;
        ASSERT_EQ(RunHeadless(BotRun(dir, seeds[i])), 0);
        alone[i] = Played(dir);
        ASSERT_TRUE(alone[i].is_object());
    }
    // The seeds must tell apart, or the comparison below proves nothing.
    ASSERT_NE(alone[0]["walletSamples"], alone[1]["walletSamples"]);

    TempDir dirs[2];
    int codes[2] = {-1, -1};
    std::thread second([&] { codes[1] = RunHeadless(BotRun(dirs[1], seeds[1])); });
    codes[0] = RunHeadless(BotRun(dirs[0], seeds[0]));
    second.join();
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(codes[i], 0) << "seed " << seeds[i];
        EXPECT_EQ(Played(dirs[i]), alone[i]) << "seed " << seeds[i];
    }
}

}  // namespace
}  // namespace sf::app::test
