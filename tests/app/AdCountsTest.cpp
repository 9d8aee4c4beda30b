// The report's ad counts, per format, from the simulator's event log.
#include <gtest/gtest.h>

#include "app/headless/AdCounts.h"

namespace sf::app {
namespace {

// Loaded counts as offered and Displayed as shown, while DisplayFailed and LoadFailed both land in
// failed. The rewarded events hold two loads, one display, one reward and one failed display,
// hence 2, 1, 1, 1. Impression and Hidden add to none of the four counts.
TEST(AdCounts, CountOffersShowsRewardsAndFailuresPerFormat) {
    AdEventLog log;
    using K = AdEventKind;
    for (auto [kind, format] : std::vector<std::pair<K, AdFormat>>{
             {K::Loaded, AdFormat::Rewarded}, {K::Displayed, AdFormat::Rewarded}, {K::Impression, AdFormat::Rewarded},
             {K::RewardReceived, AdFormat::Rewarded}, {K::Hidden, AdFormat::Rewarded}, {K::Loaded, AdFormat::Rewarded},
             {K::DisplayFailed, AdFormat::Rewarded}, {K::LoadFailed, AdFormat::AppOpen}, {K::Loaded, AdFormat::AppOpen},
             {K::Displayed, AdFormat::AppOpen}})
        log.Append({kind, format, "unit", "", 0});
    const Json counts = AdCountsJson(log);
    EXPECT_EQ(counts["rewarded"], (Json{{"offered", 2}, {"shown", 1}, {"rewarded", 1}, {"failed", 1}}));
    EXPECT_EQ(counts["appOpen"], (Json{{"offered", 1}, {"shown", 1}, {"rewarded", 0}, {"failed", 1}}));
}

// Both formats appear with zeroes even when nothing was logged, so a reader of the report finds
// the keys.
TEST(AdCounts, AnEmptyLogCountsZeroes) {
    const Json counts = AdCountsJson(AdEventLog{});
    EXPECT_EQ(counts["rewarded"]["shown"], 0);
    EXPECT_EQ(counts["appOpen"]["failed"], 0);
}

}  // namespace
}  // namespace sf::app
