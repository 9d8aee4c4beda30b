#include "platform/engine/Engine.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/engine/DelayedCalls.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/scene/Scene.h"

namespace sf {
namespace {
Engine* gCurrent = nullptr;
}

Engine::Engine(std::unique_ptr<Clock> clock) : clock_(std::move(clock)) {
    assert(!gCurrent && "one Engine at a time");
    gCurrent = this;
    Time::Reset();
    scenes_.SetSystems(&systems_);
}

Engine::~Engine() {
    scenes_.Active().Unload(/*survivorsToo=*/true);
    RoutineScheduler::Clear();
    DelayedCalls::Clear();
    gCurrent = nullptr;
}

Engine& Engine::Current() {
    assert(gCurrent && "no Engine");
    return *gCurrent;
}

bool Engine::Exists() { return gCurrent != nullptr; }

void Engine::AddSystem(EngineSystem* system) { systems_.push_back(system); }

void Engine::RemoveSystem(EngineSystem* system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

void Engine::AdvanceTime() {
    double raw = std::max(0.0, clock_->NextFrameSeconds());
    double unscaled = std::min(raw, static_cast<double>(Time::maximumDeltaTime));
    ++Time::frameCount;
    Time::unscaledDeltaTime = static_cast<float>(unscaled);
    Time::deltaTime = static_cast<float>(unscaled * Time::timeScale);
    Time::unscaledTime += unscaled;
    Time::time += unscaled * Time::timeScale;
}

void Engine::RunFixedSteps(Scene& scene) {
    const double step = Time::fixedDeltaTime;
    fixedAccumulator_ += Time::deltaTime;
    // The capped frame time also caps how many steps one frame catches up.
    const int maxSteps = static_cast<int>(std::ceil(Time::maximumDeltaTime / step - 1e-9));
    lastFixedSteps_ = 0;
    const float frameDelta = Time::deltaTime;
    while (fixedAccumulator_ + 1e-9 >= step && lastFixedSteps_ < maxSteps) {
        fixedAccumulator_ -= step;
        ++lastFixedSteps_;
        Time::fixedTime += step;
        Time::inFixedTimeStep = true;
        Time::deltaTime = static_cast<float>(step);
        scene.RunFixedUpdate();
        for (EngineSystem* s : systems_) s->FixedStep(scene, static_cast<float>(step));
        Time::inFixedTimeStep = false;
        Time::deltaTime = frameDelta;
    }
    if (lastFixedSteps_ == maxSteps) fixedAccumulator_ = std::min(fixedAccumulator_, step);
}

void Engine::EndFrame() {
    Scene& scene = scenes_.Active();
    scene.FlushDestroyed();
    scenes_.AdvanceAsync();
    scenes_.ApplyPending();
    for (EngineSystem* s : systems_) s->EndFrame(scenes_.Active());
}

void Engine::Tick() {
    AdvanceTime();
    Scene& scene = scenes_.Active();
    scene.RunPendingStarts();
    RunFixedSteps(scene);
    for (EngineSystem* s : systems_) s->BeginFrame(scene);
    DelayedCalls::FireImmediate();
    scene.RunUpdate();
    DelayedCalls::FireDue();
    RoutineScheduler::ResumeDue();
    for (EngineSystem* s : systems_) s->LateSystems(scene, Time::deltaTime, Time::unscaledDeltaTime);
    scene.RunLateUpdate();
    for (EngineSystem* s : systems_) s->Render(scene);
    EndFrame();
}

void Engine::Run(int frames) {
    for (int i = 0; i < frames; ++i) Tick();
}

void Engine::RunFor(double seconds) {
    const double end = Time::time + seconds - 1e-9;
    while (Time::time < end) Tick();
}

}  // namespace sf
