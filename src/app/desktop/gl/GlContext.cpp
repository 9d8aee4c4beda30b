#include "app/desktop/gl/GlContext.h"

#include <epoxy/gl.h>

namespace sf::gl {

void GlContext::PrepareWindowAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The frame is drawn into framebuffers of our own (GlFrameTarget): the
    // window's needs neither depth nor samples.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
}

std::unique_ptr<GlContext> GlContext::Create(SDL_Window* window, std::string* error) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        if (error) *error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    if (epoxy_gl_version() < 33) {
        if (error) *error = "OpenGL " + std::to_string(epoxy_gl_version()) + " is older than 3.3";
        SDL_GL_DeleteContext(context);
        return nullptr;
    }
    // The session paces frames itself; waiting on vertical sync too would
    // double the wait.
    SDL_GL_SetSwapInterval(0);
    return std::unique_ptr<GlContext>(new GlContext(window, context));
}

GlContext::~GlContext() { SDL_GL_DeleteContext(context_); }

void GlContext::DrawableSize(int& w, int& h) const { SDL_GL_GetDrawableSize(window_, &w, &h); }

std::string GlContext::rendererName() const {
    const GLubyte* name = glGetString(GL_RENDERER);
    return name ? reinterpret_cast<const char*>(name) : "unknown";
}

}  // namespace sf::gl
