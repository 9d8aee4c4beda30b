#include "app/desktop/Window.h"

#include "app/desktop/SdlRuntime.h"

namespace sf {

std::unique_ptr<Window> Window::Open(const Options& spec, std::string* error) {
    std::unique_ptr<Window> w(new Window());
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (spec.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    w->window_ = SDL_CreateWindow(spec.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  spec.width > 0 ? spec.width : 540, spec.height > 0 ? spec.height : 960, flags);
    if (!w->window_) {
        if (error) *error = std::string("cannot create a window: ") + SDL_GetError();
        return nullptr;
    }
    w->title_ = spec.title;
    if (SdlRuntime::VideoDriver() == "dummy") {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(w->window_, &ww, &wh);
        if (!w->MakeOffscreen(ww, wh, error)) return nullptr;
        return w;
    }
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, 0);
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        if (error) *error = std::string("cannot create a renderer: ") + SDL_GetError();
        return nullptr;
    }
    return w;
}

bool Window::MakeOffscreen(int width, int height, std::string* error) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width > 0 ? width : 1, height > 0 ? height : 1, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        if (error) *error = std::string("cannot create an off-screen renderer: ") + SDL_GetError();
        if (surface) SDL_FreeSurface(surface);
        return false;
    }
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = surface;
    renderer_ = renderer;
    return true;
}

Window::~Window() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
}

void Window::Sizes(int& windowW, int& windowH, int& outputW, int& outputH) const {
    SDL_GetWindowSize(window_, &windowW, &windowH);
    if (SDL_GetRendererOutputSize(renderer_, &outputW, &outputH) != 0) outputW = windowW, outputH = windowH;
}

void Window::SetTitle(const std::string& title) {
    if (title == title_) return;
    title_ = title;
    SDL_SetWindowTitle(window_, title.c_str());
}

void Window::ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::FitSurfaceToWindow() {
    if (!surface_) return false;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w == surface_->w && h == surface_->h) return false;
    return MakeOffscreen(w, h, nullptr);
}

void Window::Present() { SDL_RenderPresent(renderer_); }

}  // namespace sf
