#pragma once
// What the store file holds, kept in memory so that reads (the game reads
// tutorial flags and settings on every pickup and sale) never start an SQLite
// transaction, which costs several file-lock system calls. The store fills it
// when it opens the file and changes it only after a change has committed, so
// it always says what the file says. Changes other processes make to the file
// while it is open are seen when the store is next opened.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/store/PrefFile.h"

namespace sf {

class PrefCache {
public:
    // One row as the file holds it. `storage` is the SQLite storage class of
    // the value column, so a row whose value does not fit its type (a newer
    // build's, or edited by hand) still reads as the caller's default.
    struct Row {
        std::int64_t type = 0;
        int storage = 0;
        std::int64_t number = 0;
        std::string text;
    };

    // Fills from every row of the prefs table; false if the read failed.
    bool Load(SqliteConnection& db);

    // The number stored under `key` as `wanted` (Int or Float), if any.
    std::optional<std::int64_t> Number(std::string_view key, PrefType wanted) const;
    // The text stored under `key` as a String, if any.
    const std::string* Text(std::string_view key) const;
    bool Has(std::string_view key) const { return rows_.find(key) != rows_.end(); }

    void PutNumber(std::string_view key, PrefType type, std::int64_t number);
    void PutText(std::string_view key, std::string_view text);
    void Erase(std::string_view key);
    void Clear() { rows_.clear(); }
    // Every row, in no particular order.
    template <class F>
    void ForEach(F&& f) const {
        for (const auto& [key, row] : rows_) f(key, row);
    }
    const Row* Raw(std::string_view key) const {
        const auto found = rows_.find(key);
        return found == rows_.end() ? nullptr : &found->second;
    }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    const Row* Find(std::string_view key, PrefType wanted) const;
    Row& Slot(std::string_view key);

    std::unordered_map<std::string, Row, Hash, std::equal_to<>> rows_;
};

}  // namespace sf
