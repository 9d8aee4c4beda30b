#pragma once
// A behaviour attached to a scene object. Derived classes override the
// lifecycle hooks they need (declare them public); the engine calls only
// the hooks a type overrides. Hook order and timing:
//   Awake      once, when the object is first active (at creation or later)
//   OnEnable   whenever object active and component enabled become true
//   Start      once, before the first Update, in the frame after creation
//   FixedUpdate / OnTrigger*  each fixed step (triggers even while disabled)
//   Update / LateUpdate       each frame while active and enabled
//   OnDisable / OnDestroy     on deactivation / at the end of the destroying frame
#include <cstdint>
#include <string>
#include <string_view>

// Every component reaches its world, so its users see the whole of it.
#include "platform/engine/World.h"
#include "platform/scene/Handle.h"

namespace sf {

class SceneObject;
class Collider;
class TypeInfo;
class Routine;
class RoutineHandle;
using Transform = SceneObject;

enum HookBit : uint32_t {
    kHookAwake = 1u << 0,
    kHookOnEnable = 1u << 1,
    kHookStart = 1u << 2,
    kHookFixedUpdate = 1u << 3,
    kHookUpdate = 1u << 4,
    kHookLateUpdate = 1u << 5,
    kHookOnDisable = 1u << 6,
    kHookOnDestroy = 1u << 7,
    kHookTriggerEnter = 1u << 8,
    kHookTriggerStay = 1u << 9,
    kHookTriggerExit = 1u << 10,
    kTriggerHooks = kHookTriggerEnter | kHookTriggerStay | kHookTriggerExit,
};

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider* other) { (void)other; }
    virtual void OnTriggerStay(Collider* other) { (void)other; }
    virtual void OnTriggerExit(Collider* other) { (void)other; }

    SceneObject* gameObject() const { return owner_; }
    Transform* transform() const { return owner_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, awake and on an object that is active in the hierarchy.
    inline bool isActiveAndEnabled() const;  // defined in SceneObject.h

    const TypeInfo& Type() const { return *type_; }
    uint32_t Hooks() const { return hooks_; }
    // Destroy was called; the component goes at the end of the frame.
    bool destroyQueued() const { return destroyQueued_; }

    // Timed routines owned by this component (see engine/Routine.h).
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Delayed calls of this component's named operations (see engine/DelayedCalls.h).
    void Invoke(std::string_view operation, float delaySeconds);
    void InvokeRepeating(std::string_view operation, float delaySeconds, float rateSeconds);
    void CancelInvoke(std::string_view operation);
    void CancelInvoke();
    bool IsInvoking(std::string_view operation) const;

    // Convenience: destroy this component's object (deferred to frame end).
    static void Destroy(SceneObject* object);
    static void Destroy(Component* component);

private:
    friend class SceneObject;
    friend class Scene;
    friend class Lifecycle;

    SceneObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    uint32_t hooks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool startQueued_ = false;
    bool destroyQueued_ = false;
    int listSlots_[3] = {-1, -1, -1};  // positions in the scene's per-frame hook lists
};

// Which hooks T overrides, found from the type of &T::Hook.
template <class T>
constexpr uint32_t HookMaskOf() {
    uint32_t m = 0;
#define SF_HOOK_BIT(fn, bit) \
    if constexpr (!std::is_same_v<decltype(&T::fn), decltype(&Component::fn)>) m |= bit;
    SF_HOOK_BIT(Awake, kHookAwake)
    SF_HOOK_BIT(OnEnable, kHookOnEnable)
    SF_HOOK_BIT(Start, kHookStart)
    SF_HOOK_BIT(FixedUpdate, kHookFixedUpdate)
    SF_HOOK_BIT(Update, kHookUpdate)
    SF_HOOK_BIT(LateUpdate, kHookLateUpdate)
    SF_HOOK_BIT(OnDisable, kHookOnDisable)
    SF_HOOK_BIT(OnDestroy, kHookOnDestroy)
    SF_HOOK_BIT(OnTriggerEnter, kHookTriggerEnter)
    SF_HOOK_BIT(OnTriggerStay, kHookTriggerStay)
    SF_HOOK_BIT(OnTriggerExit, kHookTriggerExit)
#undef SF_HOOK_BIT
    return m;
}

}  // namespace sf
