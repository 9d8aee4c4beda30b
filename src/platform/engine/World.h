#pragma once
// Everything one running game owns: its time, handle table, random source,
// delayed calls, routines, asset library, screen, scene manager and the
// systems plugged into it (physics, navigation, tweens, input, UI, audio,
// clips, vibration, services, the store) and the game's shared state.
//
// Nothing of the engine is process-wide: two worlds run side by side on two
// threads without touching each other. Components reach their world through
// their object (`Component::world()`), the way a handle names the table it
// was issued by. A world is main-thread only (the thread that ticks it).
//
// The world names its systems by forward declaration only, so this header
// costs the core nothing; a caller includes the system's own header to use
// it. The systems are installed by the engine builder (BuildEngine in
// platform/runtime) and asserted present when asked for.
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/DelayedCalls.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/math/Random.h"
#include "platform/scene/AssetLibrary.h"
#include "platform/scene/Handle.h"

namespace sf {

class PhysicsWorld;
class NavWorld;
class TweenSystem;
class Input;
class UiSystem;
class AudioSystem;
class ClipLibrary;
class Vibration;
class Services;
class StartupHooks;
class PrefStore;
class SceneManager;
class Camera;
class Canvas;

class World {
  public:
    World();
    explicit World(std::filesystem::path assetsRoot);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // ---- owned by value: the core ----
    Time time;
    Screen screen;
    RandomStream random;
    HandleTable handles;
    DelayedCalls delayedCalls{*this};
    RoutineScheduler routines{*this};
    AssetLibrary assets;
    // Enabled cameras and canvases in order of enabling, kept by the
    // components themselves (OnEnable/OnDisable) for lookups made many
    // times a frame.
    std::vector<Camera*> cameras;
    std::vector<Canvas*> canvases;
    // For those components: joins a list once, leaves it.
    template <class T>
    static void Enlist(std::vector<T*>& list, T* item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    template <class T>
    static void Delist(std::vector<T*>& list, T* item) {
        list.erase(std::remove(list.begin(), list.end(), item), list.end());
    }

    // Scenes made in this world, for ids that no later scene reuses.
    uint64_t NextSceneId() { return nextSceneId_++; }
    // Components attached so far in this world: while it stays the same, no
    // object's hook union has grown.
    uint64_t attachCount = 0;

    // ---- systems (installed by the builder) ----
    PhysicsWorld& physics() const { return Need(physics_); }
    NavWorld& nav() const { return Need(nav_); }
    TweenSystem& tweens() const { return Need(tweens_); }
    Input& input() const { return Need(input_); }
    UiSystem& ui() const { return Need(ui_); }
    AudioSystem& audio() const { return Need(audio_); }
    ClipLibrary& clips() const { return Need(clips_); }
    Vibration& vibration() const { return Need(vibration_); }
    Services& services() const { return Need(services_); }
    StartupHooks& startupHooks() const { return Need(startupHooks_); }
    PrefStore& store() const { return Need(store_); }
    SceneManager& scenes() const { return Need(scenes_); }

    // For the parts a caller may do without.
    bool HasPhysics() const { return physics_ != nullptr; }
    bool HasTweens() const { return tweens_ != nullptr; }
    bool HasInput() const { return input_ != nullptr; }
    bool HasScenes() const { return scenes_ != nullptr; }
    bool HasUi() const { return ui_ != nullptr; }
    bool HasStore() const { return store_ != nullptr; }

    void Set(PhysicsWorld* p) { physics_ = p; }
    void Set(NavWorld* p) { nav_ = p; }
    void Set(TweenSystem* p) { tweens_ = p; }
    void Set(Input* p) { input_ = p; }
    void Set(UiSystem* p) { ui_ = p; }
    void Set(AudioSystem* p) { audio_ = p; }
    void Set(ClipLibrary* p) { clips_ = p; }
    void Set(Vibration* p) { vibration_ = p; }
    void Set(Services* p) { services_ = p; }
    void Set(StartupHooks* p) { startupHooks_ = p; }
    void Set(PrefStore* p) { store_ = p; }
    void Set(SceneManager* p) { scenes_ = p; }

    // Keeps `part` alive as long as the world; parts go in reverse order of
    // adoption, after the scenes have been unloaded.
    template <class T>
    T* Adopt(std::unique_ptr<T> part) {
        T* raw = part.get();
        owned_.push_back(std::shared_ptr<void>(std::move(part)));
        return raw;
    }

    // ---- the application's shared state (the game session) ----
    // Not owned: the session outlives its world's scenes. One object of the
    // application's choosing; `G` must be the type it was attached as.
    void AttachShared(void* shared) { shared_ = shared; }
    template <class G>
    G& shared() const {
        assert(shared_ && "no shared state attached to this world");
        return *static_cast<G*>(shared_);
    }

    // Drops the owned parts, last adopted first (the destructor does; a
    // hand-built world may do it earlier).
    void ReleaseParts();

  private:
    template <class T>
    static T& Need(T* p) {
        assert(p && "system not installed in this world");
        return *p;
    }

    uint64_t nextSceneId_ = 1;
    PhysicsWorld* physics_ = nullptr;
    NavWorld* nav_ = nullptr;
    TweenSystem* tweens_ = nullptr;
    Input* input_ = nullptr;
    UiSystem* ui_ = nullptr;
    AudioSystem* audio_ = nullptr;
    ClipLibrary* clips_ = nullptr;
    Vibration* vibration_ = nullptr;
    Services* services_ = nullptr;
    StartupHooks* startupHooks_ = nullptr;
    PrefStore* store_ = nullptr;
    SceneManager* scenes_ = nullptr;
    void* shared_ = nullptr;
    std::vector<std::shared_ptr<void>> owned_;
};

}  // namespace sf
