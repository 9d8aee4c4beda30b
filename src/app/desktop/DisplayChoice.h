#pragma once
// Which video driver to ask SDL for, from the environment. Left alone, SDL
// tries every driver it has and, with no display, settles on its
// off-screen one: a window nobody sees that runs until killed. So a driver
// is only left to SDL when the user named one (SDL_VIDEODRIVER) or a
// Wayland display is there; with only DISPLAY it is X11; with neither there
// is no display to open.
#include <string>

namespace sf {

struct DisplayChoice {
    std::string driver;   // the driver to ask for, "" to leave it to SDL
    std::string problem;  // why no window can open, "" if one may
    bool userDriver = false;  // SDL_VIDEODRIVER named the driver
};

// Takes the values of SDL_VIDEODRIVER, DISPLAY and WAYLAND_DISPLAY (null or
// empty when unset).
DisplayChoice ChooseDisplay(const char* videoDriver, const char* display, const char* waylandDisplay);
// The same, from this process's environment.
DisplayChoice ChooseDisplayFromEnvironment();

}  // namespace sf
