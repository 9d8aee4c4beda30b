#pragma once
// The main-thread queue. RunOnMainThread may be called from any thread (the
// advertising services deliver their callbacks on their own); the posted
// actions run on the main thread, in posting order, in the Update of a later
// frame, outside the queue's lock, so an action may post more work (which
// then runs one frame later).
//
// One instance for the run, created by a start-up hook (StartupHooks) before
// the first scene loads: an object named "Dispatcher" that survives scene
// loads. The hook lives in Dispatcher.cpp, which RegisterStateTypes links in.
// Destroying the instance drops the actions still waiting.
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class Dispatcher : public Component {
public:
    static void RunOnMainThread(std::function<void()> action);

    // The start-up hook's work: creates the instance in the active scene
    // unless one lives. Returns it.
    static Dispatcher* CreateInstance();
    static Dispatcher* Instance() { return _instance.Get(); }
    // Actions waiting to run (diagnostics, tests).
    static size_t PendingCount();
    // Drops every waiting action (engine shutdown, tests).
    static void Clear();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<Dispatcher>& t);

private:
    static inline Ref<Dispatcher> _instance;
    // Set under the lock with every post; read without it each frame, so an
    // idle frame costs one atomic load.
    static inline std::atomic<bool> _queued{false};
    static inline std::mutex _backlogMutex;
    static inline std::vector<std::function<void()>> _noParamActionBacklog;
};

}  // namespace sf
