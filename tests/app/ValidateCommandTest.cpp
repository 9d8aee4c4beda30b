// `shopfloor validate`: every scene and template under a folder is built in
// a throwaway game, and every problem of every file is one line naming the
// file, the object and the field; any problem makes the exit code 2.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/cli/Args.h"
#include "app/cli/ValidateCommand.h"
#include "tests/app/AppTestSupport.h"

namespace sf::app::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct Validated {
    int exitCode = -1;
    std::string out;
    std::vector<std::string> problems;
};

Validated Validate(const std::vector<std::string>& positionals) {
    std::ostringstream out, err;
    Validated v;
    v.exitCode = RunValidateCommand(ParseArgs(positionals, {}), out, err);
    v.out = out.str();
    v.problems = Lines(err.str());
    return v;
}

// A folder of broken files: each kind of problem once, beside a clean scene.
class ValidateCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(dir.path() / "scenes");
        fs::create_directories(dir.path() / "templates");
        WriteText(dir / "scenes/bad.json", R"({ "name": "Bad", "objects": [
            { "name": "A", "components": [ { "type": "NoSuchType" } ] },
            { "name": "B", "components": [ { "type": "BoxCollider", "size": "big" } ] },
            { "name": "C", "template": "templates/Nope/Missing" },
            { "name": "D", "components": [ { "type": "BuyPoint", "objectToUnlock": "#nowhere" } ] } ] })");
        WriteText(
            dir / "scenes/good.json",
            R"({ "name": "Good", "objects": [ { "name": "X", "components": [ { "type": "Camera" } ] } ] })");
        WriteText(
            dir / "templates/t.json",
            R"({ "name": "T", "components": [ { "type": "Camera", "orthographicSize": [1] } ] })");
        WriteText(dir / "templates/broken.json", R"({ "name": oops })");
    }

    TempDir dir;
};

TEST_F(ValidateCommandTest, EveryProblemOfEveryFileIsOneLine) {
    const Validated v = Validate({dir.path().string()});
    EXPECT_EQ(v.exitCode, 2);
    const std::vector<std::string> out = Lines(v.out);
    ASSERT_EQ(out.size(), 2u) << v.out;
    EXPECT_EQ(out[0], "4 files checked, 6 problems");
    // Then what no file places: not the types these files use (a broken
    // component still names its type), every other one.
    EXPECT_THAT(out[1], ::testing::MatchesRegex("[1-9][0-9]* component types no file places: .*"));
    for (const char* placed : {"Camera", "BoxCollider", "BuyPoint"})
        EXPECT_THAT(out[1], Not(HasSubstr(" " + std::string(placed) + ","))) << placed;
    EXPECT_THAT(out[1], HasSubstr(" CoinsManager,"));
    ASSERT_EQ(v.problems.size(), 6u) << ::testing::PrintToString(v.problems);
    const std::string bad = (dir.path() / "scenes/bad.json").string();
    // Platform and game types alike are known (the game registered both);
    // a field of either kind is checked against its type.
    for (const std::string& says :
         {bad + ": A: NoSuchType: unknown component type",
          bad + ": B: BoxCollider.size: expected [x, y, z], got text",
          bad + ": C: template: no template \"templates/Nope/Missing\"",
          bad + ": D: BuyPoint.objectToUnlock: unknown reference \"#nowhere\"",
          (dir.path() / "templates/t.json").string() +
              ": T: Camera.orthographicSize: expected a number, got a list",
          (dir.path() / "templates/broken.json").string() + ":1:12: invalid JSON"})
        EXPECT_THAT(v.problems, ::testing::Contains(HasSubstr(says))) << says;
}

TEST_F(ValidateCommandTest, ACleanFileOrTheGamesOwnAssetsPass) {
    const Validated one = Validate({(dir.path() / "scenes/good.json").string()});
    EXPECT_EQ(one.exitCode, 0);
    EXPECT_EQ(one.out, "1 files checked, 0 problems\n");
    // Without a path: the assets folder, every file of which is valid.
    const Validated assets = Validate({});
    EXPECT_EQ(assets.exitCode, 0) << ::testing::PrintToString(assets.problems);
    EXPECT_THAT(assets.out, ::testing::MatchesRegex("[1-9][0-9]* files checked, 0 problems\n"
                                                    "[0-9]+ component types no file places.*\n"));
}

