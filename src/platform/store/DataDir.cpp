#include "platform/store/DataDir.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace sf {
namespace {

std::optional<std::string> NonEmpty(const EnvLookup& env, const char* name) {
    auto value = env(name);
    if (value && value->empty()) return std::nullopt;
    return value;
}

std::optional<std::string> ProcessEnv(const char* name) {
    if (const char* value = std::getenv(name)) return std::string(value);
    // Without HOME the account database still knows the home folder.
    if (std::strcmp(name, "HOME") == 0) {
        if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) {
            return std::string(user->pw_dir);
        }
    }
    return std::nullopt;
}

constexpr const char* kProbePrefix = ".write-probe-";

// Named probes of a run that was killed between making and removing one.
void RemoveLeftProbes(const std::filesystem::path& dir) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().starts_with(kProbePrefix))
            std::filesystem::remove(it->path(), ec);
}

void Fail(std::string* error, const std::filesystem::path& dir, const std::string& why) {
    if (error) *error = "data folder '" + dir.string() + "' " + why;
}

}  // namespace

std::filesystem::path ResolveDataDir(std::optional<std::string> cliDataDir) {
    return ResolveDataDir(std::move(cliDataDir), ProcessEnv);
}

std::filesystem::path ResolveDataDir(std::optional<std::string> cliDataDir, const EnvLookup& env) {
    if (cliDataDir && !cliDataDir->empty()) return *cliDataDir;
    if (auto dir = NonEmpty(env, "SHOPFLOOR_DATA_DIR")) return *dir;
    if (auto xdg = NonEmpty(env, "XDG_DATA_HOME"); xdg && xdg->front() == '/') {
        return std::filesystem::path(*xdg) / "shopfloor";
    }
    if (auto home = NonEmpty(env, "HOME")) {
        return std::filesystem::path(*home) / ".local" / "share" / "shopfloor";
    }
    return {};
}

bool PrepareDataDir(const std::filesystem::path& dir, std::string* error) {
    if (dir.empty()) {
        if (error) *error = "no data folder: set --data-dir or SHOPFLOOR_DATA_DIR";
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        Fail(error, dir, "cannot be created: " + ec.message());
        return false;
    }
    if (!std::filesystem::is_directory(dir, ec)) {
        Fail(error, dir, "is not a folder");
        return false;
    }
    // Permission bits alone don't answer this (root ignores them, read-only
    // mounts don't show in them), so try what the store will do.
    // An unnamed file leaves nothing behind even when the process dies here.
    RemoveLeftProbes(dir);
    int fd = ::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        Fail(error, dir, std::string("is not writable: ") + std::strerror(errno));
        return false;
    }
    // File systems without unnamed files: a named probe, removed at once.
    std::string probe = (dir / (std::string(kProbePrefix) + "XXXXXX")).string();
    fd = ::mkstemp(probe.data());
    if (fd < 0) {
        Fail(error, dir, std::string("is not writable: ") + std::strerror(errno));
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

}  // namespace sf
