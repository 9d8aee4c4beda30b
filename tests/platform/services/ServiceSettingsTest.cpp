/*
 * Checks the text forms of the service settings: mode names, built-in defaults and JSON overrides.
 * ApplyServiceSettings takes parsed JSON and a settings object that already holds its defaults,
 * and answers with an error text that is empty on success. The good input shows named fields
 * changing while an unnamed one keeps its default. The table of bad inputs shows the exact message
 * and that the object stays as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/services/ServiceSettings.h"

namespace sf {
namespace {

TEST(ServiceSettings, AdsModesRoundTripThroughTheirNames) {
    for (const char* name : {"fill", "nofill", "offline", "fail-load", "fail-show"}) {
        std::optional<AdsMode> mode = ParseAdsMode(name);
        ASSERT_TRUE(mode) << name;
        EXPECT_EQ(AdsModeName(*mode), name);
    }
    // Names match by exact case, and an empty name is no mode rather than a default one.
    EXPECT_FALSE(ParseAdsMode("Fill"));
    EXPECT_FALSE(ParseAdsMode(""));
}

TEST(ServiceSettings, DefaultIdentifiersAreLocalPlaceholders) {
    ServiceSettings s;
    for (const std::string& id : {s.rewardedAdUnitId, s.appOpenAdUnitId, s.testAdUnits.rewarded,
                                  s.testAdUnits.appOpen, s.testAdUnits.banner, s.testAdUnits.interstitial})
        EXPECT_EQ(id.rfind("local-", 0), 0u) << id;
    // The default device id has the shape of a 128-bit hash in hex: 32 digits, upper or lower
    // case.
    EXPECT_EQ(s.consentTestDeviceId.size(), 32u);
    EXPECT_EQ(s.consentTestDeviceId.find_first_not_of("0123456789abcdefABCDEF"), std::string::npos);
}

TEST(ServiceSettings, JsonOverridesNamedFields) {
    ServiceSettings s;
    const auto j = nlohmann::json::parse(R"({
        "adsMode": "fail-show", "loadLatencySeconds": 0, "rewardAmount": 2.5,
        "adapters": [{"name": "x"}, {"name": "y", "ready": false}],
        "testAdUnits": {"rewarded": "local-t"}, "consentStatus": "not-required",
        "consentFailure": "show-form", "internetReachable": false })");
    ASSERT_EQ(ApplyServiceSettings(j, s), "");
    EXPECT_EQ(s.adsMode, AdsMode::FailShow);
    // Zero is the lowest latency accepted; the bad cases below show -1 refused.
    EXPECT_EQ(s.loadLatencySeconds, 0);
    EXPECT_EQ(s.rewardAmount, 2.5);
    ASSERT_EQ(s.adapters.size(), 2u);
    // The first adapter leaves out "ready", which then counts as true.
    EXPECT_TRUE(s.adapters[0].ready);
    EXPECT_FALSE(s.adapters[1].ready);
    EXPECT_EQ(s.testAdUnits.rewarded, "local-t");
    EXPECT_EQ(s.testAdUnits.appOpen, "local-test-app-open") << "untouched";
    EXPECT_EQ(s.consentStatus, ConsentStatus::NotRequired);
    EXPECT_EQ(s.consentFailure, ConsentFailure::ShowForm);
    EXPECT_FALSE(s.internetReachable);
}

struct BadCase {
    const char* name;
    const char* json;
    const char* error;
};
// GoogleTest finds this by argument type and prints the JSON of a failing case instead of the raw
// bytes of the struct.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.json; }

class BadSettings : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadSettings, AreRejectedWholeWithTheFirstProblem) {
    ServiceSettings s;
    EXPECT_EQ(ApplyServiceSettings(nlohmann::json::parse(GetParam().json), s), GetParam().error);
    // Several cases pair a valid "nofill" with a bad field, so a version that applied fields while
    // still checking would leave NoFill here.
    EXPECT_EQ(s.adsMode, AdsMode::Fill) << "nothing applied";
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSettings,
    ::testing::Values(
        BadCase{"NotAnObject", R"([1])", "service settings: expected an object"},
        BadCase{"UnknownSetting", R"({"adsMode": "nofill", "speed": 1})",
                "unknown service setting \"speed\""},
        BadCase{"NegativeLatency", R"({"adsMode": "nofill", "loadLatencySeconds": -1})",
                "loadLatencySeconds: expected a number >= 0"},
        BadCase{"UnknownAdsMode", R"({"adsMode": "sometimes"})",
                "adsMode: expected one of fill|nofill|offline|fail-load|fail-show"},
        BadCase{"AdapterWithoutName", R"({"adsMode": "nofill", "adapters": [{"ready": true}]})",
                "adapters: expected {\"name\", \"ready\"}"},
        BadCase{"FractionalMicros", R"({"adsMode": "nofill", "paidValueMicros": 1.5})",
                "paidValueMicros: expected an integer"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sf
