// `shopfloor validate`: every scene and template under a folder is built in
// a throwaway game, and every problem of every file is one line naming the
// file, the object and the field; any problem makes the exit code 2.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace sf::app::test
