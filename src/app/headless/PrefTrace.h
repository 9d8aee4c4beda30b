#pragma once
// `--trace-prefs FILE`: one line per committed store write,
//   key <TAB> type <TAB> value <LF>
// with type int, float, string or deleted (value empty), flushed at once,
// so a process killed at any moment leaves a trace that matches its store
// up to at most the one write committed but not yet traced. Tabs, line
// feeds, carriage returns and backslashes inside keys and values are
// written as \t, \n, \r and \\, so every write stays one line.
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/store/PrefStore.h"

namespace sf::app {

class PrefTrace {
public:
    // Truncates or creates the file; false with `error` filled on failure.
    bool Open(const std::filesystem::path& file, std::string* error);
    ~PrefTrace();

    // From the store's write observer (any thread).
    void OnWrite(const PrefStore::Entry& entry);
    // Whether every line so far was written in full.
    bool ok() const;

    static std::string Escape(std::string_view text);
    static std::string_view TypeName(PrefStore::Entry::Type type);
    // The line written for `entry`, without its line feed.
    static std::string Line(const PrefStore::Entry& entry);

private:
    mutable std::mutex mutex_;
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};

}  // namespace sf::app
