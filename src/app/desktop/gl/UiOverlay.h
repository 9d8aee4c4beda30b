#pragma once
// The UI, the stick, the ad and the debug read-out over the GL world: the
// existing painter draws them into a see-through software surface, which
// is uploaded as one texture and laid over the frame. One path draws the
// UI everywhere, so the GL and the software pictures of it agree.
#include <SDL.h>
#include <epoxy/gl.h>

#include <string>

#include "app/desktop/Painter.h"
#include "app/desktop/TextRenderer.h"
#include "app/desktop/gl/ShaderProgram.h"

namespace sf::gl {

class UiOverlay {
public:
    explicit UiOverlay(std::string fontPath);
    ~UiOverlay();
    UiOverlay(const UiOverlay&) = delete;
    UiOverlay& operator=(const UiOverlay&) = delete;

    std::string error() const;
    // Sized to the output and cleared to transparent.
    void Begin(int width, int height);
    Painter& painter() { return painter_; }
    // Lays what was painted over the bound framebuffer.
    void Composite();
    void EndFrame() { text_.EndFrame(); }

private:
    bool Resize(int width, int height);

    TextRenderer text_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* software_ = nullptr;
    Painter painter_;
    ShaderProgram program_;
    GLuint texture_ = 0, vao_ = 0;
    int textureW_ = 0, textureH_ = 0;
};

}  // namespace sf::gl
