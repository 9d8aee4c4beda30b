/*
 * Draws the scene into an offscreen target and brings it to the window in separate steps. The
 * order for a frame is DrawScene, any drawing through painter(), CompleteFrame, Present, then
 * EndFrame. DrawFrame stores the size that CompleteFrame uses again, and turns the scene's camera
 * into the view shared by the world and label passes. WarmUp runs the same path without swapping,
 * so that building work is done ahead of time.
 */
#include "app/desktop/gl/GlRenderer.h"

#include <cmath>
#include <cstdlib>

#include "app/desktop/UiDrawer.h"
#include "app/desktop/WorldDrawer.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/ModelLoader.h"
#include "platform/scene/Scene.h"

namespace sf::gl {
namespace {

void ClearTo(Color c) {
    glClearColor(c.r, c.g, c.b, 1);
    glClearDepth(1);
    // glClear obeys the depth mask, so with writes left off the old depths would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Where the scenes' models live under the assets folder.
constexpr const char* kModelFolder = "models";

// Where the centre of the view meets the floor (a few metres ahead when it
// never does): warm-up samples stand there, in both passes' reach.
Vec3 FloorAhead(const CameraView& view) {
    const Vec3 forward = view.forward();
    // The ray reaches y 0 at t = -eye.y / forward.y: an eye at height 6 looking with forward.y
    // -0.5 gives 12. A level or rising view, or an eye at or below the floor, takes 5 instead; the
    // small threshold keeps t from growing huge.
    const float t = forward.y < -1e-3f && view.eye.y > 0 ? -view.eye.y / forward.y : 5.0f;
    return view.eye + forward * t;
}

std::vector<std::shared_ptr<const ModelAsset>> EveryModel(AssetLibrary& assets) {
    std::vector<std::shared_ptr<const ModelAsset>> out;
    for (const std::string& path : ModelPathsUnder(assets, kModelFolder))
        if (auto model = LoadModel(assets, path)) out.push_back(std::move(model));
    return out;
}

}  // namespace

GlRenderer::GlRenderer(GlContext& context, const GlQuality& quality, const std::string& fontPath)
    : context_(context),
      quality_(quality),
      target_(quality.samples),
      world_(quality),
      labels_(fontPath),
      overlay_(fontPath) {}

std::unique_ptr<GlRenderer> GlRenderer::Create(GlContext& context, const std::string& fontPath,
                                               std::string* error) {
    const GlQuality quality =
        GlQuality::For(context.rendererName(), std::getenv("SHOPFLOOR_GL_QUALITY"));
    std::unique_ptr<GlRenderer> r(new GlRenderer(context, quality, fontPath));
    // The passes report failure through error(), so the renderer is built first and dropped here
    // at the first message found.
    for (const std::string& e : {r->world_.error(), r->labels_.error(), r->overlay_.error()})
        if (!e.empty()) {
            if (error) *error = e;
            return nullptr;
        }
    return r;
}

std::optional<CameraView> GlRenderer::ViewOf(const Camera* camera, float aspect) {
    // Written as a negated test so that a NaN aspect is refused too.
    if (!camera || !(aspect > 0)) return std::nullopt;
    // Keeps near above zero and far at least twice near, so the projections never divide by a zero
    // depth range.
    const float nearClip = std::max(camera->nearClipPlane, 0.01f);
    const float farClip = std::max(camera->farClipPlane, nearClip * 2);
    CameraView v;
    v.eye = camera->transform()->position();
    v.rotation = camera->transform()->rotation();
    // Qualified because the member of the same name hides the free function here.
    v.view = gl::ViewOf(v.eye, v.rotation);
    v.orthographic = camera->orthographic;
    v.nearClip = nearClip;
    if (v.orthographic) {
        if (!(camera->orthographicSize > 0)) return std::nullopt;
        v.orthographicSize = camera->orthographicSize;
        // Near and far as the perspective lens has them; the orthographic
        // camera's view box also reaches behind the eye, as the software
        // drawer draws what is there.
        v.projection =
            Orthographic(v.orthographicSize * aspect, v.orthographicSize, -farClip, farClip);
    } else {
        if (!(camera->fieldOfView > 0 && camera->fieldOfView < 180)) return std::nullopt;
        // Half the view's height at depth 1, from which the label pass works out pixels per world
        // unit. At 90 degrees it is 1.
        v.halfHeightPerDepth = std::tan(camera->fieldOfView * 0.5f * 3.14159265f / 180.0f);
        v.projection = Perspective(camera->fieldOfView, aspect, nearClip, farClip);
    }
    return v;
}

void GlRenderer::DrawScene(const Scene& scene) {
    DrawFrame(scene, nullptr);
}

void GlRenderer::WarmUp(const Scene& scene) {
    const std::vector<std::shared_ptr<const ModelAsset>> models = EveryModel(scene.world().assets);
    for (const auto& model : models) world_.Prepare(model);  // also without a camera
    // The extras run after Gather and before the passes draw, and not at all when there is no
    // usable view.
    DrawFrame(scene, [&](WorldFrame& frame, const CameraView& view) {
        frame.AddHiddenLabels(scene);
        frame.AddSamples(models, FloorAhead(view));
    });
    CompleteFrame();
    // Into the window's back buffer, which the next frame shown overwrites.
    target_.BlitToWindow();
    glFinish();  // the builds a driver defers to the draw happen now
    // Ends the frame as a shown one does, so the label textures' age keeps count.
    EndFrame();
}

void GlRenderer::DrawFrame(const Scene& scene, const FrameExtras& extras) {
    context_.DrawableSize(width_, height_);
    // The screen's size is set before the camera and UI are used, so that both work from this
    // frame's size.
    scene.world().screen.SetSize(width_, height_);
    target_.Begin(width_, height_);
    const Camera* camera = Camera::main(scene.world());
    const float aspect = height_ > 0 ? static_cast<float>(width_) / static_cast<float>(height_) : 1;
    const std::optional<CameraView> view = ViewOf(camera, aspect);
    const Rgba none = WorldDrawer::kNoCameraBackground;
    ClearTo(camera ? camera->backgroundColor
                   : Color{none.r / 255.0f, none.g / 255.0f, none.b / 255.0f, 1});
    // Without a usable camera the frame is just the background with the UI over it.
    if (view) {
        frame_.Gather(scene, *view);
        if (extras) extras(frame_, *view);
        world_.Draw(frame_, *view, aspect, target_.drawFramebuffer(), width_, height_);
        labels_.Draw(frame_.labels, *view, height_);
    }
    overlay_.Begin(width_, height_);
    UiDrawer::Draw(scene, overlay_.painter());
}

void GlRenderer::CompleteFrame() {
    // Uses the size DrawFrame stored, so a window resized in between does not change this frame's
    // target.
    target_.Begin(width_, height_);
    overlay_.Composite();
    target_.Resolve();
}

void GlRenderer::Present() {
    target_.BlitToWindow();
    context_.Swap();
}

void GlRenderer::EndFrame() {
    overlay_.EndFrame();
    labels_.EndFrame();
}

}  // namespace sf::gl
