// The command line as a new user meets it: options before or after the
// command, each command's help, the demo kept off the saved game, `play`
// without a display, and the guards of `prefs set` and `sim`.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <regex>

#include "app/cli/CommandTable.h"
#include "app/cli/Commands.h"
#include "app/cli/DemoCommand.h"
#include "app/desktop/DisplayChoice.h"
#include "app/sim/SimSummary.h"
#include "shell/SavedKeyTypes.h"
#include "tests/app/AppTestSupport.h"

namespace sf::app::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// ---- splitting the command word from its options ----

struct SplitCase {
    // Becomes the last part of the test's name through the lambda at the end of the instantiation,
    // so it must be unique in the table and hold only letters, digits or underscores, as
    // GoogleTest demands.
    std::string name;
    std::vector<std::string> args;
    std::string command;  // "" for none
    // What is left once the command word is taken out, in the order typed. Options that stood
    // before the command come first: `--data-dir D prefs get K` leaves `--data-dir D get K`.
    std::vector<std::string> rest;
    bool help = false;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SplitCase. A failure then shows the case's name instead of the struct's raw bytes.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class SplitsTheCommandWord : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitsTheCommandWord, WhereverTheOptionsStand) {
    // The table needs streams to be built. They are declared before it and so outlive it, and no
    // command is run here.
    std::istringstream in;
    std::ostringstream out, err;
    const std::vector<Command> table = AllCommands(in, out, err);
    const SplitCase& c = GetParam();
    // The splitter needs the options of the table and of the demo to know which words are values.
    // In `--seed 3 validate` it must take 3 as the value of --seed, or 3 would be read as the
    // command.
    const CommandLine line = SplitCommandLine(c.args, table, DemoOptions());
    // A line with options only, or with nothing at all, has no command; the null pointer is
    // compared as the empty string.
    EXPECT_EQ(line.command ? line.command->name : "", c.command);
    EXPECT_EQ(line.rest, c.rest);
    EXPECT_EQ(line.help, c.help);
}

// The last two help cases show the rule of place: `help` in front asks for help, but after the
// command word it is an ordinary operand, so a text value can be the word itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitsTheCommandWord,
    ::testing::Values(
        SplitCase{"OptionBeforeCommand", {"--data-dir", "D", "prefs", "get", "K"}, "prefs", {"--data-dir", "D", "get", "K"}},
        SplitCase{"InlineValueBeforeCommand", {"--data-dir=D", "prefs", "list"}, "prefs", {"--data-dir=D", "list"}},
        SplitCase{"OptionAfterCommand", {"prefs", "get", "K", "--data-dir", "D"}, "prefs", {"get", "K", "--data-dir", "D"}},
        SplitCase{"SeedBeforeValidate", {"--seed", "3", "validate"}, "validate", {"--seed", "3"}},
        SplitCase{"FlagBeforeCommand", {"--headless", "run", "--seconds", "5"}, "run", {"--headless", "--seconds", "5"}},
        SplitCase{"NegativeValue", {"run", "--seconds", "-1", "--headless"}, "run", {"--seconds", "-1", "--headless"}},
        SplitCase{"OptionsOnly", {"--seed", "2"}, "", {"--seed", "2"}},
        SplitCase{"Nothing", {}, "", {}},
        SplitCase{"HelpAfterCommand", {"sim", "--help"}, "sim", {}, true},
        SplitCase{"ShortHelpBeforeCommand", {"-h", "play"}, "play", {}, true},
        SplitCase{"HelpWordNamesACommand", {"help", "run"}, "run", {}, true},
        SplitCase{"HelpAlone", {"help"}, "", {}, true},
        SplitCase{"HelpIsAnOperandAfterTheCommand", {"prefs", "set", "K", "string", "help"}, "prefs",
                  {"set", "K", "string", "help"}}),
    [](const auto& info) { return info.param.name; });

// Three ways to fail: an option no command has, a first word that is no command, and a wrong word
// behind a valid option. In the last, D is consumed as the value of --data-dir, so `bogus` is the
// word refused.
TEST(SplitCommandLine, RefusesWhatNoCommandKnows) {
    std::istringstream in;
    std::ostringstream out, err;
    const std::vector<Command> table = AllCommands(in, out, err);
    // No demo options are passed here, so only the table's own options count as known.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--sed", "3", "prefs"}, {"bogus"}, {"--data-dir", "D", "bogus", "list"}})
        EXPECT_THROW(SplitCommandLine(args, table, {}), UsageError) << args[0];
}

