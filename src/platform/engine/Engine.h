#pragma once
// The frame loop of one world. Engines are independent: several may run in
// one process, each ticked by its own thread.
// Tick runs one frame:
//   1. time          frame time (capped), scaled and unscaled, time scale
//   2. starts        Start of components created since the last frame
//   3. fixed steps   as accumulated time allows: FixedUpdate, then systems
//                    (physics and trigger callbacks)
//   4. input         systems' BeginFrame; zero-delay delayed calls
//   5. Update
//   6. delayed calls that are due, then timed routines
//   7. late systems  tweens, navigation agents
//   8. LateUpdate
//   9. render        systems' Render
//  10. end of frame  deferred destroys, a requested scene load
#include <filesystem>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/EngineSystem.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"

namespace sf {

class Scene;

class Engine {
  public:
    explicit Engine(std::unique_ptr<Clock> clock = std::make_unique<HeadlessClock>());
    Engine(std::filesystem::path assetsRoot, std::unique_ptr<Clock> clock);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void Tick();
    // Runs `frames` ticks.
    void Run(int frames);
    // Runs ticks until `seconds` of scaled game time have passed.
    void RunFor(double seconds);
    // Ticks until `done` holds after a tick, at most `seconds` of scaled
    // game time; whether it came to hold.
    bool RunUntil(const std::function<bool()>& done, double seconds);

    // Systems are not owned (the world adopts them); they run in the order added.
    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);

    // Makes a part of this engine's world, S(world, args...), which the world
    // owns and, where it has a name for it, names (World::Set); an EngineSystem also joins the
    // frame loop, after the systems installed before it. The runtime's builder installs the whole
    // platform this way; a module's own tests install just theirs.
    template <class S, class... Args>
    S& Install(Args&&... args) {
        S* part = world_.Adopt(std::make_unique<S>(world_, std::forward<Args>(args)...));
        if constexpr (requires { world_.Set(part); }) world_.Set(part);
        if constexpr (std::is_base_of_v<EngineSystem, S>) AddSystem(part);
        return *part;
    }

    World& world() { return world_; }
    const World& world() const { return world_; }
    SceneManager& Scenes() { return scenes_; }
    Scene& ActiveScene() { return scenes_.Active(); }
    Clock& clock() { return *clock_; }
    void SetClock(std::unique_ptr<Clock> clock) { clock_ = std::move(clock); }
    // Fixed steps run in the last Tick (for tests and diagnostics).
    int LastFixedSteps() const { return lastFixedSteps_; }

  private:
    void AdvanceTime();
    void RunFixedSteps(Scene& scene);
    void EndFrame();

    // Declared first: the world outlives the scenes and systems that use it.
    World world_;
    std::unique_ptr<Clock> clock_;
    std::vector<EngineSystem*> systems_;
    SceneManager scenes_;
    double fixedAccumulator_ = 0;
    int lastFixedSteps_ = 0;
};

}  // namespace sf