// The model check reads every component's "type" too: one that is not text
// is the scene check's problem, not an exception out of the command.
TEST(ValidateCommand, AComponentTypeThatIsNotTextIsAProblem) {
    TempDir dir;
    WriteText(dir / "odd.json",
              R"({ "name": "Odd", "objects": [ { "name": "E", "components": [ { "type": 5 } ] } ] })");
    const Validated v = Validate({(dir.path() / "odd.json").string()});
    EXPECT_EQ(v.exitCode, 2);
    EXPECT_THAT(v.problems,
                ::testing::ElementsAre(HasSubstr("E: components: each entry needs a \"type\"")));
}

// Drive-thru orders are data, not templates: read with their own fields and
// checked for amounts a car can order.
TEST(ValidateCommand, OrderFilesAreCheckedAsOrders) {
    TempDir dir;
    fs::create_directories(dir.path() / "resources/Orders");
    struct Case {
        const char* file;
        const char* json;
        const char* says;  // empty: valid
    } cases[] = {
        {"Good",
         R"({"itemName": "Candy", "sprite_item": "c", "itemMinAmount": 2, "itemMaxAmount": 5})",
         ""},
        {"Equal",
         R"({"itemName": "Candy", "sprite_item": "c", "itemMinAmount": 3, "itemMaxAmount": 3})",
         ""},
        {"Typo", R"({"itemName": "Candy", "itemMinAmnt": 2, "itemMaxAmount": 5})", "itemMinAmnt"},
        {"Nameless", R"({"itemName": "", "itemMinAmount": 1, "itemMaxAmount": 2})",
         "itemName: no product named"},
        {"Zero", R"({"itemName": "Gum", "itemMinAmount": 0, "itemMaxAmount": 2})",
         "itemMinAmount: a car orders"},
        {"Reversed", R"({"itemName": "Gum", "itemMinAmount": 4, "itemMaxAmount": 2})",
         "itemMaxAmount: below"},
        {"Text", R"({"itemName": "Gum", "itemMinAmount": "two", "itemMaxAmount": 2})",
         "expected an integer"},
    };
    for (const Case& c : cases) {
        const fs::path file = dir.path() / "resources/Orders" / (std::string(c.file) + ".json");
        WriteText(file, c.json);
        const Validated v = Validate({file.string()});
        if (*c.says == 0) {
            EXPECT_EQ(v.exitCode, 0) << c.file << ": " << ::testing::PrintToString(v.problems);
        } else {
            EXPECT_EQ(v.exitCode, 2) << c.file;
            EXPECT_THAT(v.problems, ::testing::Contains(HasSubstr(c.says))) << c.file;
        }
    }
}

TEST(ValidateCommand, BadArgumentsExitTwo) {
    std::ostringstream out, err;
    EXPECT_EQ(RunValidateCommand(ParseArgs({"/no/such/folder"}, {}), out, err), 2);
    EXPECT_EQ(err.str(), "shopfloor validate: no such file or folder: /no/such/folder\n");
    err.str("");
    EXPECT_EQ(RunValidateCommand(ParseArgs({"a", "b"}, {}), out, err), 2);
    EXPECT_EQ(err.str(), "usage: shopfloor validate [PATH]\n");
    EXPECT_EQ(out.str(), "");
}

