#include "app/desktop/DesktopApp.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/desktop/DesktopSession.h"
#include "platform/log/Log.h"

namespace sf {

int RunDesktop(Engine& engine, const DesktopOptions& opt) {
    DesktopSession session(engine, opt);
    if (const std::string error = session.Open(); !error.empty()) {
        Log::Error("desktop: no window: " + error +
                   ". Without a display, run headless, or set SDL_VIDEODRIVER=dummy to draw off-screen.");
        return session.displayMissing() ? 2 : 1;
    }
    std::vector<double> frameMs;
    for (;;) {
        auto begin = std::chrono::steady_clock::now();
        bool more = session.Step();
        frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
        if (!more) break;
    }
    if (opt.frameStats && !frameMs.empty()) {
        std::vector<double> sorted = frameMs;
        std::sort(sorted.begin(), sorted.end());
        char line[160];
        std::snprintf(line, sizeof line, "desktop: %zu frames, median %.2f ms, worst %.2f ms (tick + draw + present)",
                      sorted.size(), sorted[sorted.size() / 2], sorted.back());
        Log::Info(line);
    }
    return session.result();
}

}  // namespace sf
