#pragma once
// An OpenGL 3.3 core context on an SDL window, through SDL's GL support
// (GLX under X11, EGL with the offscreen driver); functions come from
// libepoxy. PrepareWindowAttributes goes before the window is made.
#include <SDL.h>

#include <memory>
#include <string>

namespace sf::gl {

class GlContext {
public:
    static void PrepareWindowAttributes();
    // Null, and `error` set, when the window cannot hold a 3.3 core context.
    static std::unique_ptr<GlContext> Create(SDL_Window* window, std::string* error);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    SDL_Window* window() const { return window_; }
    // Drawable size in pixels.
    void DrawableSize(int& w, int& h) const;
    void Swap() const { SDL_GL_SwapWindow(window_); }
    // GL_RENDERER, for the log.
    std::string rendererName() const;

private:
    GlContext(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}
    SDL_Window* window_;
    SDL_GLContext context_;
};

}  // namespace sf::gl
