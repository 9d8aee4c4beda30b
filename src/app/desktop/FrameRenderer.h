#pragma once
// Draws one frame of a scene: the world through the scene's camera, then
// the UI canvases on top. With a GL context (gl/GlRenderer.h) the world is
// 3D; otherwise the software painter draws it on an SDL_Renderer. Overlays
// (the ad, the debug read-out) draw through painter() afterwards, then
// CompleteFrame. Owns the text cache, so it must go before the renderer it
// draws on.
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "app/desktop/Painter.h"
#include "app/desktop/Screenshot.h"
#include "app/desktop/TextRenderer.h"
#include "app/desktop/gl/GlRenderer.h"

namespace sf {

class Scene;
class Window;

class FrameRenderer {
  public:
    // The software painter on `renderer`.
    explicit FrameRenderer(SDL_Renderer* renderer, std::string fontPath = kDefaultFontPath);
    // OpenGL.
    explicit FrameRenderer(std::unique_ptr<gl::GlRenderer> gl);

    // The window replaced its renderer (cached textures belong to the old one).
    void SetRenderer(SDL_Renderer* renderer);
    // Draws the scene filling the output; also sets the scene's world's
    // screen to the output size, so UI layout and the picture agree.
    void DrawScene(const Scene& scene);
    Painter& painter() { return gl_ ? gl_->painter() : painter_; }
    // After the overlays: the frame is whole and can be read back.
    void CompleteFrame();
    std::optional<FrameImage> Capture() const;
    void Present(Window& window);
    // After the frame is shown.
    void EndFrame();
    // Draws one frame of `scene` that is never shown, so no frame shown
    // pays for the driver's shader builds, the models' meshes or the
    // scene's label textures (GL only; the software painter has nothing to
    // build; gl/GlRenderer.h).
    void WarmUp(const Scene& scene);
    bool usesGl() const { return gl_ != nullptr; }
    const gl::GlRenderer* gl() const { return gl_.get(); }

  private:
    TextRenderer text_;
    Painter painter_;
    std::unique_ptr<gl::GlRenderer> gl_;
};

}  // namespace sf
