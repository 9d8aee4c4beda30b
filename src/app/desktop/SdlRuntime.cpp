/*
 * Brings up video first and SDL_ttf only once that worked, with a flag for each so the destructor
 * undoes just what was started. A video failure is left in error_, which the caller checks through
 * ok().
 */
#include "app/desktop/SdlRuntime.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>

#include "app/desktop/DisplayChoice.h"
#include "platform/log/Log.h"

namespace sf {

SdlRuntime::SdlRuntime() {
    if (!StartVideo()) return;
    ttf_ = TTF_Init() == 0;
    if (!ttf_) Log::Info(std::string("desktop: the font library did not start (") + TTF_GetError() + "); no text");
}

bool SdlRuntime::StartVideo() {
    const DisplayChoice choice = ChooseDisplayFromEnvironment();
    if (!choice.problem.empty()) {
        error_ = choice.problem;
        noDisplay_ = true;
        return false;
    }
    // Over the environment too: an SDL_VIDEODRIVER set but empty would
    // otherwise send SDL through every driver again.
    if (!choice.driver.empty()) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, choice.driver.c_str(), SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        const char* display = std::getenv("DISPLAY");
        error_ = std::string("no display could be opened") + (display ? std::string(" (DISPLAY=") + display + ")" : "") +
                 ": " + SDL_GetError();
        // A driver the user picked that does not start is reported as a driver failure, not as a
        // missing display.
        noDisplay_ = !choice.userDriver;
        return false;
    }
    // Set before the offscreen check: the subsystems are running by now, and the destructor must
    // quit them even if that check fails.
    video_ = true;
    // SDL's own fallback when nothing else opened: no one would see it.
    if (!choice.userDriver && VideoDriver() == "offscreen") {
        error_ = "no display could be opened";
        noDisplay_ = true;
        return false;
    }
    return true;
}

SdlRuntime::~SdlRuntime() {
    if (ttf_) TTF_Quit();
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // SDL_Quit shuts down all subsystems whoever started them, so it is held back while one is
    // still running.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

std::string SdlRuntime::VideoDriver() {
    const char* d = SDL_GetCurrentVideoDriver();
    return d ? d : "";
}

}  // namespace sf
