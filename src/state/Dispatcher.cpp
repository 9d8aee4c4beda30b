#include "state/Dispatcher.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/StartupHooks.h"

namespace sf {
namespace {

// The queue exists before the first scene loads, whatever that scene holds.
const StartupHook kCreateQueue([] {
    if (!Engine::Exists()) {
        Log::Error("Dispatcher: start-up hook ran without an engine; no main-thread queue");
        return;
    }
    Dispatcher::CreateInstance();
});

}  // namespace

void Dispatcher::RunOnMainThread(std::function<void()> action) {
    std::lock_guard lock(_backlogMutex);
    _noParamActionBacklog.push_back(std::move(action));
    _queued.store(true, std::memory_order_release);
}

size_t Dispatcher::PendingCount() {
    std::lock_guard lock(_backlogMutex);
    return _noParamActionBacklog.size();
}

Dispatcher* Dispatcher::CreateInstance() {
    if (Dispatcher* live = _instance.Get()) return live;
    Engine& engine = Engine::Current();
    SceneObject* object = engine.ActiveScene().CreateObject("Dispatcher");
    auto* dispatcher = object->AddComponent<Dispatcher>();  // Awake makes it the instance
    engine.Scenes().KeepAcrossLoads(object);
    return dispatcher;
}

void Dispatcher::Awake() {
    if (!_instance) _instance = this;
}

void Dispatcher::Update() {
    if (_instance.Get() != this) return;  // a stray second queue never drains the backlog
    if (!_queued.load(std::memory_order_acquire)) return;
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(_backlogMutex);
        batch.swap(_noParamActionBacklog);
        _queued.store(false, std::memory_order_relaxed);
    }
    // Outside the lock: an action may post more work, which waits for the next frame.
    for (auto& action : batch)
        if (action) action();
}

void Dispatcher::Clear() {
    std::lock_guard lock(_backlogMutex);
    _noParamActionBacklog.clear();
    _queued.store(false, std::memory_order_relaxed);
}

void Dispatcher::OnDestroy() {
    if (_instance.Get() == this) Clear();
}

void Dispatcher::Describe(TypeBuilder<Dispatcher>& t) { t.Name("Dispatcher"); }

}  // namespace sf