// Every option of every command is told apart from its value the same way
// whichever command it belongs to, or an option before the command word
// could swallow it.
TEST(SplitCommandLine, AnOptionNameMeansOneKindEverywhere) {
    std::istringstream in;
    std::ostringstream out, err;
    const std::vector<Command> table = AllCommands(in, out, err);
    // Option name to whether it takes a value, as first met while walking the table.
    std::map<std::string, bool> takesValue;
    for (const Command& c : table)
        for (const OptionSpec& o : c.options) {
            // emplace leaves an existing entry alone, so `it` points at the first command's answer
            // and a later command that differs fails the next check.
            auto [it, fresh] = takesValue.emplace(o.name, o.takesValue);
            EXPECT_EQ(it->second, o.takesValue) << "--" << o.name << " in " << c.name;
            EXPECT_FALSE(o.help.empty()) << "--" << o.name << " in " << c.name << " has no help";
        }
}

// ---- the built program ----

TEST(CommandLine, LeadingOptionsReachTheCommand) {
    TempDir dir;
    const std::string data = dir / "d";
    // Each call is a run of its own, so the value can reach the later `get` only through the data
    // folder. That proves the leading option was passed on and not dropped.
    ASSERT_EQ(RunShopfloor({"--data-dir", data, "prefs", "set", "MoneyAmount", "int", "5000"}).exitCode, 0);
    const Outcome get = RunShopfloor({"--data-dir", data, "prefs", "get", "MoneyAmount"});
    EXPECT_EQ(get.exitCode, 0) << get.err;
    EXPECT_EQ(get.out, "5000\n");
    const Outcome list = RunShopfloor({"--data-dir=" + data, "prefs", "list"});
    EXPECT_EQ(list.exitCode, 0);
    EXPECT_EQ(list.out, "MoneyAmount\tint\t5000\n");
    EXPECT_THAT(list.err, Not(HasSubstr("demo")));
    // The splitter accepts --seed and its value because it knows the option, and the refusal comes
    // from validate itself. Hence the message carries the command's name and no demo starts.
    const Outcome validate = RunShopfloor({"--seed", "3", "validate"});
    EXPECT_EQ(validate.exitCode, 2);
    EXPECT_THAT(validate.err, HasSubstr("shopfloor validate: unknown option --seed"));
    EXPECT_THAT(validate.err, Not(HasSubstr("demo")));
}

struct HelpCase {
    std::string command;
    // Texts looked for in the help after wrapped lines are joined, so they may span a line break
    // in the real output.
    std::vector<std::string> mustSay;
};

void PrintTo(const HelpCase& c, std::ostream* os) { *os << c.command; }

class CommandHelp : public ::testing::TestWithParam<HelpCase> {};

TEST_P(CommandHelp, ListsOptionsDefaultsAndValues) {
    const HelpCase& c = GetParam();
    const Outcome o = RunShopfloor({c.command, "--help"});
    EXPECT_EQ(o.exitCode, 0) << o.err;
    // Help that was asked for goes to standard output and leaves standard error empty, unlike the
    // help hint of a usage error.
    EXPECT_EQ(o.err, "");
    EXPECT_THAT(o.out, HasSubstr("usage: shopfloor " + c.command));
    // Long option help wraps; read it as one line per option.
    const std::string unwrapped = std::regex_replace(o.out, std::regex("\n +"), " ");
    for (const std::string& s : c.mustSay) EXPECT_THAT(unwrapped, HasSubstr(s));
    // Both ways of asking must give the same text to the byte, line wrapping included.
    EXPECT_EQ(RunShopfloor({"help", c.command}).out, o.out);
}

// Shared by play, run and sim, and matched as one piece, so all three must list the modes in this
// order and wording.
const char* kAdsValues = "fill, nofill, offline, fail-load or fail-show";

INSTANTIATE_TEST_SUITE_P(
    Commands, CommandHelp,
    ::testing::Values(
        HelpCase{"play", {"--window WxH", "default: 540x960", kAdsValues, "F11", "F3", "Escape", "--data-dir DIR"}},
        HelpCase{"run", {"--seconds N", "default: 60", "--headless", kAdsValues, "--watch PATH"}},
        HelpCase{"sim", {"--runs N", "default: 1", "--jobs J", "default: 600", kAdsValues, "--chart FILE.svg"}},
        HelpCase{"validate", {"[PATH]", "default: the assets folder"}},
        HelpCase{"prefs", {"list | get KEY | set KEY int|float|string VALUE | reset", "--yes", "--force"}}),
    [](const auto& info) { return info.param.command; });

