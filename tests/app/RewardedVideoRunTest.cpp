// The free-cash offer played as a person plays it, from a first launch past
// the tutorial (the offer is hidden during it), in
// each advertising mode: a filled video pays exactly 100 once; every other
// mode pays nothing and leaves the offer open, with the generic panel of
// its cause (a video that fails to open opens none: it is only logged).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "tests/app/AppTestSupport.h"

namespace sf::app::test {
namespace {

struct AdsCase {
    std::string mode;
    int wallet;
    int rewarded;
    std::string panel;  // the generic panel that opens, "" for none
};
void PrintTo(const AdsCase& c, std::ostream* os) { *os << c.mode; }

class FreeCashVideo : public ::testing::TestWithParam<AdsCase> {};

TEST_P(FreeCashVideo, PaysOnlyForAWatchedVideo) {
    const AdsCase& c = GetParam();
    TempDir dir;
    std::string script = ReadText(FixturePath("free_cash.script"));
    script += "expect wallet == " + std::to_string(c.wallet) + "\n";
    script += std::string("expect watch[\"Canvas/FreeCashPanel\"].active == ") + (c.wallet ? "false" : "true") + "\n";
    for (const char* panel : {"NoInternetPanel", "NoVideoPanel"})
        script += std::string("expect watch[\"ServicesCanvas/AdMediationManager/") + panel +
                  "\"].active == " + (c.panel == panel ? "true" : "false") + "\n";
    script += "wait 5\nexpect wallet == " + std::to_string(c.wallet) + "\n";  // and never again
    WriteText(dir / "run.script", script);
    ASSERT_EQ(RunShopfloor({"prefs", "set", "IsTutorialComplete", "string", "true", "--data-dir", dir / "d"}).exitCode, 0);
    const Outcome o = RunShopfloor({"run", "--headless", "--script", dir / "run.script", "--ads", c.mode,
                                    "--data-dir", dir / "d", "--report", dir / "r.json", "--watch",
                                    "Canvas/FreeCashPanel", "--watch", "ServicesCanvas/AdMediationManager/NoInternetPanel",
                                    "--watch", "ServicesCanvas/AdMediationManager/NoVideoPanel"});
    EXPECT_EQ(o.exitCode, 0) << o.err;
    const Json report = ReadJson(dir / "r.json");
    EXPECT_EQ(report["adCounts"]["rewarded"]["rewarded"], c.rewarded);
    EXPECT_EQ(report["wallet"], c.wallet);
}

INSTANTIATE_TEST_SUITE_P(Modes, FreeCashVideo,
                         ::testing::Values(AdsCase{"fill", 100, 1, ""}, AdsCase{"nofill", 0, 0, "NoVideoPanel"},
                                           AdsCase{"offline", 0, 0, "NoInternetPanel"},
                                           AdsCase{"fail-load", 0, 0, "NoVideoPanel"},
                                           AdsCase{"fail-show", 0, 0, ""}),
                         [](const auto& info) {
                             std::string name = info.param.mode;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace sf::app::test
