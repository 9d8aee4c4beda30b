/*
 * Opens a session, steps it until it reports its end, then turns the outcome into the return code,
 * logging the frame cost line when asked for and at least one frame was timed.
 */
#include "app/desktop/DesktopApp.h"

#include "app/desktop/DesktopSession.h"
#include "platform/log/Log.h"

namespace sf {

int RunDesktop(Engine& engine, const DesktopOptions& opt) {
    DesktopSession session(engine, opt);
    if (const std::string error = session.Open(); !error.empty()) {
        Log::Error(
            "desktop: no window: " + error +
            ". Without a display, run headless, or set SDL_VIDEODRIVER=dummy to draw off-screen.");
        return session.displayMissing() ? 2 : 1;
    }
    while (session.Step()) {
    }
    if (opt.frameStats && session.stats().Summarize().frames > 0) Log::Info(session.stats().Line());
    return session.result();
}

}  // namespace sf
