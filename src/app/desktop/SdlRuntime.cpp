#include "app/desktop/SdlRuntime.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/log/Log.h"

namespace sf {

SdlRuntime::SdlRuntime() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = SDL_GetError();
        if (error_.empty()) error_ = "SDL could not start its video subsystem";
        return;
    }
    ttf_ = TTF_Init() == 0;
    if (!ttf_) Log::Info(std::string("desktop: the font library did not start (") + TTF_GetError() + "); no text");
}

SdlRuntime::~SdlRuntime() {
    if (ttf_) TTF_Quit();
    if (error_.empty()) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

std::string SdlRuntime::VideoDriver() {
    const char* d = SDL_GetCurrentVideoDriver();
    return d ? d : "";
}

}  // namespace sf
