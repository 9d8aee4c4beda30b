/*
 * Opens the window and settles on a way to draw, trying OpenGL first, then either an off-screen
 * software surface or an SDL renderer, depending on the video driver. After a successful Open
 * exactly one of gl_ and renderer_ is set, and the other methods branch on that. When Open gives
 * up, the half-built object's destructor releases whatever was already made.
 */
#include "app/desktop/Window.h"

#include <cstdlib>
#include <cstring>

#include "app/desktop/SdlRuntime.h"
#include "platform/log/Log.h"

namespace sf {

bool Window::SoftwareForced() {
    const char* r = std::getenv("SHOPFLOOR_RENDERER");
    // Only the exact lower-case value counts; an unset variable means not forced.
    return r && std::strcmp(r, "software") == 0;
}

SDL_Window* Window::Create(const Options& spec, Uint32 extraFlags) {
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | extraFlags | (spec.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    return SDL_CreateWindow(spec.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            spec.width > 0 ? spec.width : 540, spec.height > 0 ? spec.height : 960, flags);
}

bool Window::OpenGl(const Options& spec, std::string* why) {
    // SDL reads the GL attributes while creating the window, so they must be set before it.
    gl::GlContext::PrepareWindowAttributes();
    window_ = Create(spec, SDL_WINDOW_OPENGL);
    if (!window_) {
        *why = std::string("no OpenGL window: ") + SDL_GetError();
        return false;
    }
    gl_ = gl::GlContext::Create(window_, why);
    if (gl_) return true;
    // This window was made for OpenGL. It is removed so that Open can create a plain one without
    // leaking it.
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    return false;
}

std::unique_ptr<Window> Window::Open(const Options& spec, std::string* error) {
    std::unique_ptr<Window> w(new Window());
    w->title_ = spec.title;
    const std::string driver = SdlRuntime::VideoDriver();
    w->offscreen_ = driver == "dummy" || driver == "offscreen";
    // The dummy driver has no GL at all: it is the software path's own.
    if (spec.allowGl && driver != "dummy" && !SoftwareForced()) {
        std::string why;
        if (w->OpenGl(spec, &why)) return w;
        Log::Info("desktop: " + why + "; drawing with the software painter");
    }
    w->window_ = Create(spec, 0);
    if (!w->window_) {
        if (error) *error = std::string("cannot create a window: ") + SDL_GetError();
        return nullptr;
    }
    if (w->offscreen_) {
        int ww = 0, wh = 0;
        // The surface follows the size the window really got, which can differ from the one
        // requested.
        SDL_GetWindowSize(w->window_, &ww, &wh);
        if (!w->MakeOffscreen(ww, wh, error)) return nullptr;
        return w;
    }
    // Index -1 takes the first driver that suits; the software renderer is asked for by name only
    // if that fails.
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, 0);
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        if (error) *error = std::string("cannot create a renderer: ") + SDL_GetError();
        return nullptr;
    }
    return w;
}

bool Window::MakeOffscreen(int width, int height, std::string* error) {
    // Sizes below 1 are raised to 1, so a collapsed window still has a surface to draw into.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width > 0 ? width : 1, height > 0 ? height : 1, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        if (error) *error = std::string("cannot create an off-screen renderer: ") + SDL_GetError();
        if (surface) SDL_FreeSurface(surface);
        return false;
    }
    // The old pair is released only once the new one exists, so a failure leaves the window
    // drawable. The renderer goes before the surface it draws into.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = surface;
    renderer_ = renderer;
    return true;
}

Window::~Window() {
    // The GL context is released while its window still exists; the window goes last.
    gl_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
}

void Window::Sizes(int& windowW, int& windowH, int& outputW, int& outputH) const {
    SDL_GetWindowSize(window_, &windowW, &windowH);
    if (gl_) {
        gl_->DrawableSize(outputW, outputH);
        return;
    }
    if (SDL_GetRendererOutputSize(renderer_, &outputW, &outputH) != 0) outputW = windowW, outputH = windowH;
}

void Window::SetTitle(const std::string& title) {
    if (title == title_) return;
    title_ = title;
    SDL_SetWindowTitle(window_, title.c_str());
}

void Window::ToggleFullscreen() {
    // SDL's desktop-fullscreen flag contains the plain fullscreen bit, so either mode counts as
    // full and is left.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::FitSurfaceToWindow() {
    if (!surface_) return false;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // An unchanged size keeps the renderer, and with it the textures made from it. After a true
    // result, callers must drop cached textures and fetch renderer() again.
    if (w == surface_->w && h == surface_->h) return false;
    return MakeOffscreen(w, h, nullptr);
}

void Window::Present() {
    // Does nothing on the GL path, where renderer_ stays null.
    if (renderer_) SDL_RenderPresent(renderer_);
}

}  // namespace sf
