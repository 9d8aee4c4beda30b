// The `expect` grammar and its comparisons, on a dumped state.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/headless/Expectation.h"

namespace sf::app {
namespace {

using ::testing::HasSubstr;

// Runs conditions through Expectation::Parse and, where they are legal, checks them against one
// shared JSON state. One table pairs conditions with the verdict they must give, a second holds
// texts the parser must refuse by throwing ExpectationError, and two plain tests cover the failure
// wording and the watched paths. The state is parsed on the first call and handed out by const
// reference, so no case can alter what another sees; editing a value in it can flip rows of the
// first table.
const Json& State() {
    // Some entries exist for one rule each: "odd key" has a space and is reached through brackets,
    // "Choco-Shop2" has a dash yet works after a dot, and "Gone" is present but null, unlike
    // "Missing", which has no entry.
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
    // Becomes part of the GoogleTest test name, so it must be unique within its table and hold no
    // spaces or punctuation.
    const char* name;
    const char* text;
    bool passes;
};
// GoogleTest finds this by argument type and shows the condition itself when a case fails, rather
// than the struct's bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.text; }

class ExpectationChecks : public ::testing::TestWithParam<Case> {};

TEST_P(ExpectationChecks, OnTheDump) {
    const Expectation e = Expectation::Parse(GetParam().text);
    const Expectation::Verdict v = e.Check(State());
    EXPECT_EQ(v.passed, GetParam().passes) << GetParam().text << " -> " << v.actual;
}

// Numbers compare by value, so 15 equals 15.0. A missing pref equals null and nothing else: both
// == 0 and >= 0 fail on it. Mismatched types give a verdict, not an exception: wallet == "15"
// fails, != passes, and ordering a string against a number fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExpectationChecks,
    ::testing::Values(
        Case{"GreaterOrEqual", "wallet >= 10", true},
        Case{"GreaterIsStrict", "wallet > 15", false},
        Case{"EqualInteger", "wallet == 15", true},
        Case{"EqualDecimal", "wallet == 15.0", true},
        Case{"NotEqual", "wallet != 15", false},
        Case{"LessThanDecimal", "wallet < 15.5", true},
        Case{"LessOrEqualNegative", "wallet <= -3", false},
        Case{"TimeField", "time == 12.5", true},
        Case{"ExponentNumber", "frame > 1e2", true},
        Case{"PrefInteger", "prefs.MoneyAmount == 15", true},
        Case{"PrefFloat", "prefs.Speed > 5", true},
        Case{"PrefString", "prefs.Candy1Unlocked == \"True\"", true},
        Case{"PrefStringIsCaseSensitive", "prefs.Candy1Unlocked == \"true\"", false},
        Case{"PrefNameWithDash", "prefs.Choco-Shop2 == 3", true},
        Case{"PrefNameInBrackets", "prefs[\"odd key\"] == 1", true},
        Case{"MissingPrefIsNull", "prefs.Missing == null", true},
        Case{"MissingPrefIsOnlyNull", "prefs.Missing != null", false},
        Case{"MissingPrefIsNotZero", "prefs.Missing == 0", false},
        Case{"MissingPrefIsNotOrdered", "prefs.Missing >= 0", false},
        Case{"SceneName", "scene == \"Shop\"", true},
        Case{"StringOrder", "scene < \"Shoq\"", true},
        Case{"WatchedActive", "watch[\"Shop/BuyPoint 1\"].active == true", true},
        Case{"WatchedActiveNotFalse", "watch[\"Shop/BuyPoint 1\"].active != false", true},
        Case{"WatchedPositionIndex", "watch[\"Shop/BuyPoint 1\"].position[0] == 1.5", true},
        Case{"WatchedIndexPastEndIsNull", "watch[\"Shop/BuyPoint 1\"].position[3] == null", true},
        Case{"WatchedComponentNumber",
             "watch[\"Shop/BuyPoint 1\"].components.BuyPoint.purchaseAmount == 40", true},
        Case{"WatchedComponentString",
             "watch[\"Shop/BuyPoint 1\"].components.BuyPoint.prefName == \"Candy\"", true},
        Case{"GoneObjectIsNull", "watch[\"Gone\"] == null", true},
        Case{"FieldOfGoneObjectIsMissing", "watch[\"Gone\"].active == true", false},
        Case{"StringIsNotOrderedAgainstNumber", "prefs.Candy1Unlocked > 3", false},
        Case{"NumberNeverEqualsString", "wallet == \"15\"", false},
        Case{"NumberDiffersFromString", "wallet != \"15\"", true},
        Case{"ArrayIsNotANumber", "watch[\"Shop/BuyPoint 1\"].position == 1", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Expectation, FailureSaysWhatTheValueWas) {
    const Expectation e = Expectation::Parse("wallet >= 100");
    const Expectation::Verdict v = e.Check(State());
    EXPECT_FALSE(v.passed);
    EXPECT_EQ(v.actual, "wallet is 15");
    // A missing value is reported as missing, ahead of any complaint that it can't be ordered
    // against 1.
    EXPECT_EQ(Expectation::Parse("prefs.Nope > 1").Check(State()).actual, "prefs.Nope is missing");
    EXPECT_THAT(Expectation::Parse("scene > 3").Check(State()).actual, HasSubstr("not a number"));
}

TEST(Expectation, NamesTheObjectsItNeedsWatched) {
    // The path comes back without its quotes, its space kept and the trailing field left off.
    EXPECT_EQ(Expectation::Parse("watch[\"A/B C\"].active == true").WatchedPaths(),
              std::vector<std::string>{"A/B C"});
    EXPECT_TRUE(Expectation::Parse("wallet == 1").WatchedPaths().empty());
}

struct SyntaxCase {
    const char* name;
    const char* text;
    // Only a fragment of the message, so the wording around it may change freely.
    const char* reason;
};
void PrintTo(const SyntaxCase& c, std::ostream* os) { *os << c.text; }

class ExpectationSyntax : public ::testing::TestWithParam<SyntaxCase> {};

TEST_P(ExpectationSyntax, RejectsWithAReason) {
    try {
        // Reaching the next line means the text was accepted, which fails the case.
        Expectation::Parse(GetParam().text);
        FAIL() << "parsed: " << GetParam().text;
    } catch (const ExpectationError& e) {
        EXPECT_THAT(e.message, HasSubstr(GetParam().reason)) << GetParam().text;
    }
}

// These are refused before any state is seen. An unknown first name such as money throws here,
// whereas prefs.Missing parses and reads as null; likewise wallet > true throws, whereas scene > 3
// parses and fails only in Check.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExpectationSyntax,
    ::testing::Values(
        SyntaxCase{"Empty", "", "expected a name"},
        SyntaxCase{"NameAlone", "wallet", "expected ==, !="},
        SyntaxCase{"SingleEquals", "wallet = 3", "expected ==, !="},
        SyntaxCase{"MissingValue", "wallet ==", "expected a number"},
        SyntaxCase{"WordValue", "wallet == three", "expected a number"},
        SyntaxCase{"TextAfterValue", "wallet == 3 4", "unexpected text after the value"},
        SyntaxCase{"OrderedAgainstBool", "wallet > true", "needs a number or a string"},
        SyntaxCase{"OrderedAgainstNull", "wallet < null", "needs a number or a string"},
        SyntaxCase{"UnclosedBracket", "prefs[\"x\" == 1", "expected ]"},
        SyntaxCase{"FractionalIndex", "prefs[1.5] == 1", "whole index"},
        SyntaxCase{"QuotedFieldName", "prefs.\"x\" == 1", "expected a name"},
        SyntaxCase{"UnterminatedString", "scene == \"abc", "unterminated string"},
        SyntaxCase{"UnknownName", "money == 3", "unknown name \"money\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sf::app
