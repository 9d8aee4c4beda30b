/*
 * Keeps the game's preferences: getters answer from the cache, while setters change the cache
 * first and then try the file. A change the file refuses leaves its key in unsaved_ (or sets
 * unsavedClear_ for a full wipe), and later changes queue behind it until FlushLocked writes them
 * all in one transaction. mutex_ guards the cache, the connection and this backlog; observers are
 * called after it is released. Commits on a store with a file also reach a checkpointer through
 * SQLite's WAL hook, so the checkpointer has to start after the connection and stop before it
 * closes.
 */
#include "platform/store/PrefStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <optional>
#include <variant>

#include "platform/log/Log.h"
#include "platform/store/DamagedStoreFile.h"
#include "platform/store/DataDir.h"
#include "platform/store/PrefFile.h"
#include "platform/store/SqliteConnection.h"
#include "platform/store/WalCheckpointer.h"

namespace sf {
namespace {

using Type = PrefStore::Entry::Type;
using Status = PrefFileOpen::Status;

std::string FloatText(float value) {
    char text[32];
    // Without a precision, to_chars gives the shortest text that reads back as the same float:
    // 0.1f becomes "0.1", not "0.100000001". The longest such text is well under 32 characters, so
    // the error result needs no check.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// SQLite's default page, the unit of the log's settings.
constexpr std::uint64_t kPageBytes = 4096;

// Opens <dir>/prefs.db; a damaged file is moved aside once and replaced.
std::unique_ptr<SqliteConnection> OpenOrReplace(const std::filesystem::path& file,
                                                int busyTimeoutMs,
                                                const std::vector<std::string>& migrations,
                                                std::string* error) {
    PrefFileOpen opened = OpenPrefFile(file.string(), busyTimeoutMs, migrations);
    // The failed open has already closed its connection, so the file can be moved. There is no
    // loop: if the fresh file is reported damaged too, the check further down turns that into an
    // error.
    if (opened.status == Status::Damaged) {
        std::string moveError;
        const auto aside = MoveDamagedStoreAside(file, &moveError);
        if (!aside) {
            if (error) {
                *error = "store file '" + file.string() + "' is damaged (" + opened.reason +
                         ") and could not be kept: " + moveError;
            }
            return nullptr;
        }
        Log::Error("prefs: store file '" + file.string() + "' is damaged (" + opened.reason +
                   "); moved it to '" + aside->string() + "' and started a fresh store");
        opened = OpenPrefFile(file.string(), busyTimeoutMs, migrations);
    }
    if (opened.status != Status::Ok) {
        if (error) *error = "cannot open store file '" + file.string() + "': " + opened.reason;
        return nullptr;
    }
    return std::move(opened.db);
}

// One committed upsert (its own transaction); false on failure.
bool Upsert(SqliteConnection& db, std::string_view key, PrefType type,
            std::variant<std::int64_t, std::string_view> value) {
    auto set = db.Statement(pref_sql::kSet);
    if (!set) return false;
    set.Bind(1, key).Bind(2, static_cast<std::int64_t>(type));
    // Picks the Bind overload by the held type, so numbers are stored as INTEGER and text as TEXT,
    // the storage classes PrefCache::Find insists on. Called from FlushLocked, the upsert joins
    // the open transaction instead of committing by itself.
    std::visit([&](auto stored) { set.Bind(3, stored); }, value);
    return set.Step() == SQLITE_DONE;
}

bool Remove(SqliteConnection& db, std::string_view key) {
    auto del = db.Statement(pref_sql::kDelete);
    // Deleting a key the file does not have also ends in SQLITE_DONE, so a removal can be repeated
    // without counting as a failure.
    return del && del.Bind(1, key).Step() == SQLITE_DONE;
}

// Writes the cached row (or its absence) of `key` into the file.
bool WriteRow(SqliteConnection& db, std::string_view key, const PrefCache::Row* row) {
    if (!row) return Remove(db, key);
    const auto type = static_cast<PrefType>(row->type);
    if (row->storage == SQLITE_TEXT) return Upsert(db, key, type, std::string_view(row->text));
    return Upsert(db, key, type, row->number);
}

std::optional<PrefStore::Entry> ToEntry(const std::string& key, const PrefCache::Row& row) {
    // A listing is more lenient than the getters: an Int row that holds text is shown with that
    // text, though GetInt would return its default. Float rows are decoded from their bits, so
    // 1065353216 (0x3F800000) is shown as "1".
    const bool text = row.storage == SQLITE_TEXT;
    switch (static_cast<PrefType>(row.type)) {
        case PrefType::Int:
            return PrefStore::Entry{key, Type::Int, text ? row.text : std::to_string(row.number)};
        case PrefType::Float:
            return PrefStore::Entry{
                key, Type::Float,
                FloatText(std::bit_cast<float>(static_cast<std::uint32_t>(row.number)))};
        case PrefType::String:
            return PrefStore::Entry{key, Type::String, text ? row.text : std::to_string(row.number)};
    }
    return std::nullopt;  // a type this build does not know
}

int OnWalCommit(void* checkpointer, sqlite3*, const char*, int walPages) {
    // SQLite calls this inside the committing statement, and the store commits with mutex_ held,
    // so nothing reached from here may lock mutex_. Any result but SQLITE_OK would make a change
    // that is already committed look failed.
    static_cast<WalCheckpointer*>(checkpointer)->OnCommit(walPages);
    return SQLITE_OK;
}

}  // namespace

std::unique_ptr<PrefStore> PrefStore::Open(const std::filesystem::path& dataDir,
                                           std::string* error) {
    return Open(dataDir, error, Options{});
}

std::unique_ptr<PrefStore> PrefStore::Open(const std::filesystem::path& dataDir, std::string* error,
                                           const Options& options) {
    if (!PrepareDataDir(dataDir, error)) return nullptr;
    const auto file = dataDir / "prefs.db";
    auto db = OpenOrReplace(file, options.busyTimeoutMs, options.migrations, error);
    if (!db) return nullptr;
    std::unique_ptr<PrefStore> store(new PrefStore(std::move(db), file));
    // Opening may wait for a lock; a change in play may not wait long.
    sqlite3_busy_timeout(store->db_->Handle(), options.writeWaitMs);
    // Getters look only at the cache, so a failed load has to fail the whole opening; otherwise
    // missing rows would read as defaults.
    if (!store->cache_.Load(*store->db_)) {
        if (error) {
            *error = "cannot read store file '" + file.string() +
                     "': " + store->db_->LastFailure().message;
        }
        return nullptr;
    }
    // The log is reused, never shrunk, after a checkpoint: without a limit
    // it keeps the largest size it ever reached.
    const std::uint32_t walPages = std::max(options.maxWalPages, options.checkpointWalPages);
    // UINT32_MAX in either setting means no limit. The product is taken in 64 bits because 1048576
    // pages of 4096 bytes are already 2^32, which would wrap to 0 in 32.
    if (walPages != UINT32_MAX) {
        const std::string limit = "PRAGMA journal_size_limit=" +
                                  std::to_string(static_cast<std::uint64_t>(walPages) * kPageBytes);
        if (!store->db_->Exec(limit.c_str())) {
            if (error) *error = "cannot limit the log of '" + file.string() + "'";
            return nullptr;
        }
    }
    const WalCheckpointer::Settings settings{options.checkpointWalPages, options.maxWalPages,
                                             options.busyTimeoutMs};
    store->checkpointer_ = WalCheckpointer::Start(file, settings, store->mutex_, error);
    if (!store->checkpointer_) return nullptr;
    sqlite3_wal_hook(store->db_->Handle(), OnWalCommit, store->checkpointer_.get());
    return store;
}

std::unique_ptr<PrefStore> PrefStore::OpenInMemory() {
    PrefFileOpen opened = OpenPrefFile(":memory:", 0);
    if (opened.status != Status::Ok) {
        // Only memory exhaustion gets here; nothing sensible is left to do.
        Log::Error("prefs: cannot create an in-memory store: " + opened.reason);
        std::abort();
    }
    // No cache load is needed, as a new in-memory database has no rows. checkpointer_ stays null,
    // which the destructor, CheckpointNow and Checkpoints all test for.
    return std::unique_ptr<PrefStore>(new PrefStore(std::move(opened.db), {}));
}

PrefStore::PrefStore(std::unique_ptr<SqliteConnection> db, std::filesystem::path file)
    : db_(std::move(db)), file_(std::move(file)) {}

PrefStore::~PrefStore() {
    Flush();  // a last try for changes the file refused so far
    if (checkpointer_) {
        // The hook holds a raw pointer to the checkpointer, so it is taken off before the
        // checkpointer goes. The flush comes earlier still, so that its commit is reported like
        // any other.
        sqlite3_wal_hook(db_->Handle(), nullptr, nullptr);
        checkpointer_.reset();  // joins after a last checkpoint
    }
}

int PrefStore::GetInt(std::string_view key, int def) const {
    std::lock_guard lock(mutex_);
    const auto stored = cache_.Number(key, PrefType::Int);
    // The column holds 64 bits, so a stored 2147483648 does not fit an int and gives the default
    // rather than a wrapped number.
    if (!stored || *stored < std::numeric_limits<int>::min() ||
        *stored > std::numeric_limits<int>::max()) {
        return def;
    }
    return static_cast<int>(*stored);
}

float PrefStore::GetFloat(std::string_view key, float def) const {
    std::lock_guard lock(mutex_);
    const auto stored = cache_.Number(key, PrefType::Float);
    // Valid patterns are unsigned 32-bit values: -1.0f is kept as 3212836864, not as a negative
    // number. Anything outside that range would lose its high bits in the cast and come out as
    // some unrelated float.
    if (!stored || *stored < 0 || *stored > 0xffffffffLL) return def;
    return std::bit_cast<float>(static_cast<std::uint32_t>(*stored));
}

std::string PrefStore::GetString(std::string_view key, std::string_view def) const {
    std::lock_guard lock(mutex_);
    const std::string* stored = cache_.Text(key);
    // Copied while the lock is held, since the pointer leads into the cache and another thread's
    // change could invalidate it.
    return stored ? *stored : std::string(def);
}

void PrefStore::SetInt(std::string_view key, int value) {
    bool saved = false;
    {
        std::lock_guard lock(mutex_);
        // The cache goes first because a flush started by Save takes each value from it. It also
        // lets the game read its new value when the file refuses the write.
        cache_.PutNumber(key, PrefType::Int, value);
        saved = Save(key, [&] { return Upsert(*db_, key, PrefType::Int, std::int64_t{value}); });
    }
    // Sent without mutex_, so an observer may call back into the store. It is told of refused
    // changes too, with saved false.
    Notify({std::string(key), Type::Int, std::to_string(value), saved});
}

void PrefStore::SetFloat(std::string_view key, float value) {
    // The bit pattern, not a REAL: SQLite folds -0.0 into 0 and NaN into NULL.
    const auto bits = std::bit_cast<std::uint32_t>(value);
    bool saved = false;
    {
        std::lock_guard lock(mutex_);
        cache_.PutNumber(key, PrefType::Float, bits);
        saved = Save(key, [&] { return Upsert(*db_, key, PrefType::Float, std::int64_t{bits}); });
    }
    Notify({std::string(key), Type::Float, FloatText(value), saved});
}

void PrefStore::SetString(std::string_view key, std::string_view value) {
    bool saved = false;
    {
        std::lock_guard lock(mutex_);
        cache_.PutText(key, value);
        saved = Save(key, [&] { return Upsert(*db_, key, PrefType::String, value); });
    }
    Notify({std::string(key), Type::String, std::string(value), saved});
}

bool PrefStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    // True for a row of the wrong or an unknown type as well, so a key can exist while each getter
    // still returns its default.
    return cache_.Has(key);
}

void PrefStore::DeleteKey(std::string_view key) {
    bool saved = false;
    {
        std::lock_guard lock(mutex_);
        // An absent key ends here, with no write and no notification.
        if (!cache_.Has(key)) return;
        cache_.Erase(key);
        saved = Save(key, [&] { return Remove(*db_, key); });
    }
    Notify({std::string(key), Type::Deleted, {}, saved});
}

void PrefStore::DeleteAll() {
    std::vector<std::string> removed;
    bool saved = false;
    {
        std::lock_guard lock(mutex_);
        cache_.ForEach([&](const std::string& key, const PrefCache::Row&) { removed.push_back(key); });
        std::sort(removed.begin(), removed.end());
        // Worked out before unsavedClear_ is set below, which would make the answer true every
        // time.
        const bool behind = !unsaved_.empty() || unsavedClear_;
        cache_.Clear();
        // Older waiting keys can be dropped: their rows have left the cache, and the pending clear
        // covers them in the file.
        unsaved_.clear();
        unsavedClear_ = true;
        // A store that was up to date tries at once; one already behind counts this as one more
        // waiting change.
        saved = (!behind || ++sinceRetry_ >= kRetryEvery) && FlushLocked();
    }
    for (const auto& key : removed) Notify({key, Type::Deleted, {}, saved});
}

std::vector<PrefStore::Entry> PrefStore::List() const {
    std::lock_guard lock(mutex_);
    std::vector<Entry> entries;
    cache_.ForEach([&](const std::string& key, const PrefCache::Row& row) {
        if (auto entry = ToEntry(key, row)) entries.push_back(std::move(*entry));
    });
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.key < b.key; });
    return entries;
}

