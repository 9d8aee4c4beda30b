#pragma once
// The main-thread queue's component: drains its game's MainThreadQueue
// (SharedState::Dispatcher) in Update. Post with
//   Shared(*this).Dispatcher.RunOnMainThread(action)
// or, from another thread, through a reference to that queue taken on the
// main thread.
//
// One instance for the run, created by a start-up hook before the first
// scene loads (RegisterStateStartup): an object named "Dispatcher" that
// survives scene loads. Destroying the instance drops the actions still
// waiting.
#include "platform/scene/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class World;

class Dispatcher : public Component {
public:
    // The start-up hook's work: creates the instance in `world`'s active
    // scene unless one lives. Returns it.
    static Dispatcher* CreateInstance(World& world);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<Dispatcher>& t);
};

}  // namespace sf
