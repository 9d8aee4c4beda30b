#pragma once
// One game per data folder: two games writing one store would each
// overwrite the other's progress, the last writer winning key by key.
// The lock is an advisory lock on <dataDir>/game.lock, held while this
// object lives and let go by the system if the process dies.
#include <filesystem>
#include <memory>
#include <string>

namespace sf {

class DataDirLock {
  public:
    // Null with `error` filled when another process holds the folder (the
    // message names it) or the lock file cannot be made.
    static std::unique_ptr<DataDirLock> Acquire(const std::filesystem::path& dataDir,
                                                std::string* error);
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

  private:
    explicit DataDirLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace sf