bool PrefStore::Save(std::string_view key, const std::function<bool()>& write) {
    // Writing directly here could lose the change: with a clear pending, the later DELETE would
    // remove the row, and its key would not be in unsaved_ to be written again.
    if (!unsaved_.empty() || unsavedClear_) {
        // Behind already: this change waits with the others, and only
        // every so often do they all try the file together.
        unsaved_.emplace(key);
        return ++sinceRetry_ >= kRetryEvery && FlushLocked();
    }
    if (write()) return true;
    // Only the key is remembered. Its value is looked up at flush time, so ten changes to one key
    // cost one write of the latest.
    unsaved_.emplace(key);
    Failed(db_->LastFailure().message);
    return false;
}

bool PrefStore::FlushLocked() {
    // Reset on failed tries too, so a file that keeps refusing is tried again only after another
    // kRetryEvery changes.
    sinceRetry_ = 0;
    if (unsaved_.empty() && !unsavedClear_) return true;
    bool ok = db_->Exec(pref_sql::kBegin);
    // The clear runs before the keys, since those still in unsaved_ were changed after it.
    // DeleteAll followed by SetInt("a", 1) thus leaves exactly the row "a".
    if (ok && unsavedClear_) {
        auto del = db_->Statement(pref_sql::kDeleteAll);
        ok = del && del.Step() == SQLITE_DONE;
    }
    // Raw gives null for a key erased since, which WriteRow turns into a delete.
    for (auto key = unsaved_.begin(); ok && key != unsaved_.end(); ++key)
        ok = WriteRow(*db_, *key, cache_.Raw(*key));
    ok = ok && db_->Exec(pref_sql::kCommit);
    if (!ok) {
        // Read before the rollback, which may replace the connection's last error. The backlog is
        // left whole, so the next try starts over from the same state.
        const std::string reason = db_->LastFailure().message;
        db_->Exec(pref_sql::kRollback);
        Failed(reason);
        return false;
    }
    Log::Info("prefs: saving works again; the " + std::to_string(unsaved_.size() + unsavedClear_) +
              " changes made meanwhile are saved");
    unsaved_.clear();
    unsavedClear_ = false;
    failing_ = false;
    return true;
}

