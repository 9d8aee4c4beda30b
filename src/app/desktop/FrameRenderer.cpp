/*
 * Routes each stage of a frame to the OpenGL renderer when one was given at construction, and
 * otherwise to the software painter on an SDL renderer. Whether gl_ is set decides it in each
 * method, and that does not change after construction.
 */
#include "app/desktop/FrameRenderer.h"

#include "app/desktop/UiDrawer.h"
#include "app/desktop/Window.h"
#include "app/desktop/WorldDrawer.h"
#include "platform/engine/World.h"
#include "platform/scene/Scene.h"

namespace sf {

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, std::string fontPath)
    : text_(std::move(fontPath)), painter_(renderer, text_) {}

// The painter has no renderer here and stays unused, since painter() hands out the GL one.
FrameRenderer::FrameRenderer(std::unique_ptr<gl::GlRenderer> gl)
    : text_(kDefaultFontPath), painter_(nullptr, text_), gl_(std::move(gl)) {}

void FrameRenderer::SetRenderer(SDL_Renderer* renderer) {
    // With GL no SDL renderer is drawn on, so a replaced one is ignored.
    if (!gl_) painter_.SetRenderer(renderer);
}

void FrameRenderer::DrawScene(const Scene& scene) {
    if (gl_) {
        gl_->DrawScene(scene);
        return;
    }
    const Vec2 size = painter_.size();
    scene.world().screen.SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    WorldDrawer::Draw(scene, painter_);
    UiDrawer::Draw(scene, painter_);
}

void FrameRenderer::CompleteFrame() {
    if (gl_)
        gl_->CompleteFrame();
    else
        painter_.Flush();
}

std::optional<FrameImage> FrameRenderer::Capture() const {
    return gl_ ? gl_->Capture() : Screenshot::Capture(painter_.renderer());
}

void FrameRenderer::Present(Window& window) {
    if (gl_)
        gl_->Present();
    else
        window.Present();
}

void FrameRenderer::EndFrame() {
    if (gl_)
        gl_->EndFrame();
    else
        text_.EndFrame();
}

void FrameRenderer::WarmUp(const Scene& scene) {
    if (gl_) gl_->WarmUp(scene);
}

}  // namespace sf
