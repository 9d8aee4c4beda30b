#pragma once
// The UI, the stick, the ad and the debug read-out over the GL world: the
// existing painter draws them into a see-through software surface, which
// is kept as one texture and laid over the frame. One path draws the UI
// everywhere, so the GL and the software pictures of it agree.
//
// Most of the screen holds no UI, so only what was painted is touched:
// the surface is cleared where the last frame painted, the texture takes
// what changed (of last frame's area and this one's, the bands whose
// pixels differ from what it holds), and the quads laid over the world
// cover this frame's area alone (PaintedArea.h).
#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/desktop/PaintedArea.h"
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
    void ClearWhereLastPainted();
    void UploadChanged();
    // Uploads the span of `band` unless the texture holds it already.
    void UploadBandIfChanged(size_t band, PaintedArea::Span span);
    void DrawPainted();

    TextRenderer text_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* software_ = nullptr;
    Painter painter_;
    ShaderProgram program_;
    GLuint texture_ = 0, vao_ = 0, vbo_ = 0;
    int textureW_ = 0, textureH_ = 0;
    PaintedArea painted_, lastPainted_, changed_;
    std::vector<float> quads_;       // x, y, u, v per corner
    std::vector<uint8_t> uploaded_;  // what the texture holds, as the surface's rows
};

}  // namespace sf::gl
