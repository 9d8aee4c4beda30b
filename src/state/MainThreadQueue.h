#pragma once
// The main-thread queue's backlog. RunOnMainThread may be called from any
// thread (the advertising services deliver their callbacks on their own);
// the Dispatcher component runs the posted actions on the main thread, in
// posting order, in the Update of a later frame, outside the lock, so an
// action may post more work (which then runs one frame later).
// One per game (SharedState::Dispatcher); a caller on another thread keeps a
// reference to it, never to the component.
#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/scene/Handle.h"

namespace sf {

class Dispatcher;

class MainThreadQueue {
public:
    void RunOnMainThread(std::function<void()> action);
    // Actions waiting to run (diagnostics, tests).
    size_t PendingCount() const;
    // Drops every waiting action.
    void Clear();
    // The main thread: takes the waiting actions, if any. An idle frame costs
    // one atomic load.
    std::vector<std::function<void()>> TakeBatch();

    // The live queue component; null before it is created or once destroyed.
    Ref<Dispatcher> _instance;

private:
    // Set under the lock with every post; read without it each frame.
    std::atomic<bool> _queued{false};
    mutable std::mutex _backlogMutex;
    std::vector<std::function<void()>> _noParamActionBacklog;
};

}  // namespace sf
