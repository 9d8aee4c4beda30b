#include "app/desktop/FrameRenderer.h"

#include "app/desktop/UiDrawer.h"
#include "app/desktop/WorldDrawer.h"
#include "platform/engine/World.h"
#include "platform/scene/Scene.h"

namespace sf {

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, std::string fontPath)
    : text_(std::move(fontPath)), painter_(renderer, text_) {}

void FrameRenderer::DrawScene(const Scene& scene) {
    const Vec2 size = painter_.size();
    scene.world().screen.SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    WorldDrawer::Draw(scene, painter_);
    UiDrawer::Draw(scene, painter_);
}

}  // namespace sf
