#pragma once
// Moves the write-ahead log back into the database file from a background
// thread with its own connection, so the writing thread never pays for a
// checkpoint's copying and syncing. Checkpoints are PASSIVE: they never
// block readers or writers and leave frames still in use for a later pass.
//
// The log only starts over when a write begins after a pass that caught up
// completely. A writer that never pauses for as long as a pass takes would
// grow it without end, so past a hard cap one short pass runs while holding
// the writers' lock: the single write that waits lets the log restart.
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace sf {

class SqliteConnection;

class WalCheckpointer {
public:
    struct Settings {
        std::uint32_t triggerPages = 1000;  // wake after this many new WAL pages
        std::uint32_t capPages = 0;         // catch up under writerLock past this; 0: never
        int busyTimeoutMs = 2000;
    };
    struct Counts {
        std::uint64_t triggered = 0;    // requests raised by the WAL growing
        std::uint64_t completed = 0;    // passes finished (any cause)
        std::uint64_t heldWriters = 0;  // passes that made writers wait (cap reached)
    };

    // `writerLock` is the lock every write on the writer connection holds.
    // Null (and `error` filled) if the checkpoint connection cannot be opened.
    static std::unique_ptr<WalCheckpointer> Start(const std::filesystem::path& dbFile,
                                                  const Settings& settings, std::mutex& writerLock,
                                                  std::string* error);
    // Stops the thread after one last pass and joins it.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Called by the writer after each commit (holding writerLock) with the
    // WAL's size in pages. Usually just a comparison; sometimes a wake-up.
    void OnCommit(int walPages);
    // Runs a pass now and waits for it to finish.
    void RunNow();
    Counts Stats() const;

private:
    WalCheckpointer(std::unique_ptr<SqliteConnection> db, const Settings& settings,
                    std::mutex& writerLock);
    void Request(bool catchUp);
    void Loop();
    // One PASSIVE pass; true if it backfilled the whole log.
    bool Checkpoint();

    std::unique_ptr<SqliteConnection> db_;
    const Settings settings_;
    std::mutex& writerLock_;
    std::uint32_t nextTriggerPages_;  // writer thread only

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    bool stopping_ = false;
    bool catchUp_ = false;         // the cap was passed: finish under writerLock
    std::uint64_t requested_ = 0;  // ticket of the newest request
    std::uint64_t served_ = 0;     // every request up to this ticket is done
    Counts counts_;
    bool lastFailed_ = false;  // only the first of a run of failures is logged
    std::thread thread_;
};

}  // namespace sf
