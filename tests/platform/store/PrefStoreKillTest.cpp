// Durability under SIGKILL: a child process sets keys and reports each one
// on a pipe only after Set returned; the parent kills it at a seeded moment.
// Every reported value must be there after reopening, with no damage found.
//
// The parent holds no SQLite connection across fork(): the child opens its
// own store from scratch. scripts/store-kill-loop.sh runs this many times;
// SHOPFLOOR_KILL_SEED picks the first seed (default 1).
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "StoreTestSupport.h"
#include "platform/store/PrefStore.h"

namespace sf {
namespace {

using test::LogCapture;
using test::Numbered;
using test::TempDir;

constexpr int kRoundsPerRun = 6;
constexpr std::uint32_t kMaxReportsBeforeKill = 300;
constexpr std::uint32_t kChildGivesUpAfter = 1'000'000;

std::string KeyOf(int round, std::uint32_t i) {
    return Numbered("r", round) + Numbered("-k", i);
}
std::string LastKey(int round) {
    return Numbered("r", round) + "-last";
}

// Key i holds one of three types, so every kind of value is written when
// the kill lands.
void SetKey(PrefStore& store, int round, std::uint32_t i) {
    const std::string key = KeyOf(round, i);
    switch (i % 3) {
        case 0:
            store.SetInt(key, static_cast<int>(i));
            break;
        case 1:
            store.SetFloat(key, static_cast<float>(i) + 0.25f);
            break;
        default:
            store.SetString(key, Numbered("value ", i));
            break;
    }
}

bool HoldsValue(const PrefStore& store, int round, std::uint32_t i) {
    const std::string key = KeyOf(round, i);
    switch (i % 3) {
        case 0:
            return store.GetInt(key, -1) == static_cast<int>(i);
        case 1:
            return store.GetFloat(key, -1) == static_cast<float>(i) + 0.25f;
        default:
            return store.GetString(key) == Numbered("value ", i);
    }
}

[[noreturn]] void RunChild(const std::filesystem::path& dir, int round, int reportFd) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive a crashed parent
    PrefStore::Options options;
    options.checkpointWalPages = 8;  // checkpoint often, so kills land in them too,
    options.maxWalPages = 32;        // including passes that hold writes back
    std::string error;
    auto store = PrefStore::Open(dir, &error, options);
    if (!store) _exit(3);
    for (std::uint32_t i = 0; i < kChildGivesUpAfter; ++i) {
        SetKey(*store, round, i);
        store->SetInt(LastKey(round), static_cast<int>(i));
        if (write(reportFd, &i, sizeof i) != sizeof i) _exit(4);
    }
    _exit(0);
}

// Runs one child to its kill; returns every index it reported as set.
std::vector<std::uint32_t> SetUntilKilled(const std::filesystem::path& dir, int round,
                                          std::uint32_t killAfter) {
    int fds[2];
    if (pipe(fds) != 0) {
        ADD_FAILURE() << "pipe failed";
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        RunChild(dir, round, fds[1]);
    }
    close(fds[1]);
    std::vector<std::uint32_t> reported;
    std::uint32_t index = 0;
    bool killed = false;
    for (;;) {
        if (!killed && reported.size() >= killAfter) {
            kill(child, SIGKILL);
            killed = true;
        }
        // 4-byte writes are atomic on a pipe, so reads never split a report.
        if (read(fds[0], &index, sizeof index) != sizeof index) break;  // EOF: child gone
        reported.push_back(index);
    }
    if (!killed) kill(child, SIGKILL);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
        << "child failed with exit code " << WEXITSTATUS(status);
    return reported;
}

std::uint32_t FirstSeed() {
    const char* text = std::getenv("SHOPFLOOR_KILL_SEED");
    return text ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10)) : 1u;
}

TEST(PrefStoreKill, ReportedSetsSurviveSigkill) {
    // Under --gtest_repeat every repetition continues with new seeds.
    static std::uint32_t repetition = 0;
    const std::uint32_t seed = FirstSeed() + repetition++ * kRoundsPerRun;
    TempDir dir;  // shared by the rounds: each reopens what the last kill left
    std::vector<std::vector<std::uint32_t>> reportedByRound;
    LogCapture log;
    for (int round = 0; round < kRoundsPerRun; ++round) {
        const std::uint32_t roundSeed = seed + static_cast<std::uint32_t>(round);
        SCOPED_TRACE(Numbered("seed ", roundSeed));
        std::mt19937 rng(roundSeed);
        const std::uint32_t killAfter =
            std::uniform_int_distribution<std::uint32_t>(0, kMaxReportsBeforeKill)(rng);
        reportedByRound.push_back(SetUntilKilled(dir.path(), round, killAfter));

        std::string error;
        auto store = PrefStore::Open(dir.path(), &error);
        ASSERT_TRUE(store) << error;
        for (int r = 0; r <= round; ++r) {
            const auto& reported = reportedByRound[static_cast<size_t>(r)];
            for (std::uint32_t i : reported) {
                ASSERT_TRUE(HoldsValue(*store, r, i)) << KeyOf(r, i) << " lost";
            }
            // A set that committed but was not reported yet may be there too.
            if (!reported.empty()) {
                EXPECT_GE(store->GetInt(LastKey(r), -1), int(reported.back()));
            }
        }
        ASSERT_THAT(log.errors, ::testing::IsEmpty()) << "a killed store must not look damaged";
    }
}

}  // namespace
}  // namespace sf
