#include "state/Dispatcher.h"

#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "state/SharedState.h"

namespace sf {

Dispatcher* Dispatcher::CreateInstance(World& world) {
    MainThreadQueue& queue = world.shared<SharedState>().Dispatcher;
    if (Dispatcher* live = queue._instance.Get()) return live;
    SceneObject* object = world.scenes().Active().CreateObject("Dispatcher");
    auto* dispatcher = object->AddComponent<Dispatcher>();  // Awake makes it the instance
    world.scenes().KeepAcrossLoads(object);
    return dispatcher;
}

void Dispatcher::Awake() {
    MainThreadQueue& queue = Shared(*this).Dispatcher;
    if (!queue._instance) queue._instance = this;
}

void Dispatcher::Update() {
    MainThreadQueue& queue = Shared(*this).Dispatcher;
    if (queue._instance.Get() != this) return;  // a stray second queue never drains the backlog
    // Outside the lock: an action may post more work, which waits for the next frame.
    for (auto& action : queue.TakeBatch())
        if (action) action();
}

void Dispatcher::OnDestroy() {
    MainThreadQueue& queue = Shared(*this).Dispatcher;
    if (queue._instance.Get() == this) queue.Clear();
}

void Dispatcher::Describe(TypeBuilder<Dispatcher>& t) { t.Name("Dispatcher"); }

}  // namespace sf
