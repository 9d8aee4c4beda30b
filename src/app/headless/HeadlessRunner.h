#pragma once
// `shopfloor run --headless`: the real game without a window, at a fixed
// 1/60 s frame, as fast as the machine allows (or paced to the wall clock).
#include <optional>
#include <string>
#include <vector>

#include "app/GameSession.h"

namespace sf::app {

struct HeadlessOptions {
    SessionOptions session;
    double seconds = 60;  // simulated
    bool realtime = false;
    bool bot = false;
    bool verbose = false;
    std::string reportFile;
    std::string scriptFile;
    std::string tracePrefsFile;
    std::vector<std::string> watch;
    std::string title = "run";  // shown in the progress line
};

// Returns the process exit code; messages go to stderr.
int RunHeadless(const HeadlessOptions& options);

}  // namespace sf::app
