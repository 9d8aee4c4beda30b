#pragma once
// SDL's video and event subsystems and SDL_ttf, for as long as this object
// lives. Video failing (no display, an unknown SDL_VIDEODRIVER) is an error;
// SDL_ttf failing only means no text.
#include <string>

namespace sf {

class SdlRuntime {
public:
    SdlRuntime();
    ~SdlRuntime();
    SdlRuntime(const SdlRuntime&) = delete;
    SdlRuntime& operator=(const SdlRuntime&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    // The failure was that no display could be opened (not a broken driver).
    bool noDisplay() const { return noDisplay_; }
    // The video driver SDL chose ("x11", "wayland", "dummy", ...).
    static std::string VideoDriver();

private:
    bool StartVideo();

    std::string error_;
    bool noDisplay_ = false;
    bool video_ = false;
    bool ttf_ = false;
};

}  // namespace sf
