/*
 * Wraps one SQLite handle: opening and closing it, running one-off SQL, and keeping prepared
 * statements by their SQL text to lend out for one execution at a time. A caller takes a Use from
 * Statement, checks that it holds a statement, binds, steps, reads columns and lets it go out of
 * scope, which readies the statement for the next borrower. SQLite keeps error details on the
 * handle, so LastFailure must be read before another call replaces them. Each Use must end before
 * the connection, whose destructor finalizes the statements.
 */
#include "platform/store/SqliteConnection.h"

#include <sqlite3.h>

namespace sf {
namespace {
void Fill(SqliteFailure* failure, int code, std::string message) {
    if (failure) *failure = SqliteFailure{code, std::move(message)};
}
}  // namespace

std::unique_ptr<SqliteConnection> SqliteConnection::Open(const std::string& file, bool create,
                                                         int busyTimeoutMs,
                                                         SqliteFailure* failure) {
    // NOMUTEX: each connection is used by one thread at a time (the owner
    // serialises access), so SQLite's own per-call locking is wasted work.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (create) flags |= SQLITE_OPEN_CREATE;
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle, which carries the message and must be
        // closed. Closing null is a no-op.
        Fill(failure, rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        return nullptr;
    }
    // Later codes carry detail in their upper bits, so compare the primary code: 517 & 0xff is 5,
    // SQLITE_BUSY.
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyTimeoutMs);
    return std::unique_ptr<SqliteConnection>(new SqliteConnection(db));
}

SqliteConnection::~SqliteConnection() {
    // An unfinalized statement would keep the handle alive after sqlite3_close_v2.
    for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close_v2(db_);
}

bool SqliteConnection::Exec(const char* sql, SqliteFailure* failure) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    if (failure) *failure = LastFailure();
    return false;
}

std::optional<std::string> SqliteConnection::QueryText(const char* sql, SqliteFailure* failure) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) {
        if (failure) *failure = LastFailure();
        return std::nullopt;
    }
    // Stays empty only on an error; no row and a NULL column both give an empty string.
    std::optional<std::string> answer;
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(statement, 0);
        answer = text ? std::string(reinterpret_cast<const char*>(text),
                                    static_cast<size_t>(sqlite3_column_bytes(statement, 0)))
                      : std::string();
    } else if (rc == SQLITE_DONE) {
        answer = std::string();
    } else if (failure) {
        *failure = LastFailure();
    }
    sqlite3_finalize(statement);
    return answer;
}

// Two live Uses of the same SQL would share one statement and disturb each other, so end one
// before borrowing again.
SqliteConnection::Use SqliteConnection::Statement(const char* sql) {
    auto found = statements_.find(std::string_view(sql));
    if (found != statements_.end()) return Use(found->second);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
        SQLITE_OK) {
        // Failures are not cached, so the next call prepares again.
        return Use(nullptr);
    }
    statements_.emplace(sql, statement);
    return Use(statement);
}

SqliteFailure SqliteConnection::LastFailure() const {
    return SqliteFailure{sqlite3_extended_errcode(db_), sqlite3_errmsg(db_)};
}

SqliteConnection::Use::~Use() {
    if (!statement_) return;
    sqlite3_reset(statement_);
    // A reset alone keeps the old parameter values.
    sqlite3_clear_bindings(statement_);
}

SqliteConnection::Use& SqliteConnection::Use::Bind(int index, std::string_view text) {
    // A null pointer would bind SQL NULL, not the empty text a default
    // constructed string_view stands for.
    const char* bytes = text.data() ? text.data() : "";
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view may end before Step.
    sqlite3_bind_text64(statement_, index, bytes, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    return *this;
}

SqliteConnection::Use& SqliteConnection::Use::Bind(int index, std::int64_t value) {
    sqlite3_bind_int64(statement_, index, value);
    return *this;
}

int SqliteConnection::Use::Step() {
    return sqlite3_step(statement_);
}

int SqliteConnection::Use::ColumnType(int column) const {
    return sqlite3_column_type(statement_, column);
}

std::int64_t SqliteConnection::Use::ColumnInt(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string SqliteConnection::Use::ColumnText(int column) const {
    const auto* text = sqlite3_column_text(statement_, column);
    if (!text) return {};
    // Taking the byte count keeps embedded NUL characters.
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(statement_, column)));
}

}  // namespace sf
