#pragma once
// The platform log: info and error lines on stderr, one line per call.
// Messages are written verbatim (game code relies on exact texts); a sink
// can be installed to capture lines, e.g. by tests or the headless report.
#include <functional>
#include <string>
#include <string_view>

namespace sf {

enum class LogLevel { Info, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Error(std::string_view message);

    // Lines below this level are dropped (the default lets everything through).
    static void SetMinLevel(LogLevel level);
    // Replaces stderr output; pass an empty function to restore it.
    static void SetSink(Sink sink);
};

}  // namespace sf
