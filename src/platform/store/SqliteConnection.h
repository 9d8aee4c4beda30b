#pragma once
// One SQLite handle plus the statements prepared on it. Statements are
// prepared once per connection and reused, so hot paths never re-parse SQL,
// and values only ever travel as bound parameters.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace sf {

struct SqliteFailure {
    int code = 0;  // SQLite result code (extended), 0 when not from SQLite
    std::string message;
};

class SqliteConnection {
public:
    class Use;

    // Opens (READWRITE, plus CREATE if asked) with a busy timeout so short
    // lock contention with another connection waits instead of failing.
    static std::unique_ptr<SqliteConnection> Open(const std::string& file, bool create,
                                                  int busyTimeoutMs, SqliteFailure* failure);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    sqlite3* Handle() const { return db_; }

    // Runs SQL whose rows (if any) are not needed: pragmas, DDL, BEGIN/COMMIT.
    bool Exec(const char* sql, SqliteFailure* failure = nullptr);
    // The first column of the first row as text, e.g. the answer of a pragma.
    std::optional<std::string> QueryText(const char* sql, SqliteFailure* failure = nullptr);
    // The cached statement for `sql`, prepared on first use. The Use resets
    // it when it ends, so no statement keeps a read snapshot open (which
    // would hold back checkpoints).
    Use Statement(const char* sql);

    SqliteFailure LastFailure() const;

private:
    explicit SqliteConnection(sqlite3* db) : db_(db) {}

    // Looked up by string_view, so a cache hit costs no allocation.
    struct SqlHash {
        using is_transparent = void;
        size_t operator()(std::string_view sql) const { return std::hash<std::string_view>{}(sql); }
    };

    sqlite3* db_;
    std::unordered_map<std::string, sqlite3_stmt*, SqlHash, std::equal_to<>> statements_;
};

// A statement borrowed from the connection's cache for one execution.
class SqliteConnection::Use {
public:
    explicit Use(sqlite3_stmt* statement) : statement_(statement) {}
    ~Use();
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

    explicit operator bool() const { return statement_ != nullptr; }

    // Parameters are numbered from 1, as in SQL (?1, ?2, ...).
    Use& Bind(int index, std::string_view text);
    Use& Bind(int index, std::int64_t value);
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();

    int ColumnType(int column) const;  // SQLITE_INTEGER, SQLITE_TEXT, ...
    std::int64_t ColumnInt(int column) const;
    std::string ColumnText(int column) const;

private:
    sqlite3_stmt* statement_;
};

}  // namespace sf
