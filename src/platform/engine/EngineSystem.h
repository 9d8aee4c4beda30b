#pragma once
// A subsystem plugged into the frame loop (physics, navigation, tweens,
// input, rendering). Each hook runs at its place in Engine::Tick; systems
// run in the order they were added.
namespace sf {

class Scene;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // A new scene is built but not awake yet: prepare per-scene state.
    virtual void SceneLoaded(Scene&) {}
    // The active scene is about to be unloaded.
    virtual void SceneUnloading(Scene&) {}
    // After the FixedUpdates of one fixed step (physics, triggers).
    virtual void FixedStep(Scene&, float /*dt*/) {}
    // Before Update: this frame's input state.
    virtual void BeginFrame(Scene&) {}
    // After routines: tweens, agents.
    virtual void LateSystems(Scene&, float /*dt*/, float /*unscaledDt*/) {}
    // After LateUpdate.
    virtual void Render(Scene&) {}
    // Very end of the frame, after destroys.
    virtual void EndFrame(Scene&) {}
};

}  // namespace sf