TEST(CommandLine, AUsageErrorNamesTheCommandAndItsHelp) {
    // Zero is the nearest value below the allowed range of 1 to 10000.
    const Outcome o = RunShopfloor({"sim", "--runs", "0"});
    EXPECT_EQ(o.exitCode, 2);
    EXPECT_THAT(o.err, HasSubstr("shopfloor sim: --runs must be 1 to 10000"));
    EXPECT_THAT(o.err, HasSubstr("see `shopfloor sim --help`"));
}

// The demo nobody pointed at a folder plays in a fresh one and says which;
// the saved game (here the folder $SHOPFLOOR_DATA_DIR names) is untouched.
TEST(CommandLine, TheDemoLeavesTheSavedGameAlone) {
    TempDir dir;
    const std::string saved = dir / "saved";
    // A known balance is stored first, so that any write by the demo to this folder would show as
    // something other than 4321.
    ASSERT_EQ(RunShopfloor({"prefs", "set", "MoneyAmount", "int", "4321", "--data-dir", saved}).exitCode, 0);
    const std::string tmp = dir / "tmp";
    // The folder must exist before TMPDIR points at it, since the demo makes its own folder
    // inside.
    fs::create_directories(tmp);
    // No arguments at all starts the demo. The display variables are emptied so that the result
    // does not depend on the desktop the tests run on, and the saved folder is named only through
    // the environment.
    const Outcome demo =
        RunShopfloor({}, {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "SHOPFLOOR_DATA_DIR=" + saved, "TMPDIR=" + tmp});
    ASSERT_EQ(demo.exitCode, 0) << demo.err;
    EXPECT_THAT(demo.err, HasSubstr("in a fresh folder, " + tmp + "/shopfloor-demo-"));
    EXPECT_THAT(demo.err, HasSubstr("your saved game is not touched"));
    EXPECT_EQ(RunShopfloor({"prefs", "get", "MoneyAmount", "--data-dir", saved}).out, "4321\n");
    int folders = 0;
    for (const auto& e : fs::directory_iterator(tmp)) {
        ++folders;
        EXPECT_THAT(e.path().filename().string(), HasSubstr("shopfloor-demo-"));
        // A balance can be read back from the demo's folder, so the demo did save there, and the
        // folder outlives the program.
        EXPECT_NE(RunShopfloor({"prefs", "get", "MoneyAmount", "--data-dir", e.path().string()}).out, "");
    }
    EXPECT_EQ(folders, 1);
}

TEST(CommandLine, PlayWithoutADisplaySaysSoAndExitsTwo) {
    TempDir dir;
    // The empty value names no display. The second names one where no server is expected to
    // answer, so a check of the variables alone would not catch it and the failure has to come
    // from trying to open it.
    for (const std::string display : {"", ":937"}) {
        const Outcome o = RunShopfloor({"play", "--data-dir", dir / "d"},
                                       {"DISPLAY=" + display, "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="});
        EXPECT_EQ(o.exitCode, 2) << display;
        EXPECT_THAT(o.err, HasSubstr("no display")) << display;
        EXPECT_FALSE(fs::exists(dir / "d")) << "the save was opened for a game that could not be shown";
    }
}

struct DisplayCase {
    std::string name;
    // In these three fields nullptr is a variable that is not set and "" one set to nothing. The
    // cases Nothing and EmptyValues require the same result for both.
    const char* videoDriver;
    const char* display;
    const char* wayland;
    // Empty both when no driver is forced and when there is no display, so it must be read
    // together with `problem`.
    std::string driver;
    bool problem;
};

void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.name; }

class ChoosesTheDisplay : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(ChoosesTheDisplay, FromTheEnvironment) {
    const DisplayCase& c = GetParam();
    const DisplayChoice choice = ChooseDisplay(c.videoDriver, c.display, c.wayland);
    EXPECT_EQ(choice.driver, c.driver);
    // Only the presence of a problem text is compared, so its wording can change without touching
    // these cases.
    EXPECT_EQ(!choice.problem.empty(), c.problem);
}

// x11 is forced only when DISPLAY stands alone. With a Wayland display also set, or a driver
// chosen by the user, the choice stays empty and reports no problem.
INSTANTIATE_TEST_SUITE_P(Cases, ChoosesTheDisplay,
                         ::testing::Values(DisplayCase{"Nothing", nullptr, nullptr, nullptr, "", true},
                                           DisplayCase{"EmptyValues", "", "", "", "", true},
                                           DisplayCase{"X11Only", nullptr, ":0", nullptr, "x11", false},
                                           DisplayCase{"Wayland", nullptr, ":0", "wayland-0", "", false},
                                           DisplayCase{"UserDriver", "dummy", nullptr, nullptr, "", false}),
                         [](const auto& info) { return info.param.name; });

