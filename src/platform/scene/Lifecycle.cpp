/*
 * Decides which objects are active and calls the component hooks where that changes. RefreshActive
 * compares an object's stored flag with ComputeActive, wakes or sleeps its components, then goes
 * down to the children; when the flag is unchanged it stops there. Flags such as awoken_ and
 * enableCalled_ change before their hook is called, so a hook that re-enters this code already
 * sees the new state.
 */
#include "platform/scene/Lifecycle.h"

#include <algorithm>
#include <vector>

#include "platform/engine/World.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

bool Lifecycle::ComputeActive(const SceneObject* o) {
    if (!o->activeSelf_ || o->destroyed_ || !o->lifecycleLive_) return false;
    // Reads only the parent's stored flag, so a parent must be refreshed before its children.
    return !o->parent_ || o->parent_->activeInHierarchy_;
}

void Lifecycle::CallAwake(Component* c) {
    if (c->awoken_) return;
    c->awoken_ = true;
    if (c->hooks_ & kHookAwake) c->Awake();
}

void Lifecycle::Wake(Component* c) {
    SceneObject* o = c->owner_;
    if (!o->activeInHierarchy_ || c->destroyQueued_) return;
    // Runs before the enabled_ test, so a disabled component on an active object still gets its
    // Awake.
    CallAwake(c);
    // Awake may have deactivated the object or disabled the component.
    if (!o->activeInHierarchy_ || !c->enabled_ || c->enableCalled_ || c->destroyQueued_) return;
    c->enableCalled_ = true;
    if (c->hooks_ & kHookOnEnable) c->OnEnable();
    // A Sleep from inside OnEnable clears enableCalled_, and then no Start is queued.
    if (!c->started_ && c->enableCalled_) o->scene_->QueueStart(c);
}

void Lifecycle::Sleep(Component* c) {
    if (!c->enableCalled_) return;
    c->enableCalled_ = false;
    if (c->hooks_ & kHookOnDisable) c->OnDisable();
}

void Lifecycle::Deactivated(SceneObject* o) {
    std::vector<Component*> comps;
    for (auto& c : o->components_) comps.push_back(c.get());
    for (Component* c : comps) {
        // Routines stop even for a component that was not enabled, where Sleep does nothing.
        c->world().routines.StopOwnedBy(c);
        Sleep(c);
    }
}

void Lifecycle::WakeInOrder(std::vector<Component*>& wakes) {
    std::stable_sort(wakes.begin(), wakes.end(), [](const Component* a, const Component* b) {
        return a->Type().startOrder < b->Type().startOrder;
    });
    // Destroys are deferred, so every collected component is still there;
    // one that an earlier Awake deactivated or disabled is skipped by Wake.
    for (Component* c : wakes) Wake(c);
}

void Lifecycle::RefreshActive(SceneObject* o, std::vector<Component*>* wakes) {
    bool now = ComputeActive(o);
    if (now == o->activeInHierarchy_) return;
    o->activeInHierarchy_ = now;
    if (now) {
        std::vector<Component*> comps;
        for (auto& c : o->components_) comps.push_back(c.get());
        for (Component* c : comps) {
            if (wakes) {
                wakes->push_back(c);
            } else {
                Wake(c);
            }
        }
    } else {
        Deactivated(o);
    }
    // Children see the parent's new state; snapshot because hooks may re-parent.
    std::vector<Ref<SceneObject>> kids(o->children_.begin(), o->children_.end());
    for (auto& k : kids)
        if (SceneObject* child = k.Get(); child && child->parent_ == o) RefreshActive(child, wakes);
}

}  // namespace sf
