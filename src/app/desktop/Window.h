#pragma once
// The desktop window and what the frame is drawn with: an OpenGL 3.3
// context where one can be made (a display, or SDL's offscreen driver
// through EGL), unless SHOPFLOOR_RENDERER=software or the options ask for
// the software path; otherwise an SDL_Renderer, and one log line says so.
// Without GL, with a display it is a resizable window with an accelerated renderer (or
// SDL's software renderer when that is all there is, or when
// SDL_RENDER_DRIVER asks for it). With the dummy video driver (tests, CI)
// nothing is shown: the frame is drawn by the software renderer into a
// surface of the window's size, which gives the same pixels on every run
// and can be read back.
#include <SDL.h>

#include <memory>
#include <string>

#include "app/desktop/gl/GlContext.h"
#include "platform/math/Vec2.h"

namespace sf {

class Window {
public:
    struct Options {
        int width = 540;
        int height = 960;
        bool fullscreen = false;
        std::string title = "Shopfloor";
        bool allowGl = true;
    };

    // SHOPFLOOR_RENDERER=software: never try OpenGL.
    static bool SoftwareForced();

    // Null, and `error` set, when no window or renderer can be made.
    static std::unique_ptr<Window> Open(const Options& spec, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    // Null on the software path.
    gl::GlContext* gl() const { return gl_.get(); }
    SDL_Window* window() const { return window_; }
    // Nothing is shown (the dummy or the offscreen driver).
    bool offscreen() const { return offscreen_; }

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
    static SDL_Window* Create(const Options& spec, Uint32 extraFlags);
    // The window with a GL context, or false (and no window) with `why`.
    bool OpenGl(const Options& spec, std::string* why);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // off-screen target (dummy driver)
    std::unique_ptr<gl::GlContext> gl_;
    bool offscreen_ = false;
    std::string title_;
};

}  // namespace sf
