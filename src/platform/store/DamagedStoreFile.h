#pragma once
// A store file that cannot be used is kept for inspection, never overwritten:
// it is renamed aside together with its -wal and -shm companions.
#include <filesystem>
#include <optional>
#include <string>

namespace sf {

// Renames `dbFile` to "<dbFile>.damaged-<UTC timestamp>" (with a counter if
// that name is taken) and its "-wal"/"-shm" files to the same name plus
// "-wal"/"-shm", so the set still opens together. Returns the new name of
// the database file, or nullopt with `error` filled.
std::optional<std::filesystem::path> MoveDamagedStoreAside(const std::filesystem::path& dbFile,
                                                           std::string* error);

}  // namespace sf
