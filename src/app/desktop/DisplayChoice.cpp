/*
 * Picks the SDL video driver from three values in a fixed order: a named driver wins, then
 * Wayland, then X11, and with none of them set a problem text is returned.
 */
#include "app/desktop/DisplayChoice.h"

#include <cstdlib>

namespace sf {
namespace {
// An empty value counts as unset.
bool Set(const char* v) { return v && *v; }
}  // namespace

DisplayChoice ChooseDisplay(const char* videoDriver, const char* display, const char* waylandDisplay) {
    DisplayChoice c;
    if (Set(videoDriver)) {
        c.userDriver = true;
        return c;
    }
    if (Set(waylandDisplay)) return c;
    if (Set(display)) {
        c.driver = "x11";
        return c;
    }
    c.problem = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return c;
}

DisplayChoice ChooseDisplayFromEnvironment() {
    return ChooseDisplay(std::getenv("SDL_VIDEODRIVER"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
}

}  // namespace sf
