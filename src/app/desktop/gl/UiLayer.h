#pragma once
// One see-through software surface of the UI over the GL world, kept as
// one texture. Most of the screen holds no UI, so only what was painted is
// touched: the surface is cleared where the last frame painted, the
// texture takes what changed (of last frame's area and this one's, the
// bands whose pixels differ from what it holds), and the quads laid over
// the world cover this frame's area alone (PaintedArea.h).
#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/desktop/PaintedArea.h"
#include "app/desktop/TextRenderer.h"

namespace sf::gl {

class UiLayer {
  public:
    explicit UiLayer(std::string fontPath);
    ~UiLayer();
    UiLayer(const UiLayer&) = delete;
    UiLayer& operator=(const UiLayer&) = delete;

    // Sized to the output and see-through; false when no surface could be made.
    bool Begin(int width, int height);
    // What paints into the surface, with the text cache of its textures.
    SDL_Renderer* renderer() const { return software_; }
    TextRenderer& text() { return text_; }
    // Where this frame painted (the painter notes it).
    PaintedArea& painted() { return painted_; }
    bool PaintedNothing() const;
    // Uploads what changed and lays what was painted over the bound
    // framebuffer, with the overlay's program in use (UiOverlay.cpp).
    void Composite(GLint sizeUniform);
    void EndFrame() { text_.EndFrame(); }

  private:
    bool Resize(int width, int height);
    void ClearWhereLastPainted();
    void UploadChanged();
    // Uploads the span of `band` unless the texture holds it already.
    void UploadBandIfChanged(size_t band, PaintedArea::Span span);
    void DrawPainted(GLint sizeUniform);

    TextRenderer text_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* software_ = nullptr;
    GLuint texture_ = 0, vao_ = 0, vbo_ = 0;
    int textureW_ = 0, textureH_ = 0;
    PaintedArea painted_, lastPainted_, changed_;
    std::vector<float> quads_;       // x, y, u, v per corner
    std::vector<uint8_t> uploaded_;  // what the texture holds, as the surface's rows
};

}  // namespace sf::gl
