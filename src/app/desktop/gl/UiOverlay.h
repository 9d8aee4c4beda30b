#pragma once
// The UI, the stick, the ad and the debug read-out over the GL world: the
// existing painter draws them into see-through software surfaces
// (UiLayer.h), laid over the frame as textures. One path draws the UI
// everywhere, so the GL and the software pictures of it agree.
//
// A rectangle over the whole output (the screen dimmed behind a panel, or
// behind an ad) would cost the software painter every pixel of the screen
// each frame. Instead it starts a new layer: the shade is one GL quad
// drawn over the layers below, and what is painted after it lands in the
// new layer. The picture is the same; the CPU blends only the UI itself.
#include <SDL.h>
#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <vector>

#include "app/desktop/Painter.h"
#include "app/desktop/gl/ShaderProgram.h"
#include "app/desktop/gl/UiLayer.h"

namespace sf::gl {

class UiOverlay {
  public:
    explicit UiOverlay(std::string fontPath);
    ~UiOverlay();
    UiOverlay(const UiOverlay&) = delete;
    UiOverlay& operator=(const UiOverlay&) = delete;

    // Layers beyond the first, at most: a deeper stack of dimmed panels
    // paints its further shades in software.
    static constexpr size_t kMaxShades = 3;

    std::string error() const;
    // Sized to the output and cleared to transparent.
    void Begin(int width, int height);
    Painter& painter() { return painter_; }
    // Lays what was painted, and the shades between, over the bound framebuffer.
    void Composite();
    void EndFrame();

  private:
    // The painter's cover hook: a shade under a fresh layer.
    bool Shade(Rgba color);
    void PaintInto(size_t layer);
    void DrawShade(Rgba color);

    std::string fontPath_;
    std::vector<std::unique_ptr<UiLayer>> layers_;
    std::vector<Rgba> shades_;  // under each layer this frame (alpha 0: none)
    size_t current_ = 0;        // the layer painted into
    int width_ = 0, height_ = 0;
    bool ready_ = false;  // the first layer has a surface this frame
    Painter painter_;
    ShaderProgram program_, shadeProgram_;
    GLint sizeAt_ = -1, shadeColorAt_ = -1;
    GLuint shadeVao_ = 0;
};

}  // namespace sf::gl
