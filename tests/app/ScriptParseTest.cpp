// Parsing scenario scripts: what each command takes, and that every error
// names the file and line and carries exit code 2.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/headless/RunFailure.h"
#include "app/headless/Script.h"

namespace sf::app {
namespace {

using ::testing::HasSubstr;
using Kind = ScriptCommand::Kind;

TEST(ScriptParse, ReadsEveryCommandWithItsLine) {
    const Script s = ParseScript(
        "# a comment line\n"
        "\n"
        "wait 1.5\n"
        "stand 2   # trailing comment\n"
        "walk-to Shop/BuyPoint 1\n"
        "walk-to \"Shop/Odd # name\" 12.5\n"
        "press Canvas/Panel/Button\n"
        "key space\n"
        "set-ads nofill\n"
        "dump out/state.json\n"
        "expect watch[\"Shop/A # b\"].active == true  # the # inside quotes stays\n",
        "s.txt");
    // Eleven lines, less the comment and the blank one.
    ASSERT_EQ(s.commands.size(), 9u);
    const auto& c = s.commands;
    EXPECT_EQ(c[0].kind, Kind::Wait);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_DOUBLE_EQ(c[0].seconds, 1.5);
    EXPECT_EQ(c[1].kind, Kind::Stand);
    EXPECT_DOUBLE_EQ(c[1].seconds, 2);
    // Without quotes the rest of the line is the path, spaces included, so the 1 belongs to the
    // name and the time limit falls back to the default. A path has to be quoted to be followed by
    // a limit, as in the next command.
    EXPECT_EQ(c[2].target, "Shop/BuyPoint 1");
    EXPECT_DOUBLE_EQ(c[2].seconds, kDefaultWalkTimeout);
    EXPECT_EQ(c[3].target, "Shop/Odd # name");
    EXPECT_DOUBLE_EQ(c[3].seconds, 12.5);
    EXPECT_EQ(c[4].kind, Kind::Press);
    EXPECT_EQ(c[4].target, "Canvas/Panel/Button");
    EXPECT_EQ(c[5].key, Key::Space);
    EXPECT_EQ(c[6].ads, AdsMode::NoFill);
    EXPECT_EQ(c[7].target, "out/state.json");
    ASSERT_TRUE(c[8].expectation.has_value());
    // The # inside the quotes is part of the path, while the one after the expression starts a
    // comment.
    EXPECT_EQ(c[8].expectation->WatchedPaths(), std::vector<std::string>{"Shop/A # b"});
    EXPECT_EQ(c[8].line, 11);
}

TEST(ScriptParse, HoldTakesAQuotedPathAndSeconds) {
    // The quotes end the path, so its own trailing 1 is not mistaken for the seconds.
    const Script s = ParseScript("hold \"Canvas/Forward 1\" 2.5\n", "s.txt");
    ASSERT_EQ(s.commands.size(), 1u);
    EXPECT_EQ(s.commands[0].kind, Kind::Hold);
    EXPECT_EQ(s.commands[0].target, "Canvas/Forward 1");
    EXPECT_DOUBLE_EQ(s.commands[0].seconds, 2.5);
}

TEST(ScriptParse, WindowsLineEndingsAreFine) {
    // A carriage return left on the line would spoil both the number and the key name.
    const Script s = ParseScript("wait 1\r\nkey M\r\n", "s.txt");
    ASSERT_EQ(s.commands.size(), 2u);
    EXPECT_EQ(s.commands[1].key, Key::M);
}

// One faulty line and a piece of the message it must produce. `name` becomes part of the test's
// name, so it has to be unique and made of letters, digits or underscores.
struct BadLine {
    const char* name;
    const char* line;  // placed at line 3, after two good lines
    const char* says;
};
// GoogleTest finds this by its name and signature. Without it a failing case would be shown as raw
// bytes, here just pointers.
void PrintTo(const BadLine& c, std::ostream* os) {
    *os << c.name;
}

class ScriptParseErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptParseErrors, NameFileAndLineAndExitTwo) {
    // The good line after the bad one makes a parser that reports the last line, 4 instead of 3,
    // fail.
    const std::string text = std::string("wait 1\n# fine\n") + GetParam().line + "\nwait 2\n";
    try {
        ParseScript(text, "scenario.txt");
        // Reached only if the script was accepted. Any exception other than RunFailure is not
        // caught here and fails the test as well.
        FAIL() << "parsed: " << GetParam().line;
    } catch (const RunFailure& f) {
        // Exit code and message travel in the exception, so the caller can report the fault
        // without knowing the script.
        EXPECT_EQ(f.exitCode, 2);
        EXPECT_THAT(f.message, HasSubstr("scenario.txt line 3: "));
        EXPECT_THAT(f.message, HasSubstr(GetParam().says));
        EXPECT_EQ(f.message.find('\n'), std::string::npos) << "one line: " << f.message;
    }
}

// Some cases sit on a boundary: "inf" is read as a number by common parsers but is refused as a
// duration, and 0 is refused as a walking limit. "wait 1 2" shows that extra words are an error,
// not ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptParseErrors,
    ::testing::Values(BadLine{"UnknownCommand", "jump 3", "unknown command \"jump\""},
                      BadLine{"WordNumber", "wait soon", "\"soon\" is not a number of seconds"},
                      BadLine{"NegativeWait", "wait -1", "is not a number of seconds"},
                      BadLine{"TrailingJunk", "wait 1s", "\"1s\" is not a number"},
                      BadLine{"NotFinite", "stand inf", "is not a number of seconds"},
                      BadLine{"MissingSeconds", "wait", "missing argument"},
                      BadLine{"TwoNumbers", "wait 1 2", "takes one word"},
                      BadLine{"ZeroWalkLimit", "walk-to \"A\" 0", "above 0"},
                      BadLine{"UnterminatedQuote", "walk-to \"A", "unterminated"},
                      BadLine{"JunkAfterQuotedPress", "press \"A\" now", "unexpected \"now\""},
                      BadLine{"HoldWithoutSeconds", "hold \"Canvas/Forward1\"",
                              "hold: missing SECONDS"},
                      BadLine{"HoldWordSeconds", "hold \"A\" long", "\"long\" is not a number"},
                      BadLine{"UnknownKey", "key Hyper", "unknown key \"Hyper\""},
                      BadLine{"UnknownAdsMode", "set-ads sometimes", "not fill, nofill"},
                      BadLine{"EmptyExpect", "expect", "missing expression"},
                      BadLine{"BadExpect", "expect wallet ~ 3", "expected ==, !=, <, <=, > or >="},
                      BadLine{"UnknownRoot", "expect walet == 3", "unknown name \"walet\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sf::app