// ---- prefs set ----

struct SetCase {
    std::string name;
    std::vector<std::string> args;  // after `prefs set`
    int exitCode;
    std::string stored;  // what `prefs list` shows afterwards, "" for nothing
    // Text the error output must contain; "" skips the check.
    std::string message;
};

void PrintTo(const SetCase& c, std::ostream* os) { *os << c.name; }

class PrefsSet : public ::testing::TestWithParam<SetCase> {};

TEST_P(PrefsSet, StoresOnlyWhatTheGameCanRead) {
    const SetCase& c = GetParam();
    TempDir dir;
    std::vector<std::string> args = {"prefs", "set"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    // The folder goes last, after the case's own words, so options such as --force are also tested
    // in the middle of the line.
    args.insert(args.end(), {"--data-dir", dir / "d"});
    const Outcome o = RunShopfloor(args);
    EXPECT_EQ(o.exitCode, c.exitCode) << o.err;
    if (!c.message.empty()) {
        EXPECT_THAT(o.err, HasSubstr(c.message));
    }
    // Read back by a second run from the same folder. For a refused value `stored` is "", so a set
    // that reports an error but still writes would fail here.
    EXPECT_EQ(RunShopfloor({"prefs", "list", "--data-dir", dir / "d"}).out, c.stored);
}

// --force lifts the type check but not the number check: MoneyAmount as float is stored with it,
// while -inf is still refused. 1e40 is finite as text but beyond the largest float, about 3.4e38,
// so it fails as a float and not as an infinity.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefsSet,
    ::testing::Values(
        SetCase{"GameTypeInt", {"MoneyAmount", "int", "12"}, 0, "MoneyAmount\tint\t12\n", ""},
        SetCase{"OtherTypeRefused", {"MoneyAmount", "float", "1.5"}, 2, "", "the game reads \"MoneyAmount\" as int"},
        SetCase{"OtherTypeForced", {"MoneyAmount", "float", "1.5", "--force"}, 0, "MoneyAmount\tfloat\t1.5\n", ""},
        SetCase{"SuffixKey", {"Desk1Unlocked", "string", "True"}, 0, "Desk1Unlocked\tstring\tTrue\n", ""},
        SetCase{"SuffixKeyOtherType", {"Desk1Unlocked", "int", "1"}, 2, "", "as string"},
        SetCase{"PrefixBeatsSuffix", {"HelperSpeedCandyShop-Gameplay", "float", "2"}, 2, "", "as int"},
        SetCase{"HelperSpeedValFloat", {"1SpeedVal", "float", "3.5"}, 0, "1SpeedVal\tfloat\t3.5\n", ""},
        SetCase{"StationFlagText", {"Staff1Helper", "int", "1"}, 2, "", "as string"},
        SetCase{"PlayerPriceInt", {"CandyShop-GameplayPlayerSpeedBuyAmount", "float", "2"}, 2, "", "as int"},
        SetCase{"PlayerSpeedFloat", {"CandyShop-GameplaySpeed", "float", "6.5"}, 0,
                "CandyShop-GameplaySpeed\tfloat\t6.5\n", ""},
        SetCase{"UnknownKeyAnyType", {"MyNote", "float", "2.25"}, 0, "MyNote\tfloat\t2.25\n", ""},
        SetCase{"NotANumber", {"MyNote", "float", "nan"}, 2, "", "finite"},
        SetCase{"Infinity", {"MyNote", "float", "inf"}, 2, "", "finite"},
        SetCase{"InfinityForced", {"MyNote", "float", "-inf", "--force"}, 2, "", "finite"},
        SetCase{"TooBigForAFloat", {"MyNote", "float", "1e40"}, 2, "", "not a valid float"},
        SetCase{"BadType", {"MyNote", "double", "1"}, 2, "", "TYPE must be"}),
    [](const auto& info) { return info.param.name; });

