/*
 * Runs the game in a window, one frame per Step call, once Open has built SDL, the window, the
 * renderer and the audio in that order. A drawn step takes the output size, hands SDL events to
 * the app state, window keys and input, ticks the engine, then draws, presents and paces. ticks_
 * counts skipped and drawn frames alike and decides when a counted run is over. Closing the window
 * and running out of frames both end in Finish, after which Step only returns false.
 */
#include "app/desktop/DesktopSession.h"

#include "app/desktop/SaveNotice.h"
#include "platform/engine/World.h"
#include "platform/log/Log.h"

namespace sf {

// The engine is held by reference and must outlive the session; the options are copied.
DesktopSession::DesktopSession(Engine& engine, const DesktopOptions& options, std::string fontPath)
    : engine_(engine),
      options_(options),
      fontPath_(std::move(fontPath)),
      input_(engine.world().input()),
      appState_(engine.world().services()),
      ad_(engine.world().services()) {}

DesktopSession::~DesktopSession() {
    // Sound and textures go before the window and SDL they live in.
    audio_.reset();
    renderer_.reset();
    window_.reset();
    sdl_.reset();
}

// On failure sdl_ stays in place, so displayMissing can still tell why.
std::string DesktopSession::Open() {
    sdl_ = std::make_unique<SdlRuntime>();
    if (!sdl_->ok()) return sdl_->error();
    std::string error;
    Window::Options spec{options_.width, options_.height, options_.fullscreen, Title()};
    window_ = Window::Open(spec, &error);
    if (!window_) return error;
    if (window_->gl()) {
        std::string why;
        if (auto gl = gl::GlRenderer::Create(*window_->gl(), fontPath_, &why)) {
            renderer_ = std::make_unique<FrameRenderer>(std::move(gl));
        } else {
            Log::Info("desktop: OpenGL cannot draw here (" + why +
                      "); drawing with the software painter");
            // The window opened for GL is replaced by one without it; renderer_ is still null, so
            // the software painter is chosen below.
            spec.allowGl = false;
            window_ = Window::Open(spec, &error);
            if (!window_) return error;
        }
    }
    if (!renderer_) renderer_ = std::make_unique<FrameRenderer>(window_->renderer(), fontPath_);
    audio_ = std::make_unique<AudioBridge>(engine_.ActiveScene());
    input_.SetCapture(&ad_);
    const bool interactive = options_.frames < 0;
    // Played live, game time is real time; a counted run keeps the engine's
    // clock (a fixed step gives the same frames every run).
    if (interactive && dynamic_cast<HeadlessClock*>(&engine_.clock()))
        engine_.SetClock(std::make_unique<RealClock>());
    // Only a counted run off-screen goes as fast as it can.
    pace_ = interactive || !window_->offscreen();
    // Sized first, so the warm-up frame finds the real output size in the world's screen.
    SyncSize();
    WarmUpNewScene();
    return "";
}

std::string DesktopSession::Title() const {
    const std::string& scene = engine_.Scenes().ActiveSceneName();
    return scene.empty() ? "Shopfloor" : "Shopfloor \xe2\x80\x94 " + scene;
}

// Fitting the surface may bring a new SDL renderer, so the frame renderer is pointed at it before
// anything draws. The input needs both sizes, because the mouse reports window units while the
// game works in output pixels.
void DesktopSession::SyncSize() {
    if (window_->FitSurfaceToWindow()) renderer_->SetRenderer(window_->renderer());
    int ww = 0, wh = 0, ow = 0, oh = 0;
    window_->Sizes(ww, wh, ow, oh);
    input_.SetSpace(ww, wh, ow, oh);
    engine_.world().screen.SetSize(ow, oh);
}

// Escape is not the window's: it is the game's back key (a shop opens its
// settings), so only the window's close button ends the session.
void DesktopSession::HandleWindowKey(const SDL_KeyboardEvent& key) {
    if (key.repeat) return;
    if (key.keysym.scancode == SDL_SCANCODE_F11) window_->ToggleFullscreen();
    if (key.keysym.scancode == SDL_SCANCODE_F3) debug_.Toggle();
}

bool DesktopSession::PumpEvents() {
    bool running = true;
    SDL_Event e;
    // The queue is drained even after a quit, so events behind it are still handled.
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) running = false;
        if (e.type == SDL_WINDOWEVENT) {
            // Once focus is gone, the release of a held key or button may never arrive here.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.ReleaseAll();
            SyncSize();
        }
        appState_.Handle(e);
        if (e.type == SDL_KEYDOWN) HandleWindowKey(e.key);
        input_.Handle(e);
    }
    return running;
}

