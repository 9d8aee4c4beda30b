#include "platform/store/PrefFile.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

namespace sf {
namespace {

using Status = PrefFileOpen::Status;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kHasTable =
    "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'";
constexpr const char* kObjectCount = "SELECT count(*) FROM sqlite_schema";
constexpr const char* kExtraObjects =
    "SELECT group_concat(type || ' ' || name, ', ') FROM "
    "(SELECT type, name FROM sqlite_schema WHERE name != 'prefs' ORDER BY type, name)";

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

PrefFileOpen Fail(const SqliteFailure& failure) {
    return {IsDamage(failure.code) ? Status::Damaged : Status::Failed, nullptr, failure.message};
}

// Reads every page of the table, so a truncated or scribbled file is caught
// here rather than by some later read.
bool PassesQuickCheck(SqliteConnection& db, SqliteFailure* failure) {
    auto verdict = db.QueryText("PRAGMA quick_check", failure);
    if (!verdict) return false;
    if (*verdict == "ok") return true;
    *failure = {SQLITE_CORRUPT, "integrity check failed: " + *verdict};
    return false;
}

// Preparing every statement once both fills the cache and proves the
// table has the columns the store needs.
bool PrepareAll(SqliteConnection& db, SqliteFailure* failure) {
    using namespace pref_sql;
    for (const char* sql : {kGet, kHas, kSet, kDelete, kDeleteAll, kList, kKeys}) {
        if (!db.Statement(sql)) {
            const SqliteFailure why = db.LastFailure();
            const bool layout = (why.code & 0xff) == SQLITE_ERROR;
            *failure = {layout ? SQLITE_CORRUPT : why.code,
                        layout ? "not laid out as a store: " + why.message : why.message};
            return false;
        }
    }
    return true;
}

// A store file holds the prefs table and nothing else, or nothing yet.
// Anything more (other tables, views, triggers that would run on our
// writes) makes it someone else's file, moved aside as it was found.
bool IsStoreOrEmpty(SqliteConnection& db, bool* hasTable, SqliteFailure* failure) {
    const auto tables = db.QueryText(kHasTable, failure);
    const auto objects = tables ? db.QueryText(kObjectCount, failure) : std::nullopt;
    if (!objects) return false;
    *hasTable = *tables != "0";
    if (*objects == "0" || (*hasTable && *objects == "1")) return true;
    if (!*hasTable) {
        *failure = {SQLITE_CORRUPT, "holds other data, not a store"};
        return false;
    }
    const auto extra = db.QueryText(kExtraObjects, failure);
    if (!extra) return false;
    *failure = {SQLITE_CORRUPT, "holds more than a store: " + *extra};
    return false;
}

// Connection settings; WAL is skipped in memory, where it does not exist.
bool Configure(SqliteConnection& db, bool inMemory, SqliteFailure* failure) {
    if (!inMemory) {
        auto mode = db.QueryText("PRAGMA journal_mode=WAL", failure);
        if (!mode) return false;
        if (*mode != "wal") {
            *failure = {0, "cannot use a write-ahead log here (journal mode stays " + *mode + ")"};
            return false;
        }
    }
    // The distribution builds SQLite with synchronous=FULL by default; with
    // WAL, NORMAL still survives a killed process and skips a sync per commit.
    // Checkpoints belong to the background connection, never this one.
    return db.Exec("PRAGMA synchronous=NORMAL", failure) &&
           db.Exec("PRAGMA wal_autocheckpoint=0", failure);
}

std::optional<int> FormatOf(SqliteConnection& db, SqliteFailure* failure) {
    const auto text = db.QueryText("PRAGMA user_version", failure);
    if (!text) return std::nullopt;
    const int version = std::atoi(text->c_str());
    return version < 1 ? 1 : version;  // 0: written before formats were numbered
}

bool SetFormat(SqliteConnection& db, int format, SqliteFailure* failure) {
    const std::string sql = "PRAGMA user_version=" + std::to_string(format);
    return db.Exec(sql.c_str(), failure);
}

// All steps from `format` up, and the new number, or nothing at all.
bool Migrate(SqliteConnection& db, int format, const std::vector<std::string>& migrations,
             SqliteFailure* failure) {
    if (!db.Exec(pref_sql::kBegin, failure)) return false;
    bool ok = true;
    for (size_t step = static_cast<size_t>(format - 1); ok && step < migrations.size(); ++step)
        ok = db.Exec(migrations[step].c_str(), failure);
    ok = ok && SetFormat(db, 1 + static_cast<int>(migrations.size()), failure) &&
         db.Exec(pref_sql::kCommit, failure);
    if (!ok) db.Exec(pref_sql::kRollback);
    return ok;
}

void CheckpointOnClose(SqliteConnection& db, bool enabled) {
    sqlite3_db_config(db.Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
}

}  // namespace

PrefFileOpen OpenPrefFile(const std::string& file, int busyTimeoutMs,
                          const std::vector<std::string>& migrations) {
    // A folder (or device, socket...) under the store's name can never open.
    std::error_code ec;
    // A link to nowhere may point at a folder not mounted yet: say so and
    // touch nothing, rather than start a fresh store beside the player's.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(file, ec)) &&
        !std::filesystem::exists(file, ec)) {
        const std::string target = std::filesystem::read_symlink(file, ec).string();
        return {Status::Failed, nullptr, "a link to " + target + ", which does not exist"};
    }
    const auto kind = std::filesystem::status(file, ec).type();
    if (kind != std::filesystem::file_type::not_found &&
        kind != std::filesystem::file_type::regular && file != ":memory:") {
        return {Status::Damaged, nullptr, "not a regular file"};
    }
    SqliteFailure failure;
    auto db = SqliteConnection::Open(file, true, busyTimeoutMs, &failure);
    if (!db) return Fail(failure);
    // SQLite quietly falls back to read-only for a write-protected file;
    // every Set would then fail, so refuse up front.
    if (sqlite3_db_readonly(db->Handle(), "main") == 1) {
        return {Status::Failed, nullptr, "the file is read-only"};
    }
    // Until the file has proved to be a healthy store nothing may change it:
    // closing would otherwise fold (or drop) its WAL into a damaged file.
    CheckpointOnClose(*db, false);
    bool hasTable = false;
    if (!PassesQuickCheck(*db, &failure) || !IsStoreOrEmpty(*db, &hasTable, &failure))
        return Fail(failure);
    const int current = 1 + static_cast<int>(migrations.size());
    const std::optional<int> format = hasTable ? FormatOf(*db, &failure) : current;
    if (!format) return Fail(failure);
    // Before anything checks the layout: a newer layout is not damage.
    if (*format > current) {
        return {Status::Failed, nullptr,
                "written by a newer build (store format " + std::to_string(*format) +
                    ", this build reads up to " + std::to_string(current) +
                    "); it is left as it is"};
    }
    // A file of this format is checked before the connection's settings
    // touch it, so damage is moved aside exactly as it was found.
    const bool migrate = hasTable && *format < current;
    if (hasTable && !migrate && !PrepareAll(*db, &failure)) return Fail(failure);
    if (!Configure(*db, file == ":memory:", &failure)) return Fail(failure);
    if (migrate && !Migrate(*db, *format, migrations, &failure)) {
        return {Status::Failed, nullptr, "cannot bring the store up to date: " + failure.message};
    }
    if (migrate && !PrepareAll(*db, &failure)) return Fail(failure);
    if (!hasTable && !(db->Exec(kCreateTable, &failure) && SetFormat(*db, current, &failure) &&
                       PrepareAll(*db, &failure))) {
        return Fail(failure);
    }
    CheckpointOnClose(*db, true);
    return {Status::Ok, std::move(db), {}};
}

}  // namespace sf
