#pragma once
// An object of a scene: name, tag, layer, active flag, components, and its
// transform (local position, rotation, scale; parent and children).
// Objects are owned by their Scene; keep Ref<SceneObject> across frames,
// never raw pointers. Raw pointers stay valid until the end of the frame in
// which the object is destroyed.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class Scene;

class SceneObject : public Object {
public:
    SceneObject(Scene* scene, std::string name);
    ~SceneObject() override;

    // ---- identity ----
    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int l) { layer_ = l; }
    Scene* scene() const { return scene_; }
    SceneObject* gameObject() { return this; }

    // ---- activation ----
    bool activeSelf() const { return activeSelf_; }
    // Active itself, all ancestors active, and not destroyed.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool IsDestroyed() const { return destroyed_; }

    // ---- components ----
    template <class T>
    T* AddComponent() {
        auto c = std::make_unique<T>();
        T* raw = c.get();
        Attach(std::move(c), TypeRegistry::Of<T>());
        return raw;
    }
    Component* AddComponent(const TypeInfo& type);
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroyQueued_ && ComponentIs<T>(c.get())) return ComponentAs<T>(c.get());
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyQueued_ && ComponentIs<T>(c.get())) out.push_back(ComponentAs<T>(c.get()));
        return out;
    }
    // Depth first, this object included; inactive objects only if asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    Component* GetComponentByTypeName(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Every hook bit of the components ever attached: a cheap "nobody here
    // listens" test. Removing a component leaves its bits, so it may say yes
    // when no component listens any more, never the reverse.
    uint32_t hookUnion() const { return hookUnion_; }
    // The components that override a trigger hook, in attach order, each with
    // its hook bits: trigger delivery reads this instead of visiting every
    // component. Destroyed components leave it with their place in components().
    struct TriggerListener {
        Component* component;
        uint32_t hooks;
    };
    const std::vector<TriggerListener>& triggerListeners() const { return triggerListeners_; }

    // ---- transform: hierarchy ----
    SceneObject* parent() const { return parent_; }
    // Re-parents; keepWorld keeps the world position, rotation and scale.
    void SetParent(SceneObject* newParent, bool keepWorld = true);
    const std::vector<SceneObject*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    SceneObject* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // Child by slash-separated path of names ("Arm/Hand"), or null.
    SceneObject* Find(std::string_view path) const;
    SceneObject* root();
    bool IsChildOf(const SceneObject* ancestor) const;
    // Names from the root down, joined by '/'.
    std::string Path() const;

    // ---- transform: local ----
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        MarkWorldDirty();
    }
    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q) {
        localRotation_ = q;
        MarkWorldDirty();
    }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        MarkWorldDirty();
    }
    Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 e) { SetLocalRotation(Quat::Euler(e)); }

    // ---- transform: world ----
    Vec3 position() const { return World().position; }
    void SetPosition(Vec3 p);
    Quat rotation() const { return World().rotation; }
    void SetRotation(Quat q);
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
    Vec3 lossyScale() const { return World().scale; }
    Vec3 forward() const { return rotation() * Vec3::Forward(); }
    Vec3 right() const { return rotation() * Vec3::Right(); }
    Vec3 up() const { return rotation() * Vec3::Up(); }
    void SetPositionAndRotation(Vec3 p, Quat q) { SetPosition(p); SetRotation(q); }
    void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }
    // Turns +Z towards a world point.
    void LookAt(Vec3 worldPoint, Vec3 up = Vec3::Up());
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
    // Changes whenever the world transform may have changed, so readers can
    // keep values derived from it until then.
    uint64_t worldVersion() const { return worldVersion_; }

private:
    friend class Scene;
    friend class Lifecycle;
    friend class Component;
    void Attach(std::unique_ptr<Component> c, const TypeInfo& type);

    // World transform, composed from the parent's on first read after a
    // change. A dirty object has only dirty descendants (reading one cleans
    // its ancestors first), so marking stops at the first dirty object.
    struct WorldPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale = Vec3::One();
    };
    const WorldPose& World() const {
        if (worldDirty_) ComposeWorld();
        return world_;
    }
    void ComposeWorld() const;
    void MarkWorldDirty() {
        if (!worldDirty_) MarkSubtreeDirty();
    }
    void MarkSubtreeDirty();

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    uint32_t hookUnion_ = 0;  // near the flags below: trigger delivery reads them together
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    bool lifecycleLive_ = false;  // false while a loader is still building it
    bool survivesLoad_ = false;
    // Beside activeInHierarchy_: the physics step reads both for every collider.
    mutable bool worldDirty_ = true;
    uint64_t worldVersion_ = 0;
    size_t storeIndex_ = 0;  // position in the scene's object storage
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<TriggerListener> triggerListeners_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::One();
    mutable WorldPose world_;
};

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (SceneObject* c : children_)
        if (T* t = c->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (SceneObject* c : children_)
        for (T* t : c->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

// Here rather than in Component.h: it needs SceneObject complete, and the
// physics step asks it of every collider every step.
inline bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_->activeInHierarchy() && !destroyQueued_;
}

}  // namespace sf
