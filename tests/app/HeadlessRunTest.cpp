// `shopfloor run --headless` end to end: the built binary on the walk
// fixture (a wall between the player and a pad, a camera turned 30°) and
// on the first shop, scripts, reports and exit codes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "tests/app/AppTestSupport.h"

namespace sf::app::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// This names the scene by file path, while the first shop is named by scene name; --scene takes
// both forms. Reports and dumps show the name "WalkFixture" and not this path.
const std::string kWalkScene = FixturePath("walk.json");

// `run --headless` on the walk fixture with a script written to `dir`.
Outcome RunScript(const TempDir& dir, const std::string& script, std::vector<std::string> more = {}) {
    // The script goes to disk because --script takes a file, and its name, script.txt, is what the
    // error messages quote before the line number.
    WriteText(dir / "script.txt", script);
    // Data folder, script and report all lie in the caller's TempDir, so a test can read them
    // after the run for as long as that object lives.
    std::vector<std::string> args = {"run",          "--headless",          "--scene", kWalkScene,
                                     "--data-dir",   dir / "data",          "--script", dir / "script.txt",
                                     "--report",     dir / "report.json"};
    // The extra options follow the fixed ones, so a case can add --seed, --watch, --seconds or
    // even the conflicting --bot without repeating the rest.
    args.insert(args.end(), more.begin(), more.end());
    return RunShopfloor(args);
}

// Takes the report by value and erases from that copy, so the caller's report keeps both fields.
// They depend on how fast the machine ran, so two equal runs would differ in them.
Json WithoutWallTime(Json report) {
    report.erase("wallSeconds");
    report.erase("speed");
    return report;
}

// One command line that is run twice and must give the same report both times. The args leave out
// --data-dir, --report and --script, which the test adds itself because they point into a new
// folder for each run.
struct RepeatCase {
    const char* name;
    std::vector<std::string> args;  // after run --headless
    std::string script;             // empty: none
};
// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// RepeatCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.name; }

// It has no state of its own: each parameter becomes one test that does both runs.
class SameSeedSameReport : public ::testing::TestWithParam<RepeatCase> {};

// Runs the same command twice, each time in a folder of its own, and compares the two reports once
// the fields that may differ are gone.
TEST_P(SameSeedSameReport, ApartFromWallTimeAndSpeed) {
    Json reports[2];
    for (Json& report : reports) {
        // Declared inside the loop on purpose: with one shared folder the second run could start
        // from data the first one saved, and the reports would differ for that reason alone.
        TempDir dir;
        std::vector<std::string> args = {"run", "--headless", "--data-dir", dir / "data", "--report", dir / "r.json"};
        args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
        if (!GetParam().script.empty()) {
            WriteText(dir / "s.txt", GetParam().script);
            args.insert(args.end(), {"--script", dir / "s.txt"});
        }
        const Outcome o = RunShopfloor(args);
        ASSERT_EQ(o.exitCode, 0) << o.err;
        // The report is copied out here, since its file belongs to a TempDir that ends with this
        // pass of the loop.
        report = ReadJson(dir / "r.json");
        ASSERT_TRUE(report.is_object()) << o.err;
        // Scripts are named by their (temporary) file; that is not a result.
        report.erase("script");
    }
    // Two runs that did nothing would also be equal, so at least one frame must have been
    // simulated.
    EXPECT_GT(reports[0]["frames"].get<long>(), 0);
    // Both wall-time fields are checked before the comparison, because WithoutWallTime would hide
    // that they were missing.
    EXPECT_TRUE(reports[0]["wallSeconds"].is_number());
    EXPECT_TRUE(reports[0]["speed"].is_number());
    EXPECT_EQ(WithoutWallTime(reports[0]), WithoutWallTime(reports[1]));
}