// MyNote is a key the game has no type for, so any type would do the first time. The refusal comes
// from the type already in the store, and the old value must survive it.
TEST(PrefsSet, AKeyStoredAsOneTypeKeepsIt) {
    TempDir dir;
    ASSERT_EQ(RunShopfloor({"prefs", "set", "MyNote", "int", "3", "--data-dir", dir / "d"}).exitCode, 0);
    const Outcome o = RunShopfloor({"prefs", "set", "MyNote", "string", "x", "--data-dir", dir / "d"});
    EXPECT_EQ(o.exitCode, 2);
    EXPECT_THAT(o.err, HasSubstr("\"MyNote\" is stored as int"));
    EXPECT_EQ(RunShopfloor({"prefs", "get", "MyNote", "--data-dir", dir / "d"}).out, "3\n");
}

// Every key a played game saves is one the catalogue knows, as the type it
// was saved as: a key added to the game without its type would let
// `prefs set` store values the game never sees.
TEST(SavedKeyTypes, KnowEveryKeyAPlayedGameSaves) {
    TempDir dir;
    // The bot plays long enough to buy and earn, so that the store fills with keys written by the
    // game itself.
    const Outcome run =
        RunShopfloor({"run", "--headless", "--bot", "--seconds", "600", "--data-dir", dir / "d"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Outcome list = RunShopfloor({"prefs", "list", "--data-dir", dir / "d"});
    const std::vector<std::string> lines = Lines(list.out);
    // Guards against an empty or nearly empty list, with which the loop below would pass without
    // checking much.
    EXPECT_GT(lines.size(), 10u);
    for (const std::string& line : lines) {
        const std::string key = line.substr(0, line.find('\t'));
        // A line is key, tab, type, tab, value. For `MoneyAmount\tint\t5000` the key has 11
        // characters, the type starts at 12 and the second tab is at 15, so the length is 15 - 11
        // - 1 = 3.
        const std::string type = line.substr(key.size() + 1, line.find('\t', key.size() + 1) - key.size() - 1);
        const auto known = GameTypeOfKey(key);
        // An assertion and not an expectation, because the value is dereferenced just below.
        ASSERT_TRUE(known.has_value()) << key;
        // Indexed by the enum's number, so the order here must match the order of its values: int,
        // float, string.
        const char* names[] = {"int", "float", "string"};
        EXPECT_EQ(names[static_cast<int>(*known)], type) << key;
    }
}

// ---- sim ----

TEST(SimCommand, AnOutputThatCannotBeWrittenFailsBeforeAnyRun) {
    TempDir dir;
    // Two paths in a folder that does not exist, one for each kind of output, and one path that is
    // itself a folder.
    for (const std::vector<std::string>& out : std::vector<std::vector<std::string>>{
             {"--chart", "/nonexistent/c.svg"}, {"--report", "/nonexistent/r.json"}, {"--chart", dir.path().string()}}) {
        std::vector<std::string> args = {"sim", "--runs", "2", "--seconds", "30"};
        args.insert(args.end(), out.begin(), out.end());
        const Outcome o = RunShopfloor(args);
        EXPECT_EQ(o.exitCode, 2) << out[1];
        EXPECT_THAT(o.err, HasSubstr("cannot write " + out[1])) << out[1];
        // No `done` in the output means no run was reported as finished before the path was
        // refused.
        EXPECT_THAT(o.err, Not(HasSubstr("done"))) << out[1];
    }
}

TEST(SimSummary, UnlockColumnsFitTheLongestName) {
    // The same numbers everywhere make the wallet and customer values start with the same text, `1
    // (p25`, which can then be searched for to find the column.
    Json spread = {{"median", 1}, {"p25", 1}, {"p75", 1}, {"min", 1}, {"max", 1}};
    Json agg = {{"finalWallet", spread},
                {"customersServed", spread},
                {"unlocks", Json::array({{{"key", "A1"}, {"reached", 2}, {"time", spread}},
                                         {{"key", "AVeryLongBuyPointPrefName12"}, {"reached", 1}, {"time", spread}}})}};
    const std::vector<std::string> lines = Lines(SimSummaryText({"S", 60, 2, 1, 0.5}, agg));
    ASSERT_EQ(lines.size(), 5u);
    const size_t column = lines[1].find("1 (p25");
    for (size_t i = 1; i < 3; ++i) EXPECT_EQ(lines[i].find("1 (p25"), column) << lines[i];
    // An unlock row starts its value with a count of runs, taken to be three characters wide, so
    // its column is three before ` runs,`. The 2-letter and the 27-letter key must both land on
    // the column of the rows above.
    for (size_t i = 3; i < 5; ++i) EXPECT_EQ(lines[i].find(" runs,") - 3, column) << lines[i];
}

}  // namespace
}  // namespace sf::app::test
