// A store file that cannot be used must never be overwritten or crash the
// game: it is moved aside (with its -wal/-shm) and a fresh store starts.
// A data folder that cannot be used is an error the caller can print.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "StoreTestSupport.h"
#include "platform/store/PrefStore.h"

namespace sf {
namespace {

namespace fs = std::filesystem;
using test::LogCapture;
using test::Numbered;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The standard fixes the output of mt19937, so the same size and seed give the same bytes on each
// call. Tests rely on this to rebuild the expected contents instead of keeping them.
std::string SeededGarbage(size_t size, unsigned seed) {
    std::mt19937 rng(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(rng());
    return bytes;
}

// A real store file of many pages, written and cleanly closed.
void MakeRealStore(const fs::path& dir) {
    std::string error;
    auto store = PrefStore::Open(dir, &error);
    ASSERT_TRUE(store) << error;
    // About 300 kB of values, so cutting the file in half or down to 4096 bytes loses real data.
    // The store closes when it goes out of scope, before a caller touches the file.
    for (int i = 0; i < 300; ++i) store->SetString(Numbered("key", i), std::string(1000, 'v'));
}

void Truncate(const fs::path& file, uintmax_t size) {
    fs::resize_file(file, size);
}

// The files of a store caught while running (as after a crash): recent sets
// still in the WAL. Then pages in the middle of the database file are
// overwritten, as a failing disk might.
void MakeScribbledStoreWithLiveWal(const fs::path& dir) {
    // The store runs in a folder of its own and is copied while open. Closing it first would
    // normally fold the WAL into the database and delete it, leaving no live WAL to copy.
    TempDir live;
    PrefStore::Options manualCheckpoints;
    // Puts the automatic checkpoint out of reach, so what sits in the WAL depends only on the
    // explicit call below.
    manualCheckpoints.checkpointWalPages = UINT32_MAX;
    std::string error;
    auto store = PrefStore::Open(live.path(), &error, manualCheckpoints);
    ASSERT_TRUE(store) << error;
    for (int i = 0; i < 200; ++i) store->SetString(Numbered("key", i), std::string(1000, 'v'));
    // Moves the 200 long values into the main file, which gives it enough pages to damage. The 50
    // integers set afterwards stay in the WAL.
    store->CheckpointNow();
    for (int i = 0; i < 50; ++i) store->SetInt(Numbered("recent", i), i);
    fs::copy_file(live.path() / "prefs.db", dir / "prefs.db");
    fs::copy_file(live.path() / "prefs.db-wal", dir / "prefs.db-wal");
    std::string bytes = ReadBytes(dir / "prefs.db");
    // The values alone come to 200,000 bytes, well over the 81,920 needed for the range
    // overwritten below.
    ASSERT_GT(bytes.size(), 20u * 4096);
    // Overwrites bytes 40,960 to 81,919, counted from 0. The header at the start stays intact, so
    // the damage lies deeper than a look at the header can tell.
    bytes.replace(10 * 4096, 10 * 4096, SeededGarbage(10 * 4096, 3));
    WriteBytes(dir / "prefs.db", bytes);
}

void MakeForeignDatabase(const fs::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The table shares the name prefs with the store's own but has other columns, so a matching
    // name must not be enough to accept the file.
    ASSERT_EQ(
        sqlite3_exec(db, "CREATE TABLE prefs(name TEXT, data BLOB)", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
}

// Runs `sql` on a closed store file, folding its WAL in first.
void AddToSchema(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // EXPECT and not ASSERT, so that a failed statement still goes on to sqlite3_close.
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Lists the moved-aside files directly in dir. With no suffix it returns the database copies and
// leaves out their -wal and -shm companions; with "-wal" it returns just those. Sorted, because
// directory order is unspecified.
std::vector<fs::path> AsideFiles(const fs::path& dir, const std::string& suffix = "") {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // Every name ends with an empty suffix, so the second condition is what keeps companions
        // out: prefs.db.damaged-T passes, prefs.db.damaged-T-wal does not unless "-wal" was asked
        // for.
        if (name.starts_with("prefs.db.damaged-") && name.ends_with(suffix) &&
            (suffix.size() || (!name.ends_with("-wal") && !name.ends_with("-shm")))) {
            found.push_back(entry.path());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Compares file contents without printing kilobytes of binary on failure.
::testing::AssertionResult HoldsBytes(const fs::path& file, const std::string& expected) {
    const std::string actual = ReadBytes(file);
    if (actual == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << file << " holds " << actual.size() << " bytes, not the expected " << expected.size();
}

struct DamageCase {
    const char* name;
    // Called with a new temporary folder; it must leave something named prefs.db there for Open to
    // find.
    std::function<void(const fs::path& dir)> damage;
};

TEST(PrefStoreDamage, UnusableFileIsMovedAsideAndAFreshStoreStarts) {
    const DamageCase cases[] = {
        {"garbage bytes with a garbage wal",
         [](const fs::path& dir) {
             WriteBytes(dir / "prefs.db", SeededGarbage(8192, 1));
             WriteBytes(dir / "prefs.db-wal", SeededGarbage(4096, 2));
         }},
        {"real store truncated to half",
         [](const fs::path& dir) {
             MakeRealStore(dir);
             // Half the pages are gone while the header still describes the full file.
             Truncate(dir / "prefs.db", fs::file_size(dir / "prefs.db") / 2);
         }},
        {"real store cut inside its header",
         [](const fs::path& dir) {
             MakeRealStore(dir);
             // An SQLite header takes 100 bytes, so at 50 not even that can be read whole.
             Truncate(dir / "prefs.db", 50);
         }},
        {"real store cut after its first page",
         [](const fs::path& dir) {
             MakeRealStore(dir);
             // Keeps the header and the schema page complete but drops the pages they refer to.
             Truncate(dir / "prefs.db", 4096);
         }},
        {"scribbled pages, live wal", MakeScribbledStoreWithLiveWal},
        {"a folder in the file's place",
         [](const fs::path& dir) {
             // The folder is not empty, so it has to be moved as it stands, with its contents.
             fs::create_directory(dir / "prefs.db");
             WriteBytes(dir / "prefs.db" / "inside", "kept");
         }},
        {"another program's database",
         [](const fs::path& dir) { MakeForeignDatabase(dir / "prefs.db"); }},
        // Our own table with something added: a trigger would run on our
        // writes (this one empties the store), a view or table is not ours.
        {"a trigger beside the store's table",
         [](const fs::path& dir) {
             MakeRealStore(dir);
             AddToSchema(dir / "prefs.db",
                         "CREATE TRIGGER wipe AFTER UPDATE ON prefs BEGIN DELETE FROM prefs; END");
         }},
        {"a view beside the store's table",
         [](const fs::path& dir) {
             MakeRealStore(dir);
             AddToSchema(dir / "prefs.db", "CREATE VIEW everything AS SELECT * FROM prefs");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        c.damage(dir.path());
        // Taken before Open, which moves the file away and puts a new one under the same name.
        const std::string damagedBytes = ReadBytes(dir.path() / "prefs.db");
        const bool hadWal = fs::exists(dir.path() / "prefs.db-wal");
        const std::string walBytes = hadWal ? ReadBytes(dir.path() / "prefs.db-wal") : "";

        // Starts after the damage step, which may open stores itself, so the count below covers
        // the Open under test and what follows.
        LogCapture log;
        std::string error;
        auto store = PrefStore::Open(dir.path(), &error);
        ASSERT_TRUE(store) << error;

        const auto aside = AsideFiles(dir.path());
        ASSERT_THAT(aside, SizeIs(1));
        EXPECT_TRUE(HoldsBytes(aside[0], damagedBytes));
        if (hadWal) {
            // The WAL takes the copy's full name plus "-wal", the name SQLite looks for, so the
            // pair still belongs together when the copy is opened.
            EXPECT_TRUE(HoldsBytes(aside[0].string() + "-wal", walBytes));
        }
        ASSERT_THAT(log.errors, SizeIs(1));
        EXPECT_THAT(log.errors[0], HasSubstr("damaged"));
        // The message must give both the old path and the new one, so that a player can find the
        // file again.
        EXPECT_THAT(log.errors[0], HasSubstr((dir.path() / "prefs.db").string()));
        EXPECT_THAT(log.errors[0], HasSubstr(aside[0].string()));

        // Nothing is salvaged into the new store, even where part of the old one was readable.
        EXPECT_TRUE(store->List().empty());
        store->SetInt("fresh", 1);
        // Closes the store first, so the value below is read back from disk.
        store.reset();
        EXPECT_EQ(PrefStore::Open(dir.path(), &error)->GetInt("fresh"), 1);
        // Still the one error from the first Open; the reopening added none.
        EXPECT_THAT(log.errors, SizeIs(1)) << "the fresh store must not look damaged";
    }
}

TEST(PrefStoreDamage, AnEmptyFileIsAnEmptyStoreNotDamage) {
    TempDir dir;
    // SQLite takes a file of zero bytes as a new, empty database, so there is nothing to preserve
    // here.
    WriteBytes(dir.path() / "prefs.db", "");
    LogCapture log;
    std::string error;
    auto store = PrefStore::Open(dir.path(), &error);
    ASSERT_TRUE(store) << error;
    EXPECT_THAT(log.errors, IsEmpty());
    EXPECT_THAT(AsideFiles(dir.path()), IsEmpty());
}

TEST(PrefStoreDamage, RepeatedDamageKeepsEveryDamagedCopy) {
    TempDir dir;
    LogCapture log;
    std::string error;
    // Within the same second, so the timestamps in the names collide.
    for (unsigned seed : {1u, 2u, 3u}) {
        WriteBytes(dir.path() / "prefs.db", SeededGarbage(4096, seed));
        // The WAL seeds are 11 to 13, apart from the database seeds 1 to 3.
        WriteBytes(dir.path() / "prefs.db-wal", SeededGarbage(512, seed + 10));
        // The store returned is a temporary and closes at once, so the next round overwrites a
        // file that is no longer open.
        ASSERT_TRUE(PrefStore::Open(dir.path(), &error)) << error;
    }
    const auto aside = AsideFiles(dir.path());
    // One copy for each round: a name already taken must lead to another name, never to replacing
    // the earlier copy.
    ASSERT_THAT(aside, SizeIs(3));
    std::vector<std::string> contents;
    for (const auto& file : aside) contents.push_back(ReadBytes(file));
    for (unsigned seed : {1u, 2u, 3u}) {
        // Looks for each content anywhere in the list, since the names need not sort in the order
        // of the rounds.
        EXPECT_THAT(contents, ::testing::Contains(SeededGarbage(4096, seed)));
    }
    EXPECT_THAT(AsideFiles(dir.path(), "-wal"), SizeIs(3));
}

struct FolderCase {
    const char* name;
    // Sets up the scratch folder and returns the path to open, which may be missing, a plain file
    // or empty.
    std::function<fs::path(const fs::path& scratch)> makeDataDir;
    const char* why;  // expected in the message, after the folder's name
};

// Open must return null, with a message giving both the folder and the reason, and must move
// nothing aside: a folder problem says nothing against the store in it.
void ExpectOpenFails(const FolderCase& c) {
    SCOPED_TRACE(c.name);
    TempDir scratch;
    const fs::path dataDir = c.makeDataDir(scratch.path());
    LogCapture log;
    std::string error;
    EXPECT_EQ(PrefStore::Open(dataDir, &error), nullptr);
    EXPECT_THAT(error, HasSubstr(dataDir.string()));
    EXPECT_THAT(error, HasSubstr(c.why));
    EXPECT_THAT(AsideFiles(scratch.path()), IsEmpty()) << "nothing was damaged";
}

TEST(PrefStoreFolder, UnusableDataFolderIsAnErrorNotACrash) {
    const FolderCase cases[] = {
        {"missing and uncreatable (under a regular file)",
         [](const fs::path& scratch) {
             WriteBytes(scratch / "file", "x");
             // The parent is a regular file, so creating the folder fails for root as well,
             // whatever the permission bits.
             return scratch / "file" / "data";
         },
         "cannot be created"},
        {"a regular file",
         [](const fs::path& scratch) {
             WriteBytes(scratch / "file", "x");
             return scratch / "file";
         },
         "cannot be created"},
        {"empty path", [](const fs::path&) { return fs::path(); }, "no data folder"},
        {"the store a link to nowhere",
         [](const fs::path& scratch) {
             fs::create_directory(scratch / "data");
             // The target comes first, then the link. The folder unmounted does not exist, as when
             // a drive is missing, and Open must report the link rather than start an empty store
             // in its place.
             fs::create_symlink(scratch / "unmounted/prefs.db", scratch / "data/prefs.db");
             return scratch / "data";
         },
         "a link to "},
    };
    for (const auto& c : cases) ExpectOpenFails(c);
}

TEST(PrefStoreFolder, ReadOnlyFolderOrFileIsAnError) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes regardless of permission bits";
    const FolderCase cases[] = {
        {"read-only folder",
         [](const fs::path& scratch) {
             fs::create_directory(scratch / "ro");
             // Read and execute let the folder be listed and entered, but without write no file
             // can be created in it.
             fs::permissions(scratch / "ro", fs::perms::owner_read | fs::perms::owner_exec);
             return scratch / "ro";
         },
         "not writable"},
        {"read-only store file",
         [](const fs::path& scratch) {
             // The folder rofile is not made here; opening the store creates it.
             MakeRealStore(scratch / "rofile");
             // The folder itself stays writable, so it is the store file that must be refused.
             fs::permissions(scratch / "rofile" / "prefs.db", fs::perms::owner_read);
             return scratch / "rofile";
         },
         "read-only"},
    };
    for (const auto& c : cases) ExpectOpenFails(c);
}

// Root ignores permission bits, but not a file system that refuses new files.
TEST(PrefStoreFolder, ExistingFolderThatRefusesNewFilesIsAnError) {
    // Always a folder on Linux, and one in which no user can create files, so this covers the root
    // runs that the test above skips.
    const fs::path procSelf = "/proc/self";
    if (!fs::is_directory(procSelf)) GTEST_SKIP() << "no /proc here";
    std::string error;
    EXPECT_EQ(PrefStore::Open(procSelf, &error), nullptr);
    EXPECT_THAT(error, HasSubstr("'/proc/self' is not writable"));
}

}  // namespace
}  // namespace sf
