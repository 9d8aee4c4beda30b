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
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

std::optional<PrefStore::Entry> ToEntry(const SqliteConnection::Use& row) {
    PrefStore::Entry entry{row.ColumnText(0), Type::Int, {}};
    switch (static_cast<PrefType>(row.ColumnInt(1))) {
        case PrefType::Int:
            entry.value = std::to_string(row.ColumnInt(2));
            return entry;
        case PrefType::Float:
            entry.type = Type::Float;
            entry.value =
                FloatText(std::bit_cast<float>(static_cast<std::uint32_t>(row.ColumnInt(2))));
            return entry;
        case PrefType::String:
            entry.type = Type::String;
            entry.value = row.ColumnText(2);
            return entry;
    }
    return std::nullopt;  // a type this build does not know
}

// SQLite's default page, the unit of the log's settings.
constexpr std::uint64_t kPageBytes = 4096;

// Opens <dir>/prefs.db; a damaged file is moved aside once and replaced.
std::unique_ptr<SqliteConnection> OpenOrReplace(const std::filesystem::path& file,
                                                int busyTimeoutMs, std::string* error) {
    PrefFileOpen opened = OpenPrefFile(file.string(), busyTimeoutMs);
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
        opened = OpenPrefFile(file.string(), busyTimeoutMs);
    }
    if (opened.status != Status::Ok) {
        if (error) *error = "cannot open store file '" + file.string() + "': " + opened.reason;
        return nullptr;
    }
    return std::move(opened.db);
}

// One committed upsert (its own transaction); false and logged on failure.
bool Upsert(SqliteConnection& db, std::string_view key, PrefType type,
            std::variant<std::int64_t, std::string_view> value) {
    auto set = db.Statement(pref_sql::kSet);
    if (set) {
        set.Bind(1, key).Bind(2, static_cast<std::int64_t>(type));
        std::visit([&](auto stored) { set.Bind(3, stored); }, value);
        if (set.Step() == SQLITE_DONE) return true;
    }
    Log::Error("prefs: cannot save '" + std::string(key) + "': " + db.LastFailure().message);
    return false;
}

int OnWalCommit(void* checkpointer, sqlite3*, const char*, int walPages) {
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
    auto db = OpenOrReplace(file, options.busyTimeoutMs, error);
    if (!db) return nullptr;
    std::unique_ptr<PrefStore> store(new PrefStore(std::move(db), file));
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
    return std::unique_ptr<PrefStore>(new PrefStore(std::move(opened.db), {}));
}

PrefStore::PrefStore(std::unique_ptr<SqliteConnection> db, std::filesystem::path file)
    : db_(std::move(db)), file_(std::move(file)) {}

PrefStore::~PrefStore() {
    if (checkpointer_) {
        sqlite3_wal_hook(db_->Handle(), nullptr, nullptr);
        checkpointer_.reset();  // joins after a last checkpoint
    }
}

int PrefStore::GetInt(std::string_view key, int def) const {
    std::lock_guard lock(mutex_);
    const auto stored = cache_.Number(key, PrefType::Int);
    if (!stored || *stored < std::numeric_limits<int>::min() ||
        *stored > std::numeric_limits<int>::max()) {
        return def;
    }
    return static_cast<int>(*stored);
}

float PrefStore::GetFloat(std::string_view key, float def) const {
    std::lock_guard lock(mutex_);
    const auto stored = cache_.Number(key, PrefType::Float);
    if (!stored || *stored < 0 || *stored > 0xffffffffLL) return def;
    return std::bit_cast<float>(static_cast<std::uint32_t>(*stored));
}

std::string PrefStore::GetString(std::string_view key, std::string_view def) const {
    std::lock_guard lock(mutex_);
    const std::string* stored = cache_.Text(key);
    return stored ? *stored : std::string(def);
}

void PrefStore::SetInt(std::string_view key, int value) {
    {
        std::lock_guard lock(mutex_);
        if (!Upsert(*db_, key, PrefType::Int, std::int64_t{value})) return;
        cache_.PutNumber(key, PrefType::Int, value);
    }
    if (auto observer = CurrentObserver()) {
        (*observer)({std::string(key), Type::Int, std::to_string(value)});
    }
}

