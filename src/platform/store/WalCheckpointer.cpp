#include "platform/store/WalCheckpointer.h"

#include <sqlite3.h>

#include "platform/log/Log.h"
#include "platform/store/SqliteConnection.h"

namespace sf {

std::unique_ptr<WalCheckpointer> WalCheckpointer::Start(const std::filesystem::path& dbFile,
                                                        const Settings& settings,
                                                        std::mutex& writerLock,
                                                        std::string* error) {
    SqliteFailure failure;
    auto db = SqliteConnection::Open(dbFile.string(), false, settings.busyTimeoutMs, &failure);
    // synchronous is per connection and the distribution's default is FULL;
    // this connection's syncs are the ones that make the database file durable.
    if (db && !(db->Exec("PRAGMA synchronous=NORMAL", &failure) &&
                db->Exec("PRAGMA wal_autocheckpoint=0", &failure))) {
        db.reset();
    }
    if (!db) {
        if (error) {
            *error = "cannot open a checkpoint connection to '" + dbFile.string() +
                     "': " + failure.message;
        }
        return nullptr;
    }
    return std::unique_ptr<WalCheckpointer>(
        new WalCheckpointer(std::move(db), settings, writerLock));
}

WalCheckpointer::WalCheckpointer(std::unique_ptr<SqliteConnection> db, const Settings& settings,
                                 std::mutex& writerLock)
    : db_(std::move(db)),
      settings_(settings),
      writerLock_(writerLock),
      nextTriggerPages_(settings.triggerPages),
      thread_([this] { Loop(); }) {}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void WalCheckpointer::OnCommit(int walPages) {
    const auto pages = static_cast<std::uint32_t>(walPages > 0 ? walPages : 0);
    if (pages < settings_.triggerPages) {
        nextTriggerPages_ = settings_.triggerPages;  // the log restarted
        return;
    }
    if (pages < nextTriggerPages_) return;
    // Once per triggerPages of growth, not on every commit while a log that
    // cannot restart stays above the threshold.
    nextTriggerPages_ = pages + settings_.triggerPages;
    Request(settings_.capPages != 0 && pages >= settings_.capPages);
}

void WalCheckpointer::Request(bool catchUp) {
    {
        std::lock_guard lock(mutex_);
        catchUp_ = catchUp_ || catchUp;
        // One outstanding request is enough: the pass that serves it sees
        // every frame committed so far.
        if (requested_ != served_) return;
        ++requested_;
        ++counts_.triggered;
    }
    wake_.notify_one();
}

void WalCheckpointer::RunNow() {
    std::unique_lock lock(mutex_);
    const std::uint64_t ticket = ++requested_;
    wake_.notify_one();
    finished_.wait(lock, [&] { return served_ >= ticket; });
}

WalCheckpointer::Counts WalCheckpointer::Stats() const {
    std::lock_guard lock(mutex_);
    return counts_;
}

void WalCheckpointer::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || requested_ != served_; });
        const bool stop = stopping_;
        const bool catchUp = catchUp_;
        const std::uint64_t ticket = requested_;
        catchUp_ = false;
        lock.unlock();
        // The bulk of the copying happens with writers running; only the
        // tail they added meanwhile is copied while they wait.
        bool heldWriters = false;
        if (!Checkpoint() && catchUp) {
            std::lock_guard writers(writerLock_);
            Checkpoint();
            heldWriters = true;
        }
        lock.lock();
        served_ = ticket;
        ++counts_.completed;
        if (heldWriters) ++counts_.heldWriters;
        finished_.notify_all();
        if (stop) return;
    }
}

bool WalCheckpointer::Checkpoint() {
    int walFrames = 0;
    int backfilled = 0;
    const int rc = sqlite3_wal_checkpoint_v2(db_->Handle(), "main", SQLITE_CHECKPOINT_PASSIVE,
                                             &walFrames, &backfilled);
    // BUSY means another connection is checkpointing right now: its pass
    // does our work, and later commits ask again if anything is left.
    const bool failed = rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY;
    if (failed && !lastFailed_) {
        Log::Error("prefs: background checkpoint failed: " + db_->LastFailure().message);
    }
    lastFailed_ = failed;
    return rc == SQLITE_OK && backfilled >= walFrames;
}

}  // namespace sf
