/*
 * Renames a database and its companion files to a shared, unused name. The name is settled first
 * by checking the whole set, then the database moves, then whichever companions exist. The first
 * rename that fails ends the work with a message.
 */
#include "platform/store/DamagedStoreFile.h"

#include <ctime>
#include <system_error>

namespace sf {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCompanions[] = {"-wal", "-shm"};

std::string UtcTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

bool Taken(const fs::path& file) {
    std::error_code ec;
    // symlink_status does not follow links, so even a dangling symlink counts as occupying the
    // name.
    if (fs::exists(fs::symlink_status(file, ec))) return true;
    for (const char* suffix : kCompanions) {
        if (fs::exists(fs::symlink_status(file.string() + suffix, ec))) return true;
    }
    return false;
}

// A name no earlier damaged copy (or its companions) uses.
fs::path FreeAsideName(const fs::path& dbFile) {
    const std::string base = dbFile.string() + ".damaged-" + UtcTimestamp();
    fs::path candidate = base;
    // Timestamps have one-second resolution, so a second copy within the same second gets "-2"
    // appended, the next "-3". A free name matters because a POSIX rename silently replaces an
    // existing target.
    for (int n = 2; Taken(candidate); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

}  // namespace

std::optional<fs::path> MoveDamagedStoreAside(const fs::path& dbFile, std::string* error) {
    const fs::path aside = FreeAsideName(dbFile);
    std::error_code ec;
    fs::rename(dbFile, aside, ec);
    if (ec) {
        if (error) *error = "cannot move '" + dbFile.string() + "' aside: " + ec.message();
        return std::nullopt;
    }
    // Companions go too: a -wal left behind would be replayed into the fresh
    // store. Missing ones are normal.
    for (const char* suffix : kCompanions) {
        const fs::path from = dbFile.string() + suffix;
        if (!fs::exists(fs::symlink_status(from, ec))) continue;
        fs::rename(from, aside.string() + suffix, ec);
        if (ec) {
            if (error) *error = "cannot move '" + from.string() + "' aside: " + ec.message();
            return std::nullopt;
        }
    }
    return aside;
}

}  // namespace sf
