// The store's format is numbered, so that a later change of layout
// migrates a player's saved game instead of resetting it, and a file from
// a newer build is left alone rather than taken for damage.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "StoreTestSupport.h"
#include "platform/store/PrefStore.h"

namespace sf::test {
namespace {

using ::testing::HasSubstr;

int FormatOf(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    int version = -1;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            version = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return version;
}

// A pretend next format: the wallet's key renamed, the speed kept as text.
PrefStore::Options NextFormat() {
    PrefStore::Options o;
    o.migrations = {
        "UPDATE prefs SET key = 'Wallet' WHERE key = 'MoneyAmount';"
        "UPDATE prefs SET type = 3, value = CAST(value AS TEXT) WHERE key = 'Level'"};
    return o;
}

TEST(PrefStoreFormat, AStoreOfTheCurrentFormatIsMigratedNotReset) {
    TempDir dir;
    std::string error;
    {
        auto store = PrefStore::Open(dir.path(), &error);
        ASSERT_TRUE(store) << error;
        store->SetInt("MoneyAmount", 1234);
        store->SetInt("Level", 3);
        store->SetString("Skin", "2");
    }
    EXPECT_EQ(FormatOf(dir.path() / "prefs.db"), 1);
    LogCapture log;
    {
        auto store = PrefStore::Open(dir.path(), &error, NextFormat());
        ASSERT_TRUE(store) << error;
        EXPECT_EQ(store->GetInt("Wallet"), 1234);
        EXPECT_FALSE(store->HasKey("MoneyAmount"));
        EXPECT_EQ(store->GetString("Level"), "3");
        EXPECT_EQ(store->GetString("Skin"), "2");
        store->SetInt("Wallet", 1300);
    }
    EXPECT_THAT(log.errors, ::testing::IsEmpty()) << "a migration is not damage";
    EXPECT_EQ(FormatOf(dir.path() / "prefs.db"), 2);
    // Opened again by the same build: nothing runs twice.
    auto again = PrefStore::Open(dir.path(), &error, NextFormat());
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->GetInt("Wallet"), 1300);
}

TEST(PrefStoreFormat, AFileFromANewerBuildIsRefusedAndLeftAsItIs) {
    TempDir dir;
    std::string error;
    { ASSERT_TRUE(PrefStore::Open(dir.path(), &error, NextFormat())); }
    { PrefStore::Open(dir.path(), &error, NextFormat())->SetInt("Wallet", 7); }
    const std::string before = ReadBytes(dir.path() / "prefs.db");
    EXPECT_EQ(PrefStore::Open(dir.path(), &error), nullptr);
    EXPECT_THAT(error,
                HasSubstr("written by a newer build (store format 2, this build reads up to 1)"));
    EXPECT_EQ(ReadBytes(dir.path() / "prefs.db"), before);
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        EXPECT_THAT(e.path().filename().string(), ::testing::Not(HasSubstr("damaged")));
}

// A step that fails leaves the file in its old format, whole.
TEST(PrefStoreFormat, AFailingMigrationChangesNothing) {
    TempDir dir;
    std::string error;
    { PrefStore::Open(dir.path(), &error)->SetInt("MoneyAmount", 5); }
    PrefStore::Options broken;
    broken.migrations = {
        "UPDATE prefs SET key = 'X' WHERE key = 'MoneyAmount'; SELECT * FROM nowhere"};
    EXPECT_EQ(PrefStore::Open(dir.path(), &error, broken), nullptr);
    EXPECT_THAT(error, HasSubstr("cannot bring the store up to date"));
    auto store = PrefStore::Open(dir.path(), &error);
    ASSERT_TRUE(store) << error;
    EXPECT_EQ(store->GetInt("MoneyAmount"), 5);
    EXPECT_EQ(FormatOf(dir.path() / "prefs.db"), 1);
}

}  // namespace
}  // namespace sf::test
