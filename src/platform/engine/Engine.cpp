/*
 * Drives one world frame by frame: Tick advances the clock, then runs the scene's callbacks, the
 * systems' hooks, delayed calls and routines in a fixed order. Time in the world is the shared
 * state they read, so it is updated first. Scene changes wait for EndFrame, which lets Tick hold
 * one scene reference throughout.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/scene/Scene.h"

namespace sf {

Engine::Engine(std::unique_ptr<Clock> clock)
    : Engine(AssetLibrary::DefaultRoot(), std::move(clock)) {}

Engine::Engine(std::filesystem::path assetsRoot, std::unique_ptr<Clock> clock)
    : world_(std::move(assetsRoot)), clock_(std::move(clock)), scenes_(world_) {
    world_.Set(&scenes_);
    scenes_.SetSystems(&systems_);
}

Engine::~Engine() {
    // Unloading comes first, while the world's parts still exist; the clears after it also drop
    // routines and calls added during the unload.
    scenes_.Active().Unload(/*survivorsToo=*/true);
    world_.routines.Clear();
    world_.delayedCalls.Clear();
    systems_.clear();
    // Scenes go with scenes_; the world's parts after them, in ~World.
}

void Engine::AddSystem(EngineSystem* system) {
    systems_.push_back(system);
}

void Engine::RemoveSystem(EngineSystem* system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

void Engine::AdvanceTime() {
    Time& time = world_.time;
    double raw = std::max(0.0, clock_->NextFrameSeconds());
    // A long frame loses its excess from unscaled time as well: with a 0.1 s maximum, a 0.5 s
    // frame counts as 0.1 s, and as 0.05 s of scaled time at timeScale 0.5.
    double unscaled = std::min(raw, static_cast<double>(time.maximumDeltaTime));
    ++time.frameCount;
    time.unscaledDeltaTime = static_cast<float>(unscaled);
    time.deltaTime = static_cast<float>(unscaled * time.timeScale);
    time.unscaledTime += unscaled;
    time.time += unscaled * time.timeScale;
}

void Engine::RunFixedSteps(Scene& scene) {
    Time& time = world_.time;
    const double step = time.fixedDeltaTime;
    fixedAccumulator_ += time.deltaTime;
    // The capped frame time also caps how many steps one frame catches up.
    const int maxSteps = static_cast<int>(std::ceil(time.maximumDeltaTime / step - 1e-9));
    lastFixedSteps_ = 0;
    const float frameDelta = time.deltaTime;
    // Leftover time carries over: 0.05 s with a 0.02 s step runs two steps and keeps 0.01 s. The
    // 1e-9 stops rounding from delaying a step that is due.
    while (fixedAccumulator_ + 1e-9 >= step && lastFixedSteps_ < maxSteps) {
        fixedAccumulator_ -= step;
        ++lastFixedSteps_;
        time.fixedTime += step;
        time.inFixedTimeStep = true;
        // FixedUpdate code reading deltaTime gets the step length; the frame's value is put back
        // after each step.
        time.deltaTime = static_cast<float>(step);
        scene.RunFixedUpdate();
        for (EngineSystem* s : systems_) s->FixedStep(scene, static_cast<float>(step));
        time.inFixedTimeStep = false;
        time.deltaTime = frameDelta;
    }
    // A high timeScale can add more time than maxSteps uses up, so the backlog is cut to one step
    // instead of growing every frame.
    if (lastFixedSteps_ == maxSteps) fixedAccumulator_ = std::min(fixedAccumulator_, step);
}

void Engine::EndFrame() {
    Scene& scene = scenes_.Active();
    scene.FlushDestroyed();
    scenes_.AdvanceAsync();
    scenes_.ApplyPending();
    // Fetches the active scene again, since ApplyPending may have replaced the one above.
    for (EngineSystem* s : systems_) s->EndFrame(scenes_.Active());
}

void Engine::Tick() {
    AdvanceTime();
    const Time& time = world_.time;
    Scene& scene = scenes_.Active();
    scene.RunPendingStarts();
    RunFixedSteps(scene);
    for (EngineSystem* s : systems_) s->BeginFrame(scene);
    world_.delayedCalls.FireImmediate();
    scene.RunUpdate();
    world_.delayedCalls.FireDue();
    world_.routines.ResumeDue();
    for (EngineSystem* s : systems_) s->LateSystems(scene, time.deltaTime, time.unscaledDeltaTime);
    scene.RunLateUpdate();
    for (EngineSystem* s : systems_) s->Render(scene);
    EndFrame();
}

void Engine::Run(int frames) {
    for (int i = 0; i < frames; ++i) Tick();
}

void Engine::RunFor(double seconds) {
    const Time& time = world_.time;
    // The small margin keeps rounding in the summed time from costing an extra tick.
    const double end = time.time + seconds - 1e-9;
    while (time.time < end) Tick();
}

// `done` is first asked after a tick, so with `seconds` at 0 or less it is never called and the
// result is false.
bool Engine::RunUntil(const std::function<bool()>& done, double seconds) {
    const Time& time = world_.time;
    const double end = time.time + seconds;
    while (time.time < end) {
        Tick();
        if (done()) return true;
    }
    return false;
}

}  // namespace sf
