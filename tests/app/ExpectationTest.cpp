// The `expect` grammar and its comparisons, on a dumped state.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/headless/Expectation.h"

namespace sf::app {
namespace {

using ::testing::HasSubstr;

const Json& State() {
    static const Json state = Json::parse(R"({
        "time": 12.5, "frame": 750, "scene": "Shop", "wallet": 15,
        "prefs": { "MoneyAmount": 15, "Speed": 5.5, "Candy1Unlocked": "True", "odd key": 1,
                   "Choco-Shop2": 3 },
        "watch": {
            "Shop/BuyPoint 1": { "active": true, "position": [1.5, 0, -2],
                                 "components": { "BuyPoint": { "purchaseAmount": 40, "prefName": "Candy" } } },
            "Gone": null } })");
    return state;
}

struct Case {
    const char* text;
    bool passes;
};

class ExpectationChecks : public ::testing::TestWithParam<Case> {};

TEST_P(ExpectationChecks, OnTheDump) {
    const Expectation e = Expectation::Parse(GetParam().text);
    const Expectation::Verdict v = e.Check(State());
    EXPECT_EQ(v.passed, GetParam().passes) << GetParam().text << " -> " << v.actual;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExpectationChecks,
    ::testing::Values(
        Case{"wallet >= 10", true}, Case{"wallet > 15", false}, Case{"wallet == 15", true},
        Case{"wallet == 15.0", true}, Case{"wallet != 15", false}, Case{"wallet < 15.5", true},
        Case{"wallet <= -3", false}, Case{"time == 12.5", true}, Case{"frame > 1e2", true},
        Case{"prefs.MoneyAmount == 15", true}, Case{"prefs.Speed > 5", true},
        Case{"prefs.Candy1Unlocked == \"True\"", true}, Case{"prefs.Candy1Unlocked == \"true\"", false},
        Case{"prefs.Choco-Shop2 == 3", true}, Case{"prefs[\"odd key\"] == 1", true},
        Case{"prefs.Missing == null", true}, Case{"prefs.Missing != null", false},
        Case{"prefs.Missing == 0", false}, Case{"prefs.Missing >= 0", false},
        Case{"scene == \"Shop\"", true}, Case{"scene < \"Shoq\"", true},
        Case{"watch[\"Shop/BuyPoint 1\"].active == true", true},
        Case{"watch[\"Shop/BuyPoint 1\"].active != false", true},
        Case{"watch[\"Shop/BuyPoint 1\"].position[0] == 1.5", true},
        Case{"watch[\"Shop/BuyPoint 1\"].position[3] == null", true},
        Case{"watch[\"Shop/BuyPoint 1\"].components.BuyPoint.purchaseAmount == 40", true},
        Case{"watch[\"Shop/BuyPoint 1\"].components.BuyPoint.prefName == \"Candy\"", true},
        Case{"watch[\"Gone\"] == null", true}, Case{"watch[\"Gone\"].active == true", false},
        Case{"prefs.Candy1Unlocked > 3", false}, Case{"wallet == \"15\"", false},
        Case{"wallet != \"15\"", true}, Case{"watch[\"Shop/BuyPoint 1\"].position == 1", false}));

TEST(Expectation, FailureSaysWhatTheValueWas) {
    const Expectation e = Expectation::Parse("wallet >= 100");
    const Expectation::Verdict v = e.Check(State());
    EXPECT_FALSE(v.passed);
    EXPECT_EQ(v.actual, "wallet is 15");
    EXPECT_EQ(Expectation::Parse("prefs.Nope > 1").Check(State()).actual, "prefs.Nope is missing");
    EXPECT_THAT(Expectation::Parse("scene > 3").Check(State()).actual, HasSubstr("not a number"));
}

TEST(Expectation, NamesTheObjectsItNeedsWatched) {
    EXPECT_EQ(Expectation::Parse("watch[\"A/B C\"].active == true").WatchedPaths(),
              std::vector<std::string>{"A/B C"});
    EXPECT_TRUE(Expectation::Parse("wallet == 1").WatchedPaths().empty());
}

class ExpectationSyntax : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(ExpectationSyntax, RejectsWithAReason) {
    try {
        Expectation::Parse(GetParam().first);
        FAIL() << "parsed: " << GetParam().first;
    } catch (const ExpectationError& e) {
        EXPECT_THAT(e.message, HasSubstr(GetParam().second)) << GetParam().first;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExpectationSyntax,
    ::testing::Values(std::pair{"", "expected a name"}, std::pair{"wallet", "expected ==, !="},
                      std::pair{"wallet = 3", "expected ==, !="}, std::pair{"wallet ==", "expected a number"},
                      std::pair{"wallet == three", "expected a number"},
                      std::pair{"wallet == 3 4", "unexpected text after the value"},
                      std::pair{"wallet > true", "needs a number or a string"},
                      std::pair{"wallet < null", "needs a number or a string"},
                      std::pair{"prefs[\"x\" == 1", "expected ]"}, std::pair{"prefs[1.5] == 1", "whole index"},
                      std::pair{"prefs.\"x\" == 1", "expected a name"},
                      std::pair{"scene == \"abc", "unterminated string"},
                      std::pair{"money == 3", "unknown name \"money\""}));

}  // namespace
}  // namespace sf::app
