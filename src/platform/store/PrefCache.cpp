/*
 * Keeps the prefs table as a hash map and answers typed reads from it, with no locking of its own.
 * Load replaces the map with the file's rows; after that the Put and Erase calls change memory
 * only, and writing the file is the caller's part. Typed reads go through Find, which treats a
 * mismatched row like a missing key.
 */
#include "platform/store/PrefCache.h"

#include <sqlite3.h>

namespace sf {

bool PrefCache::Load(SqliteConnection& db) {
    rows_.clear();
    auto list = db.Statement(pref_sql::kList);
    // Stands if the statement cannot be prepared and the loop never runs, so that Load fails
    // instead of passing for an empty table.
    int rc = SQLITE_ERROR;
    while (list && (rc = list.Step()) == SQLITE_ROW) {
        Row row;
        row.type = list.ColumnInt(1);
        row.storage = list.ColumnType(2);
        if (row.storage == SQLITE_INTEGER) row.number = list.ColumnInt(2);
        if (row.storage == SQLITE_TEXT) row.text = list.ColumnText(2);
        rows_.insert_or_assign(list.ColumnText(0), std::move(row));
    }
    return rc == SQLITE_DONE;
}

const PrefCache::Row* PrefCache::Find(std::string_view key, PrefType wanted) const {
    const auto found = rows_.find(key);
    if (found == rows_.end()) return nullptr;
    const Row& row = found->second;
    if (row.type != static_cast<std::int64_t>(wanted)) return nullptr;
    // Floats are kept as bit patterns, so Int and Float both expect INTEGER; a Float row holding a
    // REAL is not found.
    const int expected = wanted == PrefType::String ? SQLITE_TEXT : SQLITE_INTEGER;
    return row.storage == expected ? &row : nullptr;
}

std::optional<std::int64_t> PrefCache::Number(std::string_view key, PrefType wanted) const {
    const Row* row = Find(key, wanted);
    return row ? std::optional(row->number) : std::nullopt;
}

const std::string* PrefCache::Text(std::string_view key) const {
    const Row* row = Find(key, PrefType::String);
    return row ? &row->text : nullptr;
}

PrefCache::Row& PrefCache::Slot(std::string_view key) {
    auto found = rows_.find(key);
    if (found == rows_.end()) found = rows_.emplace(std::string(key), Row{}).first;
    return found->second;
}

void PrefCache::PutNumber(std::string_view key, PrefType type, std::int64_t number) {
    Row& row = Slot(key);
    row = Row{static_cast<std::int64_t>(type), SQLITE_INTEGER, number, {}};
}

void PrefCache::PutText(std::string_view key, std::string_view text) {
    Row& row = Slot(key);
    row.type = static_cast<std::int64_t>(PrefType::String);
    row.storage = SQLITE_TEXT;
    row.number = 0;
    row.text.assign(text);
}

void PrefCache::Erase(std::string_view key) {
    const auto found = rows_.find(key);
    if (found != rows_.end()) rows_.erase(found);
}

}  // namespace sf