// Compares load counts rather than scene names, so loading the same scene again warms it up too.
// The optional starts empty and equals no count, which makes the first call run.
void DesktopSession::WarmUpNewScene() {
    const uint64_t loads = engine_.Scenes().loads();
    if (warmedLoad_ == loads) return;
    warmedLoad_ = loads;
    renderer_->WarmUp(engine_.ActiveScene());
}

void DesktopSession::Render() {
    Scene& scene = engine_.ActiveScene();
    renderer_->DrawScene(scene);
    ad_.Draw(renderer_->painter());
    debug_.Draw(scene, renderer_->painter());
    if (engine_.world().HasStore()) DrawSaveNotice(engine_.world().store(), renderer_->painter());
    renderer_->CompleteFrame();
}

// With skipFrames 100 and frames 3, calls 1 to 100 only tick, calls 101 to 103 tick and draw, and
// call 103 returns false. With frames 0 the first drawn step does not tick but still draws one
// picture.
bool DesktopSession::Step() {
    if (done_) return false;
    if (ticks_ < options_.skipFrames) return SkipFrame();
    stats_.BeginFrame();
    const auto now = std::chrono::steady_clock::now();
    if (lastStep_) debug_.NoteFrame(std::chrono::duration<double>(now - *lastStep_).count());
    lastStep_ = now;

    SyncSize();
    const bool running = PumpEvents();
    SyncSize();  // window keys (F11) may have changed the size just now
    // Nothing has been drawn in this step yet, so Finish draws first; the open timing is never
    // recorded.
    if (!running) return Finish(true);
    if (!RanAllFrames()) Tick();
    stats_.TickDone();
    window_->SetTitle(Title());
    Render();
    if (RanAllFrames()) {
        // Closed before Finish, so writing the PNG does not count as frame time.
        stats_.EndFrame();
        return Finish(false);
    }
    renderer_->Present(*window_);
    renderer_->EndFrame();
    stats_.EndFrame();
    if (pace_) pacer_.Wait(FramePacer::RateFor(engine_.world().time.targetFrameRate));
    return true;
}

bool DesktopSession::RanAllFrames() const {
    return options_.frames >= 0 && ticks_ >= options_.skipFrames + options_.frames;
}

// The ad state is read before the engine ticks, so game time already stands still in the first
// tick under an ad. Warm-up comes last because the tick itself may have loaded a scene.
void DesktopSession::Tick() {
    adPause_.Update(ad_.Active(), engine_.world().time);
    input_.BeginFrame(engine_.ActiveScene());
    if (options_.beforeTick) options_.beforeTick();
    engine_.Tick();
    ++ticks_;
    WarmUpNewScene();
}

bool DesktopSession::SkipFrame() {
    if (!PumpEvents()) return Finish(true);
    Tick();
    return true;
}

// The picture is captured before Present, as a back buffer's contents are not dependable after it
// is shown. Closing the window by hand also writes the screenshot when a path was given.
bool DesktopSession::Finish(bool drawFirst) {
    done_ = true;
    if (drawFirst) Render();
    if (!options_.screenshot.empty()) {
        const std::optional<FrameImage> frame = Capture();
        const std::string error =
            frame ? Screenshot::WritePng(*frame, options_.screenshot)
                  : std::string("cannot read the frame back: ") + SDL_GetError();
        if (!error.empty()) {
            Log::Error("desktop: screenshot failed: " + error);
            result_ = 1;
        }
    }
    renderer_->Present(*window_);
    return false;
}

std::optional<FrameImage> DesktopSession::Capture() const {
    return renderer_ ? renderer_->Capture() : std::nullopt;
}

}  // namespace sf