// The first case plays 30 simulated seconds of the shop with no script; the second walks, presses
// a button and sends a key. The lambda turns each name into part of the test's name, so names must
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Runs, SameSeedSameReport,
    ::testing::Values(
        RepeatCase{"FirstShopHalfAMinute", {"--scene", "CandyShop-Gameplay", "--seconds", "30", "--seed", "7"}, ""},
        RepeatCase{"WalkAroundTheWallAndBuy",
                   {"--scene", kWalkScene, "--seed", "3", "--seconds", "25"},
                   "walk-to Pads/Pad A\npress Canvas/Grant\nwalk-to Pads/Corner\nkey M\nwait 2\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Simulated time is a sum of 1/60 s frames; over long spans it falls short
// of the exact figure, and a fixed tolerance once let a 1500 s run take one
// frame too many.
TEST(HeadlessRun, LongSpansEndOnTheirLastFrame) {
    // The frame count is exact, with no tolerance: 1500 s at 60 frames a second is 90000, and
    // 90001 fails.
    struct Span {
        const char* script;  // empty: the --seconds limit alone
        const char* seconds;
        int frames;
    };
    // The same 1500 s are reached in three ways: by the --seconds limit, by one wait, and by two
    // waits that add up (600 + 900). The scripted runs get a limit of 1600 so that the script ends
    // them and not the limit.
    for (const Span& c : {Span{"", "1500", 90000}, Span{"wait 1500\n", "1600", 90000},
                          Span{"wait 600\nwait 900\n", "1600", 90000}}) {
        SCOPED_TRACE(std::string(c.script) + " --seconds " + c.seconds);
        TempDir dir;
        std::vector<std::string> args = {"run", "--headless", "--scene", kWalkScene, "--data-dir", dir / "data",
                                         "--report", dir / "report.json", "--seconds", c.seconds};
        // Tests the first character: an empty string means no script file and no --script option.
        if (*c.script) {
            WriteText(dir / "script.txt", c.script);
            args.insert(args.end(), {"--script", dir / "script.txt"});
        }
        const Outcome o = RunShopfloor(args);
        ASSERT_EQ(o.exitCode, 0) << o.err;
        EXPECT_EQ(ReadJson(dir / "report.json")["frames"], c.frames);
    }
}

TEST(HeadlessRun, ReportHoldsTheRunAndItsCounters) {
    TempDir dir;
    const Outcome o = RunScript(dir, "wait 3\npress Canvas/Grant\nwait 9.5\nkey M\nwait 1\n", {"--seed", "5"});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    const Json r = ReadJson(dir / "report.json");
    EXPECT_EQ(r["scene"], "WalkFixture");
    EXPECT_EQ(r["seed"], 5);
    EXPECT_EQ(r["frames"], 811);  // 13.5 s of waits and the key's one frame, at 60 a second
    // Simulated time counts the key's frame too, so it is 811 / 60, about 13.517 s, and not the
    // 13.5 s of the waits.
    EXPECT_NEAR(r["simulatedSeconds"].get<double>(), 811 / 60.0, 1e-6);
    EXPECT_EQ(r["wallet"], 505);
    EXPECT_EQ(r["exitCode"], 0);
    EXPECT_TRUE(r["failure"].is_null());
    // The sample at 10 s sees the 5 from Grant but not the 500, which comes at 12.5 s. The run
    // ends before 20 s, so there is no third sample.
    EXPECT_EQ(r["walletSamples"], Json::parse(R"([{"time":0.0,"wallet":0},{"time":10.0,"wallet":5}])"));
    EXPECT_EQ(r["customers"]["spawned"], 0);
    EXPECT_EQ(r["customers"]["left"], 0);
    // Null while the game has no Customer describing `canCollect`.
    EXPECT_TRUE(r["customers"]["served"].is_null() || r["customers"]["served"] == 0) << r["customers"];
    // No unlocks gives an empty array, not null, so a reader of the report can loop over it
    // without a check.
    EXPECT_EQ(r["unlocks"], Json::array());
    EXPECT_THAT(o.err, HasSubstr("wallet 505"));
}

// Walks to the pad with a limit of 15 s and dumps the state on arrival, then checks both where the
// player stands and how long it took. The path is quoted because a limit follows it.
TEST(HeadlessRun, WalkToGoesAroundTheWallOntoThePad) {
    TempDir dir;
    const std::string dump = dir / "dump.json";
    const Outcome o =
        RunScript(dir, "walk-to \"Pads/Pad A\" 15\ndump " + dump + "\n", {"--watch", "Player", "--watch", "Wall"});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    const Json d = ReadJson(dump);
    ASSERT_TRUE(d.is_object());
    const Json& p = d["watch"]["Player"]["position"];
    // Pad A covers x -1..1, z 7..9; the player started at the origin, south of the wall.
    EXPECT_LE(std::fabs(p[0].get<double>()), 1.0) << p;
    EXPECT_GE(p[2].get<double>(), 7.0) << p;
    EXPECT_LE(p[2].get<double>(), 9.0) << p;
    // The pad's middle is 8 units away, which in a straight line at speed 5 takes 1.6 s. More than
    // 2 s means the player did not pass through the wall.
    EXPECT_GT(d["time"].get<double>(), 2.0) << "around the wall is longer than 8 units at 5 a second";
    EXPECT_EQ(d["watch"]["Wall"]["components"]["BoxCollider"]["size"], Json::parse("[12.0, 2.0, 1.0]"));
    EXPECT_EQ(d["scene"], "WalkFixture");
}

// With no zone to stand in, the walk ends near the object instead. The script does the checking: a
// failed expect exits with 1, so the exit code covers the position as well. Index 0 is x and index
// 2 is z.
TEST(HeadlessRun, WalkToAnObjectWithoutAZoneStopsClose) {
    TempDir dir;
    const Outcome o = RunScript(dir,
                                "walk-to \"Pads/Corner\" 10\n"
                                "expect watch[\"Player\"].position[0] < -7.5\n"
                                "expect watch[\"Player\"].position[2] < -5.5\n");
    EXPECT_EQ(o.exitCode, 0) << o.err;
}

// The script is a fixture file here, so the exit code is the whole verdict; the error output is
// printed on failure because it names the script line.
TEST(HeadlessRun, FixtureScriptPasses) {
    TempDir dir;
    const Outcome o = RunShopfloor({"run", "--headless", "--scene", kWalkScene, "--data-dir", dir / "data",
                                    "--script", FixturePath("walk_to_pad.script")});
    EXPECT_EQ(o.exitCode, 0) << o.err;
}

// Exit code 2 stands for a script or command line that cannot be carried out as written, such as
// an unknown command, a bad number or a missing object. Code 1 stands for a valid script whose run
// failed: an expect that is false, a locked button, a walk or wait that ran out of time.
struct FailCase {
    const char* name;
    std::string script;
    std::vector<std::string> args;
    int exitCode;
    std::string says;
};
void PrintTo(const FailCase& c, std::ostream* os) { *os << c.name; }

class ScriptFailures : public ::testing::TestWithParam<FailCase> {};

// The expected text is only a part of the error output, so the temporary folder in front of
// script.txt does not matter.
TEST_P(ScriptFailures, ExitWithTheirCodeAndOneLine) {
    TempDir dir;
    const Outcome o = RunScript(dir, GetParam().script, GetParam().args);
    EXPECT_EQ(o.exitCode, GetParam().exitCode) << o.err;
    EXPECT_THAT(o.err, HasSubstr(GetParam().says));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptFailures,
    ::testing::Values(
        FailCase{"ErrorAtLine3", "wait 1\n# two\nfly-to Pads/Pad A\n", {}, 2,
                 "script.txt line 3: unknown command \"fly-to\""},
        FailCase{"BadNumber", "wait 1\nwait 2\nwait two\n", {}, 2, "line 3: wait: \"two\" is not a number"},
        FailCase{"MissingWalkTarget", "wait 1\nwait 1\nwalk-to Pads/Nowhere\n", {}, 2,
                 "line 3: walk-to: no object \"Pads/Nowhere\""},
        FailCase{"MissingButton", "press Canvas/Nothing\n", {}, 2, "line 1: press: no object \"Canvas/Nothing\""},
        FailCase{"NotAButton", "press Pads/Pad A\n", {}, 2, "has no Button"},
        FailCase{"ButtonNotInteractable", "press Canvas/Locked\n", {}, 1, "not interactable"},
        FailCase{"ExpectFails", "press Canvas/Grant\nexpect wallet >= 10\n", {}, 1,
                 "line 2: expect wallet >= 10 failed: wallet is 5"},
        FailCase{"ExpectOnAWatchedField", "wait 0.1\nexpect watch[\"Player\"].components.PlayerController.speed > 9\n",
                 {}, 1, "failed: watch[\"Player\"].components.PlayerController.speed is 5.0"},
        FailCase{"UnquotedLimitHint", "walk-to Pads/Corner 10\n", {}, 2,
                 "no object \"Pads/Corner 10\" (for a time limit, quote the path: walk-to \"Pads/Corner\" 10)"},
        FailCase{"WalkOutOfReach", "walk-to \"Pads/Buried\" 2\n", {}, 1,
                 "line 1: walk-to \"Pads/Buried\": not reached within 2.0 s"},
        FailCase{"OutOfTime", "wait 1\nwait 10\n", {"--seconds", "3"}, 1,
                 "line 2: still running when the 3 simulated seconds of --seconds ran out"},
        FailCase{"ScriptAndBot", "wait 1\n", {"--bot"}, 2, "--script and --bot cannot be combined"}),
    [](const auto& info) { return std::string(info.param.name); });

// The script fails at 2 s, which is frame 120. The last wait would have brought the count to 420,
// so 120 shows that nothing ran after the failed check.
TEST(HeadlessRun, AFailedScriptStillWritesItsReport) {
    TempDir dir;
    const Outcome o = RunScript(dir, "wait 2\nexpect wallet == 1\nwait 5\n");
    ASSERT_EQ(o.exitCode, 1);
    const Json r = ReadJson(dir / "report.json");
    EXPECT_EQ(r["exitCode"], 1);
    EXPECT_THAT(r["failure"].get<std::string>(), HasSubstr("line 2: expect wallet == 1 failed"));
    EXPECT_EQ(r["frames"], 120) << "the run stops at the failed check";
}

// The dump comes after one key and one press, yet the frame is 1: only the key uses a frame. The
// stored MoneyAmount must already match the wallet at that moment.
TEST(HeadlessRun, DumpListsPrefsWalletAndWatchedObjects) {
    TempDir dir;
    const std::string dump = dir / "state.json";
    const Outcome o = RunScript(dir, "key M\npress Canvas/Grant\ndump \"" + dump + "\"\n",
                                {"--watch", "Canvas/Grant", "--watch", "No/Such"});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    const Json d = ReadJson(dump);
    EXPECT_EQ(d["wallet"], 505);
    EXPECT_EQ(d["prefs"]["MoneyAmount"], 505);
    EXPECT_EQ(d["frame"], 1) << "the key goes down before frame 1 and up after it";
    const Json& grant = d["watch"]["Canvas/Grant"];
    EXPECT_EQ(grant["active"], true);
    EXPECT_EQ(grant["components"]["Button"]["interactable"], true);
    EXPECT_TRUE(grant["components"].contains("RectTransform"));
    // Watching an object that does not exist does not stop the run; its entry is there and null.
    EXPECT_TRUE(d["watch"]["No/Such"].is_null());
}

// Each row is an option with a bad value and a part of the message it must give. The limit of
// 31536000 s is 365 days. The refused seed is 2^64, one above the largest unsigned 64-bit number,
// and the largest itself is accepted further down. Rows need exactly two strings, as the failure
// messages read args[0] and args[1].
TEST(HeadlessRun, BadOptionsAndScenesExitTwo) {
    TempDir dir;
    struct Case {
        std::vector<std::string> args;
        const char* says;
    } refused[] = {
        {{"--seconds", "-1"}, "--seconds must be 0 to 31536000"},
        {{"--seconds", "nan"}, "is not a number"},
        {{"--seconds", " 5"}, "\" 5\" is not a number"},
        {{"--seconds", "1e30"}, "a year of game time"},
        {{"--seconds", "inf"}, "is not a number"},
        {{"--seed", "-1"}, "--seed: \"-1\" is not a whole number, 0 or above"},
        {{"--seed", "18446744073709551616"}, "is too large"},
        {{"--data-dir", ""}, "--data-dir must name a folder"},
        {{"--script", dir.path().string()}, "it is a folder"},
    };
    for (const Case& c : refused) {
        std::vector<std::string> args = {"run", "--headless"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome o = RunShopfloor(args);
        EXPECT_EQ(o.exitCode, 2) << c.args[0] << " " << c.args[1];
        EXPECT_THAT(o.err, HasSubstr(c.says)) << c.args[0] << " " << c.args[1];
    }
    // The whole range of seeds is taken.
    EXPECT_EQ(RunShopfloor({"run", "--headless", "--seconds", "0", "--seed", "18446744073709551615",
                            "--data-dir", dir / "seeded"})
                  .exitCode,
              0);
    // A scene or script that cannot be found counts as bad input and gives 2, the same code as a
    // bad option.
    const Outcome noScene = RunShopfloor({"run", "--headless", "--data-dir", dir / "d", "--scene", "NoSuchScene"});
    EXPECT_EQ(noScene.exitCode, 2);
    const Outcome noScript =
        RunShopfloor({"run", "--headless", "--data-dir", dir / "d", "--script", dir / "missing.txt"});
    EXPECT_EQ(noScript.exitCode, 2);
    EXPECT_THAT(noScript.err, HasSubstr("cannot read script"));
}

// Stopped from outside, a run still says what it did: the summary, the
// report, and the conventional exit status of the signal.
TEST(HeadlessRun, ASignalStopsTheRunWithItsSummaryAndReport) {
    // By shell convention the status is 128 plus the signal's number: 143 for SIGTERM (15) and 130
    // for SIGINT (2).
    for (const int sig : {SIGTERM, SIGINT}) {
        TempDir dir;
        const std::string report = dir / "report.json";
        const Outcome o = RunShopfloor(
            {"run", "--headless", "--bot", "--seconds", "600", "--data-dir", dir / "d", "--report", report},
            {}, [sig] { SendBlocked(sig); });
        EXPECT_EQ(o.exitCode, 128 + sig) << o.err;
        EXPECT_THAT(o.err, HasSubstr(sig == SIGTERM ? "stopped by SIGTERM" : "stopped by SIGINT"));
        // The 600 s asked for would take 36000 frames, so 0 frames shows that the signal ended the
        // run and not the limit. The comma and space in front keep a count such as 120 from
        // matching.
        EXPECT_THAT(o.err, HasSubstr(", 0 frames, wallet "));
        const Json r = ReadJson(report);
        EXPECT_EQ(r["exitCode"], 128 + sig);
        EXPECT_EQ(r["frames"], 0);
    }
}

// With or without a display: help is the usage and nothing else, and a
// mistyped option is refused before any demo is announced.
TEST(HeadlessRun, HelpAndBadOptionsBeforeTheDemo) {
    // All three spellings must act alike. The display variables are set to empty so that the
    // outcome does not depend on the machine running the test.
    for (const char* help : {"--help", "-h", "help"}) {
        const Outcome o = RunShopfloor({help}, {"DISPLAY=", "WAYLAND_DISPLAY="});
        EXPECT_EQ(o.exitCode, 0) << help;
        EXPECT_THAT(o.out, HasSubstr("usage: shopfloor")) << help;
        EXPECT_EQ(o.err, "") << help;
    }
    // "--sed" is given without a command, the form that would lead to the demo. The last check
    // proves the option was refused before the message about the missing display.
    const Outcome typo = RunShopfloor({"--sed", "3"}, {"DISPLAY=", "WAYLAND_DISPLAY="});
    EXPECT_EQ(typo.exitCode, 2);
    EXPECT_THAT(typo.err, HasSubstr("--sed"));
    EXPECT_THAT(typo.err, Not(HasSubstr("no display found")));
}

// Progress is expected at 0, 180 and 360 simulated seconds and again at the end, though 400 is not
// a multiple of 180. A carriage return would mean the lines were being redrawn in place, which is
// useless in a log file.
TEST(HeadlessRun, PlainProgressLinesWhenNotOnATerminal) {
    TempDir dir;
    const Outcome o = RunShopfloor({"run", "--headless", "--scene", kWalkScene, "--data-dir", dir / "d",
                                    "--seconds", "400"});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_THAT(o.err, HasSubstr("run: 0 of 400 simulated seconds\n"));
    EXPECT_THAT(o.err, HasSubstr("run: 180 of 400 simulated seconds\n"));
    EXPECT_THAT(o.err, HasSubstr("run: 360 of 400 simulated seconds\n"));
    EXPECT_THAT(o.err, HasSubstr("run: 400 of 400 simulated seconds\n")) << "the last line is the end";
    EXPECT_THAT(o.err, Not(HasSubstr("\r")));
}

// Every kind of goal a script names in the first shop is reached: among
// them a machine whose body covers its origin and the trash bin whose can,
// with the player's radius, fills its zone. The stack picked up at the
// machine has gone into the bin by the time the walk there ends.
TEST(HeadlessRun, WalksToEveryKindOfGoalInTheFirstShop) {
    TempDir dir;
    // The shared start of two checks, completed below by "!= null" after standing at the machine
    // and by "== null" after the walk to the bin. It ends in a space for that reason.
    const std::string stack = "expect watch[\"Player\"].components.PlayerManager.collectedItem[0] ";
    // Every walk has its own limit of 20 s, so one unreachable goal fails at its own line and does
    // not use up the time of the others. The order matters for the first part: the stack must be
    // picked up before the bin can empty the player's hands.
    WriteText(dir / "s.txt", "press \"Canvas/StartPanel\"\n"
                             "walk-to \"Production/CandyMachine\" 20\n"
                             "stand 3\n" +
                                 stack + "!= null\n" +
                                 "walk-to \"Production/TrashBin\" 20\n" +
                                 stack + "== null\n" +
                                 "walk-to \"Shelves/CandyShelf\" 20\n"
                                 "walk-to \"BuyPoints/BuyPoint1 LollipopMachine\" 20\n"
                                 "walk-to \"Checkout/Desk1\" 20\n"
                                 "walk-to \"Checkout/CashierSpot\" 20\n"
                                 "walk-to \"Checkout/CashStack1\" 20\n"
                                 "walk-to \"MoneyBundle\" 20\n");
    const Outcome o = RunShopfloor({"run", "--headless", "--scene", "CandyShop-Gameplay", "--data-dir", dir / "d",
                                    "--script", dir / "s.txt"});
    // A single exit code covers the whole list, since a walk that times out, a false expect or a
    // missing object each end the run with a code other than 0.
    EXPECT_EQ(o.exitCode, 0) << o.err;
}

}  // namespace
}  // namespace sf::app::test
