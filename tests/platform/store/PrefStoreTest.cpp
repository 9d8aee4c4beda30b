#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "StoreTestSupport.h"
#include "platform/store/PrefStore.h"

namespace sf {
namespace {

using test::LogCapture;
using test::Numbered;
using test::TempDir;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Type = PrefStore::Entry::Type;

std::unique_ptr<PrefStore> OpenIn(const TempDir& dir, const PrefStore::Options& options = {}) {
    std::string error;
    auto store = PrefStore::Open(dir.path(), &error, options);
    EXPECT_TRUE(store) << error;
    return store;
}

// Keys are arbitrary text from game code: SQL-looking, quoted, empty, binary.
const std::vector<std::string> kAwkwardTexts = {
    "",
    "plain",
    "it's",
    "say \"hi\"",
    "'); DROP TABLE prefs; --",
    "?1 %s \\n",
    "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E \xF0\x9F\x9B\x92",  // CJK and an emoji
    std::string("nul\0inside", 10),
    "line one\nline two\ttab",
    std::string(10000, 'x'),
};

TEST(PrefStore, IntsRoundTripThroughReopen) {
    const std::vector<int> values = {0, 1, -1, 42, -42, INT_MAX, INT_MIN, INT_MAX - 1, INT_MIN + 1};
    TempDir dir;
    {
        auto store = OpenIn(dir);
        for (size_t i = 0; i < values.size(); ++i) store->SetInt(Numbered("i", i), values[i]);
    }
    auto store = OpenIn(dir);
    for (size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(store->GetInt(Numbered("i", i), 7), values[i]) << "value " << values[i];
    }
}

TEST(PrefStore, FloatsRoundTripBitExactThroughReopen) {
    using L = std::numeric_limits<float>;
    const std::vector<float> values = {
        0.0f,
        -0.0f,
        1.0f / 3.0f,
        -2.5f,
        0.1f,
        L::min(),
        L::max(),
        L::lowest(),
        L::denorm_min(),
        -L::denorm_min(),
        L::epsilon(),
        16777217.0f,
        L::infinity(),
        -L::infinity(),
        std::bit_cast<float>(0x7fc01234u),  // NaN with a payload
    };
    TempDir dir;
    {
        auto store = OpenIn(dir);
        for (size_t i = 0; i < values.size(); ++i) store->SetFloat(Numbered("f", i), values[i]);
    }
    auto store = OpenIn(dir);
    for (size_t i = 0; i < values.size(); ++i) {
        const auto want = std::bit_cast<std::uint32_t>(values[i]);
        const auto got = std::bit_cast<std::uint32_t>(store->GetFloat(Numbered("f", i), 9));
        EXPECT_EQ(got, want) << "value " << values[i];
    }
}

TEST(PrefStore, AwkwardKeysAndValuesRoundTripThroughReopen) {
    TempDir dir;
    {
        auto store = OpenIn(dir);
        for (size_t i = 0; i < kAwkwardTexts.size(); ++i) {
            // Each text is a key and, under a plain key, a value.
            store->SetInt(kAwkwardTexts[i], static_cast<int>(i));
            store->SetString(Numbered("v", i), kAwkwardTexts[i]);
        }
    }
    auto store = OpenIn(dir);
    for (size_t i = 0; i < kAwkwardTexts.size(); ++i) {
        SCOPED_TRACE(Numbered("text #", i));
        EXPECT_EQ(store->GetInt(kAwkwardTexts[i], -1), static_cast<int>(i));
        EXPECT_EQ(store->GetString(Numbered("v", i), "default"), kAwkwardTexts[i]);
    }
    EXPECT_EQ(store->List().size(), 2 * kAwkwardTexts.size());
    // Bytes after a NUL are part of the key, not cut off.
    EXPECT_FALSE(store->HasKey("nul"));
}

TEST(PrefStore, ReadingAbsentKeysWritesNothing) {
    TempDir dir;
    {
        auto store = OpenIn(dir);
        for (const auto& key : kAwkwardTexts) {
            EXPECT_EQ(store->GetInt(key, 5), 5);
            EXPECT_EQ(store->GetFloat(key, 2.5f), 2.5f);
            EXPECT_EQ(store->GetString(key, "dflt"), "dflt");
            EXPECT_FALSE(store->HasKey(key));
        }
        for (int i = 0; i < 100; ++i) store->GetInt(Numbered("absent", i), i);
        EXPECT_TRUE(store->List().empty());
    }
    EXPECT_TRUE(OpenIn(dir)->List().empty());
}

TEST(PrefStore, ReadingAsAnotherTypeGivesTheDefault) {
    auto store = PrefStore::OpenInMemory();
    store->SetInt("int", 3);
    store->SetFloat("float", 3.5f);
    store->SetString("string", "3");

    EXPECT_EQ(store->GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store->GetString("int", "d"), "d");
    EXPECT_EQ(store->GetInt("float", -1), -1);
    EXPECT_EQ(store->GetString("float", "d"), "d");
    EXPECT_EQ(store->GetInt("string", -1), -1);
    EXPECT_EQ(store->GetFloat("string", -1.0f), -1.0f);
    // A set replaces the type too.
    store->SetString("int", "now text");
    EXPECT_EQ(store->GetInt("int", -1), -1);
    EXPECT_EQ(store->GetString("int"), "now text");
}

TEST(PrefStore, DeleteKeyAndDeleteAllPersist) {
    TempDir dir;
    {
        auto store = OpenIn(dir);
        store->SetInt("a", 1);
        store->SetFloat("b", 2);
        store->SetString("c", "3");
        EXPECT_TRUE(store->HasKey("a"));
        store->DeleteKey("a");
        store->DeleteKey("never there");
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_EQ(store->GetInt("a", 9), 9);
    }
    {
        auto store = OpenIn(dir);
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_TRUE(store->HasKey("b"));
        store->DeleteAll();
        EXPECT_TRUE(store->List().empty());
        store->SetInt("after", 1);  // still usable
    }
    auto store = OpenIn(dir);
    ASSERT_EQ(store->List().size(), 1u);
    EXPECT_EQ(store->List()[0].key, "after");
}

TEST(PrefStore, ListIsSortedByKeyWithValuesAsText) {
    auto store = PrefStore::OpenInMemory();
    store->SetString("zeta", "last");
    store->SetFloat("beta", 0.1f);
    store->SetInt("alpha", -5);
    store->SetInt("Zulu", 1);  // upper case sorts before lower case (byte order)

    const auto entries = store->List();
    std::vector<std::string> rows;
    for (const auto& e : entries) {
        rows.push_back(e.key + "=" + e.value + Numbered("/", static_cast<int>(e.type)));
    }
    EXPECT_THAT(rows, ElementsAre("Zulu=1/0", "alpha=-5/0", "beta=0.1/1", "zeta=last/2"));
}

// A change the file refuses still counts: reads give it at once, the
// failure is said once, and the changes reach the file with the next save
// that goes through, deletions included.
TEST(PrefStore, ChangesTheFileRefusesAreKeptAndSavedOnceItTakesThemAgain) {
    TempDir dir;
    LogCapture log;
    PrefStore::Options noWait;
    noWait.writeWaitMs = 0;
    auto store = OpenIn(dir, noWait);
    store->SetInt("coins", 5);
    store->SetString("gone", "soon");
    std::vector<PrefStore::Entry> heard;
    store->SetWriteObserver([&](const PrefStore::Entry& e) { heard.push_back(e); });
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(store->File().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    store->SetInt("coins", 6);
    store->SetFloat("speed", 2.5f);
    store->SetString("name", "after");
    store->DeleteKey("gone");
    EXPECT_EQ(store->GetInt("coins"), 6);
    EXPECT_EQ(store->GetFloat("speed"), 2.5f);
    EXPECT_EQ(store->GetString("name"), "after");
    EXPECT_FALSE(store->HasKey("gone"));
    ASSERT_THAT(log.errors, ::testing::SizeIs(1));
    EXPECT_THAT(log.errors[0], HasSubstr("cannot save"));
    ASSERT_EQ(heard.size(), 4u);
    for (const auto& e : heard) EXPECT_FALSE(e.saved) << e.key;
    EXPECT_FALSE(store->Flush());
    EXPECT_EQ(store->SaveTrouble().unsaved, 4u);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(store->Flush());
    const PrefStore::Trouble t = store->SaveTrouble();
    EXPECT_EQ(t.unsaved, 0u);
    EXPECT_GE(t.failedSaves, 2u);
    EXPECT_THAT(log.errors, ::testing::SizeIs(1)) << "one spell of failures, said once";
    store.reset();
    store = OpenIn(dir);
    EXPECT_EQ(store->GetInt("coins"), 6);
    EXPECT_EQ(store->GetFloat("speed"), 2.5f);
    EXPECT_EQ(store->GetString("name"), "after");
    EXPECT_FALSE(store->HasKey("gone"));
}

// While the file refuses, only every kRetryEvery-th change tries it (each
// try may wait for a lock); DeleteAll waits with the rest, and what is
// set after it survives it.
TEST(PrefStore, WhileSavingFailsTheFileIsTriedNowAndThen) {
    TempDir dir;
    LogCapture log;
    PrefStore::Options noWait;
    noWait.writeWaitMs = 0;
    auto store = OpenIn(dir, noWait);
    store->SetInt("old", 1);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(store->File().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store->DeleteAll();
    for (int i = 0; i < 3 * PrefStore::kRetryEvery; ++i) store->SetInt(Numbered("k", i), i);
    EXPECT_EQ(store->SaveTrouble().failedSaves, 4u);  // the first, then one per kRetryEvery
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store.reset();  // closing makes a last try
    store = OpenIn(dir);
    EXPECT_FALSE(store->HasKey("old"));
    EXPECT_EQ(store->List().size(), static_cast<size_t>(3 * PrefStore::kRetryEvery));
}

TEST(PrefStore, ObserverHearsCommittedChangesAndMayReenter) {
    auto store = PrefStore::OpenInMemory();
    std::vector<std::string> heard;
    store->SetWriteObserver([&](const PrefStore::Entry& e) {
        // Reading back from inside the callback must see the committed value
        // (and must not deadlock).
        const bool present = store->HasKey(e.key);
        heard.push_back(e.key + Numbered(":", static_cast<int>(e.type)) + ":" + e.value +
                        (present ? ":present" : ":gone"));
    });
    store->SetInt("n", -7);
    store->SetFloat("f", 1.5f);
    store->SetString("s", "hi");
    store->DeleteKey("n");
    store->DeleteKey("absent");  // nothing removed, nothing heard
    store->DeleteAll();
    store->SetWriteObserver({});
    store->SetInt("quiet", 1);

    EXPECT_THAT(heard, ElementsAre("n:0:-7:present", "f:1:1.5:present", "s:2:hi:present",
                                   "n:3::gone", "f:3::gone", "s:3::gone"));
}

// The writer never checkpoints: committed sets stay in the WAL until the
// background connection moves them into the database file.
TEST(PrefStore, OnlyTheBackgroundCheckpointMovesTheWalIntoTheFile) {
    TempDir dir;
    TempDir copy;
    PrefStore::Options noAutoCheckpoint;
    noAutoCheckpoint.checkpointWalPages = UINT32_MAX;
    auto store = OpenIn(dir, noAutoCheckpoint);
    const int kSets = 1500;  // more pages than SQLite's own auto-checkpoint default
    for (int i = 0; i < kSets; ++i) store->SetInt(Numbered("k", i), i);

    auto keysInMainFileAlone = [&] {
        std::filesystem::copy_file(store->File(), copy.path() / "prefs.db",
                                   std::filesystem::copy_options::overwrite_existing);
        return OpenIn(copy)->List().size();
    };
    EXPECT_EQ(keysInMainFileAlone(), 0u);
    store->CheckpointNow();
    EXPECT_EQ(keysInMainFileAlone(), static_cast<size_t>(kSets));
    EXPECT_EQ(store->Checkpoints().triggered, 0u);
}

// Sustained writes with a tiny trigger and cap, so passes run all the time,
// some of them holding writes back: nothing may be lost or deadlock.
TEST(PrefStore, WalPastThresholdTriggersBackgroundCheckpoints) {
    TempDir dir;
    PrefStore::Options options;
    options.checkpointWalPages = 4;
    options.maxWalPages = 8;
    LogCapture log;
    {
        auto store = OpenIn(dir, options);
        for (int i = 0; i < 300; ++i) store->SetString(Numbered("k", i), std::string(500, 'v'));
        EXPECT_GT(store->Checkpoints().triggered, 0u);
        store->CheckpointNow();  // waits for anything still queued
        EXPECT_GT(store->Checkpoints().completed, 0u);
    }
    auto reopened = OpenIn(dir);
    ASSERT_EQ(reopened->List().size(), 300u);
    EXPECT_EQ(reopened->GetString("k299"), std::string(500, 'v'));
    EXPECT_THAT(log.errors, ::testing::IsEmpty());
}

// A reader that pins the log lets it grow far past its cap; once the log
// is folded in and restarted it shrinks back to the cap, so a long session
// never keeps the high-water mark on disk.
TEST(PrefStore, TheWalShrinksBackToItsCapOnceCheckpointed) {
    TempDir dir;
    PrefStore::Options options;
    options.checkpointWalPages = 4;
    options.maxWalPages = 16;
    auto store = OpenIn(dir, options);
    store->SetInt("first", 1);
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open(store->File().c_str(), &reader), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM prefs;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    for (int i = 0; i < 400; ++i) store->SetString(Numbered("k", i), std::string(2000, 'v'));
    const auto wal = std::filesystem::path(store->File().string() + "-wal");
    const auto cap = static_cast<std::uintmax_t>(options.maxWalPages) * 4096;
    ASSERT_GT(std::filesystem::file_size(wal), 10 * cap) << "the reader should have pinned the log";
    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(reader);
    store->CheckpointNow();
    store->SetInt("after", 2);  // the next write restarts the log
    store->CheckpointNow();
    store->SetInt("again", 3);
    EXPECT_LE(std::filesystem::file_size(wal), cap + 2 * 4096);
    EXPECT_EQ(store->GetString("k399"), std::string(2000, 'v'));
}

}  // namespace
}  // namespace sf
