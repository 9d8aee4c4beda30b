/*
 * Lets one process at a time use a data folder by holding an exclusive flock on game.lock. One
 * non-blocking try decides; the winner gets an object that owns the descriptor, and closing it in
 * the destructor gives the lock up. The file itself stays behind, so its presence does not mean
 * the folder is in use.
 */
#include "platform/store/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace sf {
namespace {

// The holder writes its process id into the file, for the refusal's message.
std::string HolderOf(int fd) {
    char buf[32] = {};
    const ssize_t n = pread(fd, buf, sizeof buf - 1, 0);
    std::string pid(buf, n > 0 ? static_cast<size_t>(n) : 0);
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    return pid;
}

}  // namespace

std::unique_ptr<DataDirLock> DataDirLock::Acquire(const std::filesystem::path& dataDir,
                                                  std::string* error) {
    const std::filesystem::path file = dataDir / "game.lock";
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = "cannot make " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Kept at once, since the pread and close below may overwrite errno.
        const int why = errno;
        const std::string holder = why == EWOULDBLOCK ? HolderOf(fd) : "";
        ::close(fd);
        if (error) {
            *error = why == EWOULDBLOCK
                         ? "data folder '" + dataDir.string() + "' is in use by another game" +
                               (holder.empty() ? "" : " (process " + holder + ")") +
                               "; close it or give another --data-dir"
                         : "cannot lock " + file.string() + ": " + std::strerror(why);
        }
        return nullptr;
    }
    // Written only once the lock is held, so a refused process never wipes the id it reports. If
    // this fails, refusals merely lack the number.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
    return std::unique_ptr<DataDirLock>(new DataDirLock(fd));
}

DataDirLock::~DataDirLock() {
    ::close(fd_);
}

}  // namespace sf