// A template that includes itself, once or twice side by side, or a chain
// that multiplies past any sane size, is a problem named where it happens,
// found without building the objects first.
TEST(ValidateCommand, TemplatesThatGrowWithoutEndAreProblems) {
    TempDir assets;
    fs::create_directories(assets.path() / "templates/Loop");
    WriteText(assets / "templates/Loop/Twice.json", R"({ "name": "Note", "children": [
        { "name": "A", "template": "templates/Loop/Twice" },
        { "name": "B", "template": "templates/Loop/Twice" } ] })");
    WriteText(assets / "templates/Loop/Ping.json",
              R"({ "name": "Ping", "children": [ { "template": "templates/Loop/Pong" } ] })");
    WriteText(assets / "templates/Loop/Pong.json",
              R"({ "name": "Pong", "children": [ { "template": "templates/Loop/Ping" } ] })");
    // Eighteen levels, each holding the next twice: 2^18 objects.
    fs::create_directories(assets.path() / "templates/Grow");
    for (int level = 0; level < 18; ++level) {
        const std::string next = "templates/Grow/L" + std::to_string(level + 1);
        WriteText(assets / ("templates/Grow/L" + std::to_string(level) + ".json"),
                  R"({ "name": "L", "children": [ { "template": ")" + next +
                      R"(" }, { "template": ")" + next + R"(" } ] })");
    }
    WriteText(assets / "templates/Grow/L18.json", R"({ "name": "Leaf" })");
    const std::string env = "SHOPFLOOR_ASSETS=" + assets.path().string();
    const Outcome loops =
        RunShopfloor({"validate", (assets.path() / "templates/Loop").string()}, {env});
    EXPECT_EQ(loops.exitCode, 2) << loops.err;
    const std::vector<std::string> problems = Lines(loops.err);
    EXPECT_THAT(problems, ::testing::Contains(HasSubstr(
                              "Twice.json: Note/A: template: templates/Loop/Twice includes itself")));
    EXPECT_THAT(problems, ::testing::Contains(HasSubstr(
                              "Twice.json: Note/B: template: templates/Loop/Twice includes itself")));
    EXPECT_THAT(problems, ::testing::Contains(HasSubstr(
                              "Pong.json: Ping/Pong/Object: template: templates/Loop/Ping includes itself")));
    EXPECT_EQ(problems.size(), 4u) << loops.err;  // one per place, not one per copy
    // The root alone, so that only one build runs into the bound.
    const Outcome grows =
        RunShopfloor({"validate", (assets.path() / "templates/Grow/L0.json").string()}, {env});
    EXPECT_EQ(grows.exitCode, 2);
    EXPECT_THAT(grows.err, HasSubstr(": more than 100000 objects in one build"));
}

// Settings are read when the scene runs; a bad one would only be logged then.
TEST(ValidateCommand, BadNavSettingsAreProblems) {
    TempDir dir;
    for (const char* value : {"\"x\"", "null", "-1", "5"}) {
        const fs::path file = dir.path() / "scene.json";
        WriteText(file, std::string(R"({ "name": "S", "settings": { "nav": { "cellSize": )") +
                            value + R"( } }, "objects": [] })");
        const Validated v = Validate({file.string()});
        EXPECT_EQ(v.exitCode, 2) << value;
        EXPECT_THAT(v.problems,
                    ::testing::ElementsAre(file.string() +
                                           ": (scene): settings.nav.cellSize: must be a number "
                                           "from 0.02 to 2, got " +
                                           value))
            << value;
    }
}

