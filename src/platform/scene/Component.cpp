/*
 * Connects a component to its world: routines and delayed calls are handed to the world's
 * schedulers with this component as their owner, and destruction goes to the scene.
 */
#include "platform/scene/Component.h"

#include "platform/engine/World.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Scene.h"

namespace sf {

void Component::SetEnabled(bool value) {
    // Setting the same value again must not wake or sleep the component a second time.
    if (enabled_ == value) return;
    enabled_ = value;
    // Until the owner's lifecycle is live only the flag is recorded, and no hook runs from here.
    if (!owner_->lifecycleLive_) return;
    if (value) {
        Lifecycle::Wake(this);
    } else {
        Lifecycle::Sleep(this);
    }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return world().routines.Start(this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) { world().routines.Stop(handle); }
void Component::StopAllCoroutines() { world().routines.StopOwnedBy(this); }

void Component::Invoke(std::string_view operation, float delaySeconds) {
    // The negative rate stands where InvokeRepeating passes its interval, and marks a call that
    // does not repeat.
    world().delayedCalls.Add(this, operation, delaySeconds, -1.0f);
}

void Component::InvokeRepeating(std::string_view operation, float delaySeconds, float rateSeconds) {
    world().delayedCalls.Add(this, operation, delaySeconds, rateSeconds);
}

void Component::CancelInvoke(std::string_view operation) { world().delayedCalls.Cancel(this, operation); }
void Component::CancelInvoke() { world().delayedCalls.CancelAll(this); }
bool Component::IsInvoking(std::string_view operation) const {
    return world().delayedCalls.IsPending(this, operation);
}

void Component::Destroy(SceneObject* object) {
    if (object) object->scene()->Destroy(object);
}

void Component::Destroy(Component* component) {
    if (component) component->owner_->scene()->Destroy(component);
}

}  // namespace sf
