#pragma once
// The desktop window and the SDL_Renderer the frame is drawn with.
// With a display it is a resizable window with an accelerated renderer (or
// SDL's software renderer when that is all there is, or when
// SDL_RENDER_DRIVER asks for it). With the dummy video driver (tests, CI)
// nothing is shown: the frame is drawn by the software renderer into a
// surface of the window's size, which gives the same pixels on every run
// and can be read back.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/math/Vec2.h"

namespace sf {

class Window {
public:
    struct Options {
        int width = 540;
        int height = 960;
        bool fullscreen = false;
        std::string title = "Shopfloor";
    };

    // Null, and `error` set, when no window or renderer can be made.
    static std::unique_ptr<Window> Open(const Options& spec, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    bool offscreen() const { return surface_ != nullptr; }

    // Window size in SDL coordinates, and output size in pixels.
    void Sizes(int& windowW, int& windowH, int& outputW, int& outputH) const;
    void SetTitle(const std::string& title);
    void ToggleFullscreen();
    // After a size change: an off-screen surface is remade at the new size.
    // True when the renderer was replaced (its textures are gone).
    bool FitSurfaceToWindow();
    void Present();

private:
    Window() = default;
    bool MakeOffscreen(int w, int h, std::string* error);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // off-screen target (dummy driver)
    std::string title_;
};

}  // namespace sf
