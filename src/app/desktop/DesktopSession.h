#pragma once
// One run of the desktop front end, frame by frame (RunDesktop loops over
// Step; tests drive it a frame at a time). A frame: SDL events into the
// world's input, app-state changes and window keys; the world's screen set
// to the output size; game time stopped while an ad shows (AdPause.h); one
// engine tick; the scene, the ad overlay and the debug read-out drawn; the
// frame shown; then a wait for the next frame when pacing. The first
// skipFrames frames only tick (nothing is drawn, nothing is timed).
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "app/desktop/AdOverlay.h"
#include "app/desktop/AdPause.h"
#include "app/desktop/AppStateBridge.h"
#include "app/desktop/AudioBridge.h"
#include "app/desktop/DebugOverlay.h"
#include "app/desktop/DesktopApp.h"
#include "app/desktop/FramePacer.h"
#include "app/desktop/FrameRenderer.h"
#include "app/desktop/FrameStats.h"
#include "app/desktop/InputBridge.h"
#include "app/desktop/Screenshot.h"
#include "app/desktop/SdlRuntime.h"
#include "app/desktop/Window.h"

namespace sf {

class DesktopSession {
  public:
    DesktopSession(Engine& engine, const DesktopOptions& options,
                   std::string fontPath = kDefaultFontPath);
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // Starts SDL, the window, drawing and sound. "" or why not.
    std::string Open();
    // One frame. False once the session is over (closed, or the frames run).
    bool Step();
    // 0, or 1 when the screenshot could not be taken or written.
    int result() const { return result_; }
    int framesTicked() const { return ticks_; }
    // Open failed because there is no display to open a window on.
    bool displayMissing() const { return sdl_ && sdl_->noDisplay(); }

    // The frame drawn last. Off-screen, and with GL, it stays readable after Step.
    std::optional<FrameImage> Capture() const;
    Window* window() const { return window_.get(); }
    // Drawing with OpenGL (else the software painter).
    bool usesGl() const { return renderer_ && renderer_->usesGl(); }
    // The GL renderer; null when drawing with the software painter.
    const gl::GlRenderer* gl() const { return renderer_ ? renderer_->gl() : nullptr; }
    const InputBridge& input() const { return input_; }
    const DebugOverlay& debug() const { return debug_; }
    // What the drawn frames cost so far.
    const FrameStats& stats() const { return stats_; }

  private:
    bool PumpEvents();
    // Input, the bot's hands and one engine tick.
    void Tick();
    // A frame of the skipped start: events and a tick, no drawing.
    bool SkipFrame();
    bool RanAllFrames() const;
    // The window's own keys (F11, F3).
    void HandleWindowKey(const SDL_KeyboardEvent& key);
    void SyncSize();
    // After a scene load (and at the start): an unshown frame of the new
    // scene builds what it will draw (FrameRenderer::WarmUp).
    void WarmUpNewScene();
    void Render();
    bool Finish(bool drawFirst);
    std::string Title() const;

    Engine& engine_;
    const DesktopOptions options_;
    const std::string fontPath_;
    std::unique_ptr<SdlRuntime> sdl_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<FrameRenderer> renderer_;
    std::unique_ptr<AudioBridge> audio_;
    InputBridge input_;
    AppStateBridge appState_;
    AdOverlay ad_;
    AdPause adPause_;
    DebugOverlay debug_;
    FramePacer pacer_;
    FrameStats stats_;
    bool pace_ = false;
    bool done_ = false;
    int ticks_ = 0;
    std::optional<uint64_t> warmedLoad_;  // SceneManager::loads() at the last warm-up
    int result_ = 0;
    std::optional<std::chrono::steady_clock::time_point> lastStep_;
};

}  // namespace sf
