#pragma once
// Draws one frame of a scene on an SDL_Renderer: the world through the
// scene's camera, then the UI canvases on top. Overlays (the ad, the debug
// read-out) draw through painter() afterwards. Owns the text cache, so it
// must go before the renderer it draws on.
#include <SDL.h>

#include <string>

#include "app/desktop/Painter.h"
#include "app/desktop/TextRenderer.h"

namespace sf {

class Scene;

class FrameRenderer {
public:
    explicit FrameRenderer(SDL_Renderer* renderer, std::string fontPath = kDefaultFontPath);

    // The window replaced its renderer (cached textures belong to the old one).
    void SetRenderer(SDL_Renderer* renderer) { painter_.SetRenderer(renderer); }
    // Draws the scene filling the output; also sets the scene's world's
    // screen to the output size, so UI layout and the picture agree.
    void DrawScene(const Scene& scene);
    Painter& painter() { return painter_; }
    // After the frame is shown.
    void EndFrame() { text_.EndFrame(); }

private:
    TextRenderer text_;
    Painter painter_;
};

}  // namespace sf
