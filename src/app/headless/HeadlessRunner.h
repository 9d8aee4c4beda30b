#pragma once
// `shopfloor run --headless`: the real game without a window, at a fixed
// 1/60 s frame, as fast as the machine allows (or paced to the wall clock
// with --realtime).
//
// Each frame: the driver (script player or bot) feeds its input, the frame
// runs, the statistics look at the scene. A run lasts --seconds of
// simulated (unscaled) time, 60 by default; with a script it lasts until
// the script's last command is done, and --seconds, if given, is a limit
// the script must finish within. Every committed store write reaches the
// statistics and the --trace-prefs file, from the first one the session
// makes. At the end a summary line goes to stderr and the report (if
// asked) is written, also after a failure.
#include <optional>
#include <string>
#include <vector>

#include "app/GameSession.h"

namespace sf::app {

struct HeadlessOptions {
    SessionOptions session;
    std::optional<double> seconds;  // simulated
    bool realtime = false;
    bool bot = false;
    std::vector<std::string> botSkip;  // goals the bot leaves out (BotOptions::skip)
    bool verbose = false;
    std::string reportFile;
    std::string scriptFile;
    std::string tracePrefsFile;
    std::vector<std::string> watch;
    std::string title = "run";  // shown in the progress line

    static constexpr double kDefaultSeconds = 60;
};

// Returns the process exit code (0 success, 1 runtime failure, 2 bad
// input); messages go to stderr, one line each.
int RunHeadless(const HeadlessOptions& options);

}  // namespace sf::app
