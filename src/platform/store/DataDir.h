#pragma once
// Where the game keeps its files, and making sure that folder is usable.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace sf {

// Reads one environment variable; nullopt when unset.
using EnvLookup = std::function<std::optional<std::string>(const char* name)>;

// The data folder, first match wins: the --data-dir value, $SHOPFLOOR_DATA_DIR,
// $XDG_DATA_HOME/shopfloor, ~/.local/share/shopfloor. Empty values count as
// unset, and so does a relative XDG_DATA_HOME (the XDG rules say to ignore
// it). Empty result: nowhere to put the files (no HOME either).
// Pure: creates nothing.
std::filesystem::path ResolveDataDir(std::optional<std::string> cliDataDir);
std::filesystem::path ResolveDataDir(std::optional<std::string> cliDataDir, const EnvLookup& env);

// Creates `dir` if missing and checks that files can be created in it.
// On failure `error` says which folder and why.
bool PrepareDataDir(const std::filesystem::path& dir, std::string* error);

}  // namespace sf
