#pragma once
// The persistent key-value store for settings and small saved values.
// One SQLite file (prefs.db in the data folder) in WAL mode; every Set is its
// own committed transaction before it returns, so a value survives the
// process being killed right after. Checkpoints run on a background thread.
// Reads are answered from memory (see PrefCache).
// Thread-safe; the write observer is called without any store lock held,
// so it may call back into the store.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/PrefCache.h"

namespace sf {

class WalCheckpointer;

class PrefStore {
public:
    struct Entry {
        // Deleted only reaches the write observer, never List().
        enum class Type { Int, Float, String, Deleted };
        std::string key;
        Type type = Type::Int;
        std::string value;  // as text: decimal int, shortest exact float, the string
    };

    struct Options {
        // WAL growth (pages) that wakes the background checkpointer.
        std::uint32_t checkpointWalPages = 1000;
        // Past this WAL size (pages) a checkpoint may hold one write back for
        // the short tail of its pass, so that a store written without pause
        // still restarts its log. 0: never hold writes (the WAL may grow).
        std::uint32_t maxWalPages = 10000;
        // How long a statement waits for another connection's lock.
        int busyTimeoutMs = 2000;
    };

    struct CheckpointCounts {
        std::uint64_t triggered = 0;    // woken by the WAL passing the threshold
        std::uint64_t completed = 0;    // passes finished, whatever asked for them
        std::uint64_t heldWriters = 0;  // passes that made a write wait (maxWalPages)
    };

    // Opens or creates <dataDir>/prefs.db, creating the folder if needed.
    // A damaged file is moved aside (logged) and a fresh store started.
    // Null with `error` filled when the folder or file cannot be used.
    static std::unique_ptr<PrefStore> Open(const std::filesystem::path& dataDir,
                                           std::string* error);
    static std::unique_ptr<PrefStore> Open(const std::filesystem::path& dataDir, std::string* error,
                                           const Options& options);
    // A store that keeps nothing beyond its own lifetime.
    static std::unique_ptr<PrefStore> OpenInMemory();

    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // Reads never write. A key stored with another type reads as `def`.
    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0) const;
    std::string GetString(std::string_view key, std::string_view def = "") const;

    // Each is committed before it returns; a failure is logged.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);  // bit-exact, NaN and -0 included
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    std::vector<Entry> List() const;  // sorted by key (byte order)

    // Called after each committed change: sets, and Type::Deleted for every
    // key a delete removed. Empty function: no observer.
    void SetWriteObserver(std::function<void(const Entry&)> observer);

    // Moves the WAL into the database file now and waits for it (a no-op in
    // memory). For moments where a pause is acceptable, e.g. before a backup.
    void CheckpointNow();
    CheckpointCounts Checkpoints() const;
    // <dataDir>/prefs.db; empty for an in-memory store.
    const std::filesystem::path& File() const { return file_; }

private:
    using Observer = std::function<void(const Entry&)>;

    PrefStore(std::unique_ptr<SqliteConnection> db, std::filesystem::path file);
    void Notify(const Entry& entry) const;
    std::shared_ptr<const Observer> CurrentObserver() const;

    mutable std::mutex mutex_;  // guards db_ (one connection, one user at a time)
    std::unique_ptr<SqliteConnection> db_;
    PrefCache cache_;  // guarded by mutex_, like db_
    std::unique_ptr<WalCheckpointer> checkpointer_;
    std::filesystem::path file_;
    mutable std::mutex observerMutex_;
    std::shared_ptr<const Observer> observer_;
};

}  // namespace sf