// Said once for each spell of failures, not for every change in it.
void PrefStore::Failed(const std::string& reason) {
    // Counts failed tries at the file, not changes: those that merely wait in unsaved_ do not come
    // through here.
    ++trouble_.failedSaves;
    if (trouble_.firstReason.empty()) trouble_.firstReason = reason;
    if (failing_) return;
    failing_ = true;
    Log::Error("prefs: cannot save to '" + file_.string() + "': " + reason +
               "; the game goes on and saves its changes once the file takes them");
}

bool PrefStore::Flush() {
    std::lock_guard lock(mutex_);
    // Tries at once, whatever sinceRetry_ says. Code that already holds mutex_ calls FlushLocked
    // itself.
    return FlushLocked();
}

PrefStore::Trouble PrefStore::SaveTrouble() const {
    std::lock_guard lock(mutex_);
    Trouble t = trouble_;
    // Counts distinct keys, plus one for a pending clear: three waiting keys and a clear give 4.
    t.unsaved = unsaved_.size() + (unsavedClear_ ? 1 : 0);
    return t;
}

void PrefStore::SetWriteObserver(std::function<void(const Entry&)> observer) {
    std::lock_guard lock(observerMutex_);
    // An empty function is stored as null, so Notify has one test to make.
    observer_ = observer ? std::make_shared<const Observer>(std::move(observer)) : nullptr;
}

std::shared_ptr<const PrefStore::Observer> PrefStore::CurrentObserver() const {
    std::lock_guard lock(observerMutex_);
    return observer_;
}

void PrefStore::Notify(const Entry& entry) const {
    // The local shared_ptr keeps the observer alive through the call even if another thread
    // replaces it meanwhile, so a replaced observer may still finish a call after SetWriteObserver
    // returns.
    if (auto observer = CurrentObserver()) (*observer)(entry);
}

void PrefStore::CheckpointNow() {
    // Never under mutex_: a pass may need it to hold writers back.
    if (checkpointer_) checkpointer_->RunNow();
}

PrefStore::CheckpointCounts PrefStore::Checkpoints() const {
    // An in-memory store has no log to checkpoint and reports default counts.
    if (!checkpointer_) return {};
    const auto counts = checkpointer_->Stats();
    return {counts.triggered, counts.completed, counts.heldWriters};
}

}  // namespace sf
