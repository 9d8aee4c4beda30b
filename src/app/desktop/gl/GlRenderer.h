#pragma once
// A frame drawn with OpenGL: the world in 3D through the scene's camera
// (depth buffer, one shadowed directional light plus ambient, multisampled
// where it is cheap, meshes and models instanced; GlQuality.h), its
// labels, then the UI composited on top. Overlays draw through painter() before CompleteFrame.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/desktop/Screenshot.h"
#include "app/desktop/gl/FrameTarget.h"
#include "app/desktop/gl/GlContext.h"
#include "app/desktop/gl/GlQuality.h"
#include "app/desktop/gl/LabelPass.h"
#include "app/desktop/gl/UiOverlay.h"
#include "app/desktop/gl/WorldPass.h"

namespace sf {
class Camera;
class Scene;
}  // namespace sf

namespace sf::gl {

class GlRenderer {
  public:
    // Null, with `error` set, when the shaders do not build on this driver.
    static std::unique_ptr<GlRenderer> Create(GlContext& context, const std::string& fontPath,
                                              std::string* error);

    void DrawScene(const Scene& scene);
    // Draws one frame that is never shown, with every model the assets
    // hold and the labels hidden now added to the scene's, so shader builds,
    // model loads, meshes and label textures land here rather than in the
    // frame where a thing first shows.
    void WarmUp(const Scene& scene);
    Painter& painter() { return overlay_.painter(); }
    // The UI over the world; the frame becomes readable.
    void CompleteFrame();
    std::optional<FrameImage> Capture() const { return target_.Read(); }
    void Present();
    void EndFrame();
    int samples() const { return target_.samples(); }
    // What has been built so far: a frame that builds nothing new pays for
    // no model mesh and no label texture.
    struct Builds {
        size_t meshes = 0, labels = 0;
        bool operator==(const Builds&) const = default;
    };
    Builds builds() const { return {world_.meshesBuilt(), labels_.texturesBuilt()}; }
    const GlQuality& quality() const { return quality_; }

    // The camera as the passes take it; null without a usable lens.
    static std::optional<CameraView> ViewOf(const Camera* camera, float aspect);

  private:
    using FrameExtras = std::function<void(WorldFrame&, const CameraView&)>;

    GlRenderer(GlContext& context, const GlQuality& quality, const std::string& fontPath);
    // DrawScene, with `extras` (if any) added to the gathered world.
    void DrawFrame(const Scene& scene, const FrameExtras& extras);

    GlContext& context_;
    const GlQuality quality_;
    FrameTarget target_;
    WorldPass world_;
    LabelPass labels_;
    UiOverlay overlay_;
    WorldFrame frame_;  // kept so its storage is reused
    int width_ = 0, height_ = 0;
};

}  // namespace sf::gl
