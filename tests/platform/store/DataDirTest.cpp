/*
 * Checks how the data folder is chosen and made ready. The precedence table hands ResolveDataDir a
 * lookup of its own, so its results do not depend on the machine's environment. A separate test
 * covers the form that reads the real environment, which is shared by the whole process and so
 * must be put back. The last test runs PrepareDataDir on a temporary folder and looks at what is
 * left in it.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/DataDir.h"
#include "tests/platform/store/StoreTestSupport.h"

namespace sf {
namespace {

struct ResolveCase {
    const char* name;
    std::optional<std::string> cli;
    std::map<std::string, std::string> env;
    std::string expected;
};

TEST(DataDir, ResolvePrecedence) {
    // Sets every variable at once, so a case using it shows which source wins and not merely which
    // one is present.
    const std::map<std::string, std::string> all = {
        {"SHOPFLOOR_DATA_DIR", "/env/dir"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/u"}};
    // The command line and SHOPFLOOR_DATA_DIR name the folder itself, while the other two name a
    // parent: /xdg gives /xdg/shopfloor, and /home/u gives /home/u/.local/share/shopfloor. With no
    // source left the result is an empty path.
    const ResolveCase cases[] = {
        {"--data-dir beats everything", "/cli/dir", all, "/cli/dir"},
        {"relative --data-dir kept as given", "saves", all, "saves"},
        {"empty --data-dir counts as unset", "", all, "/env/dir"},
        {"SHOPFLOOR_DATA_DIR next", std::nullopt, all, "/env/dir"},
        {"then XDG_DATA_HOME/shopfloor",
         std::nullopt,
         {{"SHOPFLOOR_DATA_DIR", ""}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/u"}},
         "/xdg/shopfloor"},
        {"relative XDG_DATA_HOME is ignored",
         std::nullopt,
         {{"XDG_DATA_HOME", "rel/xdg"}, {"HOME", "/home/u"}},
         "/home/u/.local/share/shopfloor"},
        {"empty XDG_DATA_HOME is ignored",
         std::nullopt,
         {{"XDG_DATA_HOME", ""}, {"HOME", "/home/u"}},
         "/home/u/.local/share/shopfloor"},
        {"then HOME", std::nullopt, {{"HOME", "/home/u"}}, "/home/u/.local/share/shopfloor"},
        {"nothing at all", std::nullopt, {}, ""},
    };
    for (const auto& c : cases) {
        // Keeps a missing variable (nullopt) apart from one set to an empty string, as the table
        // has cases of both.
        const EnvLookup env = [&](const char* name) -> std::optional<std::string> {
            auto found = c.env.find(name);
            if (found == c.env.end()) return std::nullopt;
            return found->second;
        };
        EXPECT_EQ(ResolveDataDir(c.cli, env), std::filesystem::path(c.expected)) << c.name;
    }
}

TEST(DataDir, ResolveReadsTheProcessEnvironment) {
    const char* saved = getenv("SHOPFLOOR_DATA_DIR");
    // Copied before setenv, which may invalidate the pointer getenv returned.
    const std::optional<std::string> restore =
        saved ? std::optional<std::string>(saved) : std::nullopt;
    setenv("SHOPFLOOR_DATA_DIR", "/from/env", 1);
    EXPECT_EQ(ResolveDataDir(std::nullopt), std::filesystem::path("/from/env"));
    EXPECT_EQ(ResolveDataDir("/cli"), std::filesystem::path("/cli"));
    // A variable that was absent is removed again rather than left set to an empty string.
    if (restore) {
        setenv("SHOPFLOOR_DATA_DIR", restore->c_str(), 1);
    } else {
        unsetenv("SHOPFLOOR_DATA_DIR");
    }
}

// Checking that the folder takes new files leaves none there, and sweeps
// up the probe a killed run left behind.
TEST(DataDir, PreparingLeavesNoProbeBehind) {
    using test::TempDir;
    using test::WriteBytes;
    TempDir dir;
    WriteBytes(dir.path() / ".write-probe-Ab12Cd", "");
    // An ordinary file beside the stale probe, to show that the sweep takes probes alone.
    WriteBytes(dir.path() / "prefs.db", "kept");
    std::string error;
    ASSERT_TRUE(PrepareDataDir(dir.path(), &error)) << error;
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"prefs.db"});
}

}  // namespace
}  // namespace sf
