// A store that stops taking writes (the disk full, the file locked by
// another program) must not change the game: the same seed plays the same
// game, the failure is said once, and the run ends with a failing exit.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>
#include <string>
#include <vector>

#include "tests/app/AppTestSupport.h"

namespace sf::app::test {
namespace {

using ::testing::HasSubstr;

std::vector<std::string> BotRun(const TempDir& dir) {
    return {"run",        "--headless", "--bot",       "--scene", "CandyShop-Gameplay",
            "--seconds",  "120",        "--seed",      "3",       "--data-dir",
            dir / "data", "--report",   dir / "r.json"};
}

// What the game did, leaving out how the run went.
Json GameOutcome(Json report) {
    for (const char* key : {"wallSeconds", "speed", "exitCode", "failure"}) report.erase(key);
    return report;
}

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(SaveFailureRun, AFullDiskChangesNothingInTheGameAndFailsTheRun) {
    TempDir normal, full;
    const Outcome base = RunShopfloor(BotRun(normal));
    ASSERT_EQ(base.exitCode, 0) << base.err;
    // Every file of the run may grow to 256 KiB: the store's log soon can't.
    const Outcome o = RunShopfloor(BotRun(full), {}, [] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{256 * 1024, 256 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_EQ(Count(o.err, "prefs: cannot save"), 1u) << o.err;
    EXPECT_THAT(o.err, HasSubstr("saving failed"));
    const Json played = ReadJson(full / "r.json");
    EXPECT_EQ(played["exitCode"], 1);
    EXPECT_EQ(GameOutcome(played), GameOutcome(ReadJson(normal / "r.json")));
}

// Another program holding the write lock: each change would wait for it
// (two seconds each, once); the game may not.
TEST(SaveFailureRun, ALockedStoreNeitherStallsNorChangesTheGame) {
    TempDir normal, locked;
    const Outcome base = RunShopfloor(BotRun(normal));
    ASSERT_EQ(base.exitCode, 0) << base.err;
    // The store made first, then locked by another connection for the run.
    ASSERT_EQ(
        RunShopfloor({"prefs", "--data-dir", locked / "data", "set", "Seen", "int", "1"}).exitCode,
        0);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((locked.path() / "data/prefs.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const Outcome o = RunShopfloor(BotRun(locked));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_EQ(Count(o.err, "prefs: cannot save"), 1u) << o.err;
    // Tried now and then, not on every change: each try waits for the lock.
    const size_t at = o.err.find("saving failed ");
    ASSERT_NE(at, std::string::npos) << o.err;
    EXPECT_LT(std::stoi(o.err.substr(at + 14)), 20) << o.err;
    const Json played = ReadJson(locked / "r.json");
    EXPECT_EQ(GameOutcome(played), GameOutcome(ReadJson(normal / "r.json")));
}

}  // namespace
}  // namespace sf::app::test
