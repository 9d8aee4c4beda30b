#pragma once
// The persistent key-value store for settings and small saved values.
// One SQLite file (prefs.db in the data folder) in WAL mode; every Set is its
// own committed transaction before it returns, so a value survives the
// process being killed right after. Checkpoints run on a background thread.
// Reads are answered from memory (see PrefCache).
//
// A change the file refuses (disk full, locked by another program, ...)
// still counts: reads give it at once, so a failing save never changes
// what happens in the game. It is kept as unsaved and written with the next
// save that goes through; while saving fails only every kRetryEvery-th
// change tries the file, so a locked file cannot stall the game. The first
// failure is logged once, recovery once; Trouble() tells the rest.
// Thread-safe; the write observer is called without any store lock held,
// so it may call back into the store.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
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
        bool saved = true;  // false: in effect, not in the file yet (see above)
    };

    struct Trouble {
        std::uint64_t failedSaves = 0;  // attempts the file refused, ever
        std::string firstReason;        // why the first one failed
        size_t unsaved = 0;             // changes waiting for the file now
    };

    static constexpr int kRetryEvery = 32;

    struct Options {
        // WAL growth (pages) that wakes the background checkpointer.
        std::uint32_t checkpointWalPages = 1000;
        // Past this WAL size (pages) a checkpoint may hold one write back for
        // the short tail of its pass, so that a store written without pause
        // still restarts its log. 0: never hold writes (the WAL may grow).
        std::uint32_t maxWalPages = 10000;
        // How long the background checkpointer waits for another
        // connection's lock.
        int busyTimeoutMs = 2000;
        // How long a change waits for it; longer only stalls the game.
        int writeWaitMs = 50;
        // The file format's steps (see PrefFile.h); tests pretend new ones.
        std::vector<std::string> migrations = PrefMigrations();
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

    // Each is committed before it returns, or kept as unsaved (see above).
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);  // bit-exact, NaN and -0 included
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    std::vector<Entry> List() const;  // what reads give, sorted by key (byte order)

    // Tries to write every unsaved change now; true when none is left.
    bool Flush();
    Trouble SaveTrouble() const;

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
    // Under mutex_: the change to `key` (already in the cache) reaches the
    // file now or joins the unsaved ones; true if it reached the file.
    bool Save(std::string_view key, const std::function<bool()>& write);
    bool FlushLocked();
    void Failed(const std::string& reason);
    std::shared_ptr<const Observer> CurrentObserver() const;

    mutable std::mutex mutex_;  // guards db_ (one connection, one user at a time)
    std::unique_ptr<SqliteConnection> db_;
    PrefCache cache_;  // guarded by mutex_, like db_; what the game sees
    // Guarded by mutex_: keys whose cached value (or absence) the file does
    // not hold yet, and whether the file still holds keys deleted since.
    std::set<std::string, std::less<>> unsaved_;
    bool unsavedClear_ = false;
    int sinceRetry_ = 0;
    bool failing_ = false;  // the last attempt failed
    Trouble trouble_;
    std::unique_ptr<WalCheckpointer> checkpointer_;
    std::filesystem::path file_;
    mutable std::mutex observerMutex_;
    std::shared_ptr<const Observer> observer_;
};

}  // namespace sf