// A walkable area too large for one navigation mesh would load, then leave
// the run without navigation: validate lays it out as the run does.
TEST(ValidateCommand, AWalkableAreaTooLargeForOneMeshIsAProblem) {
    TempDir dir;
    auto surface = [](const char* name, const char* position, const char* size,
                      bool active = true) {
        return std::string(R"({ "name": ")") + name + R"(", "active": )" +
               (active ? "true" : "false") + R"(, "position": )" + position +
               R"(, "components": [ { "type": "NavSurface", "size": )" + size + " } ] }";
    };
    struct Case {
        const char* name;
        std::string settings;  // the scene's "nav" settings
        std::string objects;
        const char* says;  // the object named; empty: valid
    } cases[] = {
        {"huge", "{}",
         R"({ "name": "Shop", "children": [ )" + surface("Floor", "[0, 0, 0]", "[1e6, 0.1, 1e6]") +
             " ] }",
         "Shop/Floor"},
        {"large but fits", "{}", surface("Floor", "[0, 0, 0]", "[1000, 0.1, 1000]"), ""},
        // Each floor is small; together they span too much ground.
        {"far apart", "{}",
         surface("Near", "[0, 0, 0]", "[50, 0.1, 50]") + ", " +
             surface("Far", "[3000, 0, 3000]", "[60, 0.1, 60]"),
         "Far"},
        // Switched on later in play, it counts from the start.
        {"inactive", "{}",
         surface("Floor", "[0, 0, 0]", "[20, 0.1, 20]") + ", " +
             surface("Expansion", "[0, 0, 0]", "[1e5, 0.1, 20]", false),
         "Expansion"},
        // Coarser cells make larger tiles: the scene's settings are used.
        {"coarse cells", R"({ "cellSize": 2 })", surface("Floor", "[0, 0, 0]", "[1e4, 0.1, 1e4]"),
         ""},
        {"default cells", "{}", surface("Floor", "[0, 0, 0]", "[1e4, 0.1, 1e4]"), "Floor"},
    };
    for (const Case& c : cases) {
        const fs::path file = dir.path() / "scene.json";
        WriteText(file, R"({ "name": "S", "settings": { "nav": )" + c.settings +
                            R"( }, "objects": [ )" + c.objects + " ] }");
        const Validated v = Validate({file.string()});
        if (*c.says == 0) {
            EXPECT_EQ(v.exitCode, 0) << c.name << ": " << ::testing::PrintToString(v.problems);
            continue;
        }
        EXPECT_EQ(v.exitCode, 2) << c.name;
        EXPECT_THAT(v.problems,
                    ::testing::ElementsAre(::testing::StartsWith(
                        file.string() + ": " + c.says +
                        ": NavSurface.size: the walkable area is too large for one mesh (")))
            << c.name;
    }
    // A template is held to the same limit.
    const fs::path t = dir.path() / "templates/Big.json";
    fs::create_directories(t.parent_path());
    WriteText(t, surface("Big", "[0, 0, 0]", "[1e6, 0.1, 1e6]"));
    EXPECT_THAT(Validate({t.string()}).problems,
                ::testing::ElementsAre(HasSubstr(
                    t.string() + ": Big: NavSurface.size: the walkable area is too large")));
}

// Not a scene file nor a folder: a device would read as empty, a pipe
// would block the read for ever.
TEST(ValidateCommand, ADeviceOrAPipeIsRefusedByName) {
    TempDir dir;
    const fs::path pipe = dir.path() / "scenes.json";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& path : {std::string("/dev/null"), pipe.string()}) {
        std::ostringstream out, err;
        EXPECT_EQ(RunValidateCommand(ParseArgs({path}, {}), out, err), 2) << path;
        EXPECT_EQ(err.str(),
                  "shopfloor validate: not a file or a folder of scenes: " + path + "\n");
    }
    // Inside a folder, a pipe named like a scene is passed over.
    std::ostringstream out, err;
    EXPECT_EQ(RunValidateCommand(ParseArgs({dir.path().string()}, {}), out, err), 0) << err.str();
    EXPECT_THAT(out.str(), HasSubstr("0 files checked, 0 problems\n"));
}

TEST(ValidateCommand, AnUnreadableFolderIsAProblemAndTheRestIsChecked) {
    if (geteuid() == 0) GTEST_SKIP() << "every folder is readable to root";
    TempDir dir;
    fs::create_directories(dir.path() / "locked");
    fs::create_directories(dir.path() / "open");
    WriteText(dir / "open/bad.json", R"({ "name": oops })");
    fs::permissions(dir.path() / "locked", fs::perms::none);
    const Validated v = Validate({dir.path().string()});
    fs::permissions(dir.path() / "locked", fs::perms::owner_all);
    EXPECT_EQ(v.exitCode, 2);
    EXPECT_THAT(v.out, HasSubstr("1 files checked, 2 problems"));
    EXPECT_THAT(v.problems, ::testing::Contains(HasSubstr("locked: cannot read the folder: ")));
    EXPECT_THAT(v.problems, ::testing::Contains(HasSubstr("bad.json:1:12: invalid JSON")));
}

}  // namespace
}  // namespace sf::app::test
