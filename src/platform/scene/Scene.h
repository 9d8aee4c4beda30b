#pragma once
// A scene owns its objects and runs their lifecycle. Objects are kept in
// hierarchy order (roots in creation order, children in sibling order);
// lookups by tag and type walk that order and see active objects only.
// Destroy is deferred: the object reads inactive at once, its OnDisable and
// OnDestroy run in FlushDestroyed at the end of the frame, and then every
// handle to it reads null.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/FieldCodec.h"
#include "platform/scene/SceneObject.h"

namespace sf {

class World;

class Scene {
public:
    Scene(World& world, std::string name);
    ~Scene();  // frees everything without callbacks; call Unload() for an orderly end
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // The world this scene's objects live in.
    World& world() const { return world_; }
    // Unique within the world, unlike the address, which a later scene may reuse.
    uint64_t Id() const { return id_; }
    void SetName(std::string n) { name_ = std::move(n); }
    // Free-form settings of the scene file ("settings" object), read by systems.
    const Json& settings() const { return settings_; }
    void SetSettings(Json s) { settings_ = std::move(s); }

    // ---- creation ----
    // A live, active object: components added to it wake at once.
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    // For loaders: an object whose lifecycle waits for Activate().
    SceneObject* CreateDeferred(std::string name, SceneObject* parent);
    // Runs Awake/OnEnable over a deferred hierarchy (all Awakes of the
    // hierarchy before any Start, which comes next frame).
    void Activate(SceneObject* root);
    // Activates the roots of one load together: Awake/OnEnable of all their
    // components run by their types' start order (file order among equals),
    // as their Starts do.
    void Activate(const std::vector<SceneObject*>& roots);
    // Frees a deferred hierarchy that failed to load; no callbacks run.
    void Discard(SceneObject* root);

    // ---- destruction ----
    void Destroy(SceneObject* object);
    void Destroy(Component* component);
    // Runs queued destroys: OnDisable, OnDestroy, removal. Loops until the
    // queue is empty, so destroys made by OnDestroy also complete.
    void FlushDestroyed();
    // Disables and destroys every object (scene unload), survivors excepted
    // unless asked (engine shutdown).
    void Unload(bool survivorsToo = false);

    // ---- lookup (active objects, hierarchy order) ----
    const std::vector<SceneObject*>& roots() const { return roots_; }
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
    // First active object of that name (slash paths walk from a root).
    SceneObject* FindObject(std::string_view nameOrPath) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (SceneObject* r : roots_)
            if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (SceneObject* r : roots_)
            for (T* t : r->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
        return out;
    }
    size_t ObjectCount() const { return objects_.size(); }

    // ---- frame hooks, run by the engine ----
    void RunPendingStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();

    // ---- survivors across scene loads ----
    void MarkSurvivor(SceneObject* root);
    // Moves survivors (with their hierarchies) into `next`.
    void HandOverSurvivors(Scene& next);

private:
    friend class SceneObject;
    friend class Component;
    friend class Lifecycle;

    enum ListId { kFixedList = 0, kUpdateList = 1, kLateList = 2 };

    SceneObject* NewObject(std::string name, SceneObject* parent, bool live);
    void AttachRoot(SceneObject* o);
    void DetachRoot(SceneObject* o);
    void RegisterLists(Component* c);
    void UnregisterLists(Component* c);
    void QueueStart(Component* c);
    void RunList(ListId id, void (Component::*hook)());
    void CompactLists();
    void FreeObject(SceneObject* o);
    void CollectSubtree(SceneObject* o, std::vector<SceneObject*>& out);

    World& world_;
    uint64_t id_;
    std::string name_;
    Json settings_ = Json::object();
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
    std::vector<Component*> lists_[3];
    bool listsDirty_ = false;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<SceneObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
};

}  // namespace sf
