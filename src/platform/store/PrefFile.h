#pragma once
// The store's on-disk layout and how a connection to it is set up: one table
// of (key, type, value), WAL journal, synchronous=NORMAL, and a health check
// that tells a damaged file from one that is merely unavailable.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/SqliteConnection.h"

namespace sf {

// Stored in the type column; part of the file format, never renumber.
enum class PrefType : std::int64_t { Int = 1, Float = 2, String = 3 };

// Every statement the store runs, prepared (and so checked against the
// file's table) when the file is opened.
namespace pref_sql {
inline constexpr const char* kGet = "SELECT type, value FROM prefs WHERE key = ?1";
inline constexpr const char* kHas = "SELECT 1 FROM prefs WHERE key = ?1";
inline constexpr const char* kSet =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
inline constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
inline constexpr const char* kDeleteAll = "DELETE FROM prefs";
inline constexpr const char* kList = "SELECT key, type, value FROM prefs ORDER BY key";
inline constexpr const char* kKeys = "SELECT key FROM prefs ORDER BY key";
inline constexpr const char* kBegin = "BEGIN IMMEDIATE";
inline constexpr const char* kCommit = "COMMIT";
inline constexpr const char* kRollback = "ROLLBACK";
}  // namespace pref_sql

struct PrefFileOpen {
    enum class Status {
        Ok,       // db is ready
        Damaged,  // not a database, corrupt, or not laid out as a store
        Failed,   // unusable for another reason (I/O, locks, permissions)
    };
    Status status = Status::Failed;
    std::unique_ptr<SqliteConnection> db;  // set only when Ok
    std::string reason;                    // why not Ok
};

// The file's format is its SQLite user_version. Format 1 is the table
// above (files from before formats were numbered hold 0 and are read as 1).
// migrations[i] is the SQL that takes format i + 1 to i + 2, so a build
// reads formats up to 1 + migrations.size(); older files are migrated in
// one transaction when opened, newer ones are refused and left as they are.
// The build's own list: a format change appends to it, never edits it.
inline std::vector<std::string> PrefMigrations() { return {}; }

// Opens `file` (":memory:" for a store without a file) and readies it.
PrefFileOpen OpenPrefFile(const std::string& file, int busyTimeoutMs,
                          const std::vector<std::string>& migrations = PrefMigrations());

}  // namespace sf