void PrefStore::SetFloat(std::string_view key, float value) {
    // The bit pattern, not a REAL: SQLite folds -0.0 into 0 and NaN into NULL.
    const auto bits = std::bit_cast<std::uint32_t>(value);
    {
        std::lock_guard lock(mutex_);
        if (!Upsert(*db_, key, PrefType::Float, std::int64_t{bits})) return;
        cache_.PutNumber(key, PrefType::Float, bits);
    }
    if (auto observer = CurrentObserver()) {
        (*observer)({std::string(key), Type::Float, FloatText(value)});
    }
}

void PrefStore::SetString(std::string_view key, std::string_view value) {
    {
        std::lock_guard lock(mutex_);
        if (!Upsert(*db_, key, PrefType::String, value)) return;
        cache_.PutText(key, value);
    }
    if (auto observer = CurrentObserver()) {
        (*observer)({std::string(key), Type::String, std::string(value)});
    }
}

bool PrefStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return cache_.Has(key);
}

void PrefStore::DeleteKey(std::string_view key) {
    bool removed = false;
    {
        std::lock_guard lock(mutex_);
        auto del = db_->Statement(pref_sql::kDelete);
        if (del && del.Bind(1, key).Step() == SQLITE_DONE) {
            removed = sqlite3_changes(db_->Handle()) > 0;
            cache_.Erase(key);
        } else {
            Log::Error("prefs: cannot delete '" + std::string(key) +
                       "': " + db_->LastFailure().message);
        }
    }
    if (removed) Notify({std::string(key), Type::Deleted, {}});
}

void PrefStore::DeleteAll() {
    std::vector<std::string> removed;
    {
        std::lock_guard lock(mutex_);
        // The key list and the delete share one transaction, so the observer
        // hears of exactly the keys that went.
        bool ok = db_->Exec(pref_sql::kBegin);
        if (ok && CurrentObserver()) {
            auto keys = db_->Statement(pref_sql::kKeys);
            int rc = SQLITE_ERROR;
            while (keys && (rc = keys.Step()) == SQLITE_ROW) removed.push_back(keys.ColumnText(0));
            ok = rc == SQLITE_DONE;
        }
        if (ok) {
            auto del = db_->Statement(pref_sql::kDeleteAll);
            ok = del && del.Step() == SQLITE_DONE;
        }
        ok = ok && db_->Exec(pref_sql::kCommit);
        if (!ok) {
            Log::Error("prefs: cannot delete all keys: " + db_->LastFailure().message);
            db_->Exec(pref_sql::kRollback);
            return;
        }
        cache_.Clear();
    }
    for (const auto& key : removed) Notify({key, Type::Deleted, {}});
}

std::vector<PrefStore::Entry> PrefStore::List() const {
    std::lock_guard lock(mutex_);
    std::vector<Entry> entries;
    auto list = db_->Statement(pref_sql::kList);
    int rc = SQLITE_ERROR;
    while (list && (rc = list.Step()) == SQLITE_ROW) {
        if (auto entry = ToEntry(list)) entries.push_back(std::move(*entry));
    }
    if (rc != SQLITE_DONE) Log::Error("prefs: cannot list keys: " + db_->LastFailure().message);
    return entries;
}

void PrefStore::SetWriteObserver(std::function<void(const Entry&)> observer) {
    std::lock_guard lock(observerMutex_);
    observer_ = observer ? std::make_shared<const Observer>(std::move(observer)) : nullptr;
}

std::shared_ptr<const PrefStore::Observer> PrefStore::CurrentObserver() const {
    std::lock_guard lock(observerMutex_);
    return observer_;
}

void PrefStore::Notify(const Entry& entry) const {
    if (auto observer = CurrentObserver()) (*observer)(entry);
}

void PrefStore::CheckpointNow() {
    // Never under mutex_: a pass may need it to hold writers back.
    if (checkpointer_) checkpointer_->RunNow();
}

PrefStore::CheckpointCounts PrefStore::Checkpoints() const {
    if (!checkpointer_) return {};
    const auto counts = checkpointer_->Stats();
    return {counts.triggered, counts.completed, counts.heldWriters};
}

}  // namespace sf
