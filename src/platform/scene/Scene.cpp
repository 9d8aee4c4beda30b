/*
 * Keeps a scene's objects, steps their components through each frame and takes them apart again.
 * objects_ holds ownership in no particular order, while roots_ and children_ hold plain pointers
 * that give the hierarchy order. Components sit in one list per update phase and remember their
 * slot, so leaving a list only nulls an entry and CompactLists closes the gaps later. Starts and
 * destroys wait in queues of Refs, which read null if the target goes first.
 */
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cassert>

#include "platform/engine/World.h"
#include "platform/scene/Lifecycle.h"

namespace sf {

Scene::Scene(World& world, std::string name)
    : world_(world), id_(world.NextSceneId()), name_(std::move(name)) {}

Scene::~Scene() {
    // Children before parents is irrelevant here: nothing runs, memory goes.
    roots_.clear();
    objects_.clear();
}

SceneObject* Scene::NewObject(std::string name, SceneObject* parent, bool live) {
    objects_.push_back(std::make_unique<SceneObject>(this, std::move(name)));
    SceneObject* o = objects_.back().get();
    o->storeIndex_ = objects_.size() - 1;
    o->parent_ = parent;
    if (parent) {
        parent->children_.push_back(o);
    } else {
        roots_.push_back(o);
    }
    // Must follow the linking above and precede RefreshActive, because ComputeActive reads both
    // this flag and the parent's state. A live object under a deferred parent stays inactive until
    // the parent is activated.
    o->lifecycleLive_ = live;
    if (live) Lifecycle::RefreshActive(o);
    return o;
}

SceneObject* Scene::CreateObject(std::string name, SceneObject* parent) {
    return NewObject(std::move(name), parent, true);
}

SceneObject* Scene::CreateDeferred(std::string name, SceneObject* parent) {
    return NewObject(std::move(name), parent, false);
}

void Scene::Activate(SceneObject* root) {
    std::vector<SceneObject*> all;
    CollectSubtree(root, all);
    // The whole subtree is marked before the refresh, since RefreshActive goes down to children
    // whose own flag would otherwise keep them inactive.
    for (SceneObject* o : all) o->lifecycleLive_ = true;
    Lifecycle::RefreshActive(root);
}

void Scene::Activate(const std::vector<SceneObject*>& roots) {
    std::vector<SceneObject*> all;
    for (SceneObject* root : roots) CollectSubtree(root, all);
    for (SceneObject* o : all) o->lifecycleLive_ = true;
    std::vector<Component*> wakes;
    // Only collects the components while the active flags are set, so all roots already read
    // active when the first Awake runs and lookups there can find them. The single-root version
    // wakes a parent's components before its children become active.
    for (SceneObject* root : roots) Lifecycle::RefreshActive(root, &wakes);
    Lifecycle::WakeInOrder(wakes);
}

void Scene::Discard(SceneObject* root) {
    std::vector<SceneObject*> all;
    CollectSubtree(root, all);
    if (root->parent_) {
        auto& sib = root->parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), root), sib.end());
    } else {
        DetachRoot(root);
    }
    for (SceneObject* o : all) {
        // The lists hold plain pointers, so each component leaves them before its object is freed.
        for (auto& c : o->components_) UnregisterLists(c.get());
        o->children_.clear();
    }
    for (SceneObject* o : all) FreeObject(o);
}

void Scene::CollectSubtree(SceneObject* o, std::vector<SceneObject*>& out) {
    // Parents come before their children: A with children B and C, where B holds D, gives A, B, D,
    // C.
    out.push_back(o);
    for (SceneObject* c : o->children_) CollectSubtree(c, out);
}

void Scene::AttachRoot(SceneObject* o) {
    roots_.push_back(o);
}

void Scene::DetachRoot(SceneObject* o) {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), o), roots_.end());
}

// ---- destruction ----

void Scene::Destroy(SceneObject* object) {
    // Destroying an object marks its whole subtree, so a later call on a descendant is ignored. A
    // child destroyed before its parent is queued first and cut from the parent first, so it is
    // not freed twice.
    if (!object || object->destroyed_) return;
    std::vector<SceneObject*> all;
    CollectSubtree(object, all);
    for (SceneObject* o : all) {
        o->destroyed_ = true;
        o->activeInHierarchy_ = false;  // reads inactive at once; hooks run at frame end
        for (auto& c : o->components_) world_.routines.StopOwnedBy(c.get());
    }
    destroyQueue_.push_back(object);
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroyQueued_) return;
    component->destroyQueued_ = true;
    world_.routines.StopOwnedBy(component);
    componentDestroyQueue_.push_back(component);
}

void Scene::FlushDestroyed() {
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto comps = std::move(componentDestroyQueue_);
        // A moved-from vector has unspecified contents; clearing it makes sure the destroys that
        // hooks queue below start a fresh batch for the next pass.
        componentDestroyQueue_.clear();
        for (auto& ref : comps) {
            Component* c = ref.Get();
            if (!c) continue;
            SceneObject* o = c->owner_;
            Lifecycle::Sleep(c);
            // OnDestroy pairs with Awake: a component that was not woken gets neither.
            if (c->awoken_ && (c->hooks_ & kHookOnDestroy)) c->OnDestroy();
            UnregisterLists(c);
            auto& listeners = o->triggerListeners_;
            listeners.erase(std::remove_if(listeners.begin(), listeners.end(),
                                           [c](const auto& l) { return l.component == c; }),
                            listeners.end());
            auto& v = o->components_;
            v.erase(std::remove_if(v.begin(), v.end(), [c](auto& p) { return p.get() == c; }),
                    v.end());
        }
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        bool rootsDirty = false;
        std::vector<SceneObject*> freed;
        for (auto& ref : objs) {
            SceneObject* root = ref.Get();
            if (!root) continue;
            std::vector<SceneObject*> all;
            CollectSubtree(root, all);
            for (SceneObject* o : all)
                for (auto& c : o->components_) {
                    Lifecycle::Sleep(c.get());
                    if (c->awoken_ && (c->hooks_ & kHookOnDestroy)) c->OnDestroy();
                }
            if (root->parent_) {
                auto& sib = root->parent_->children_;
                sib.erase(std::remove(sib.begin(), sib.end(), root), sib.end());
                root->parent_ = nullptr;
            } else {
                rootsDirty = true;  // removed from roots_ in one pass below
            }
            for (SceneObject* o : all)
                for (auto& c : o->components_) UnregisterLists(c.get());
            freed.insert(freed.end(), all.begin(), all.end());
        }
        // Clears all destroyed roots in one sweep. A root that a hook destroyed during this pass
        // also matches and leaves roots_ now; its own pass still runs its hooks and frees it.
        if (rootsDirty)
            roots_.erase(
                std::remove_if(roots_.begin(), roots_.end(),
                               [](SceneObject* r) { return r->destroyed_ && !r->parent_; }),
                roots_.end());
        // Freeing waits until the hooks of the whole batch have run, so an OnDestroy can still
        // reach other objects destroyed with it.
        for (SceneObject* o : freed) FreeObject(o);
    }
    CompactLists();
}

void Scene::FreeObject(SceneObject* o) {
    size_t i = o->storeIndex_;
    if (i >= objects_.size() || objects_[i].get() != o) return;
    // Swap-remove keeps freeing cheap; hierarchy order lives in roots_/children_.
    std::swap(objects_[i], objects_.back());
    // Freeing B from A, B, C, D gives A, D, C, B, so D takes index 1 before B is popped. If the
    // object was already last, this writes to itself while it still exists.
    objects_[i]->storeIndex_ = i;
    objects_.pop_back();
}

void Scene::Unload(bool survivorsToo) {
    std::vector<SceneObject*> doomed;
    for (SceneObject* r : roots_)
        if (survivorsToo || !r->survivesLoad_) doomed.push_back(r);
    // Each Destroy only marks and queues, so all doomed roots read inactive before the flush runs
    // the first OnDisable.
    for (SceneObject* r : doomed) Destroy(r);
    FlushDestroyed();
}

// ---- lookup ----

namespace {
template <class Fn>
bool Walk(SceneObject* o, Fn& fn) {
    // An inactive object hides its whole subtree. A true result from fn ends the walk at every
    // level.
    if (!o->activeInHierarchy()) return false;
    if (fn(o)) return true;
    for (SceneObject* c : o->children())
        if (Walk(c, fn)) return true;
    return false;
}
}  // namespace

SceneObject* Scene::FindWithTag(std::string_view tag) const {
    SceneObject* found = nullptr;
    auto fn = [&](SceneObject* o) {
        if (o->tag() == tag) found = o;
        return found != nullptr;
    };
    for (SceneObject* r : roots_)
        if (Walk(r, fn)) break;
    return found;
}

std::vector<SceneObject*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    auto fn = [&](SceneObject* o) {
        if (o->tag() == tag) out.push_back(o);
        return false;
    };
    for (SceneObject* r : roots_) Walk(r, fn);
    return out;
}

SceneObject* Scene::FindObject(std::string_view nameOrPath) const {
    size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        // For "Hall/Door/Lock" each active root named "Hall" is asked for "Door/Lock", and the
        // next one is tried if that finds nothing active. A path with a slash is not retried as a
        // plain name.
        std::string_view first = nameOrPath.substr(0, slash);
        for (SceneObject* r : roots_)
            if (r->activeInHierarchy() && r->name() == first)
                if (SceneObject* o = r->Find(nameOrPath.substr(slash + 1));
                    o && o->activeInHierarchy())
                    return o;
        return nullptr;
    }
    SceneObject* found = nullptr;
    auto fn = [&](SceneObject* o) {
        if (o->name() == nameOrPath) found = o;
        return found != nullptr;
    };
    for (SceneObject* r : roots_)
        if (Walk(r, fn)) break;
    return found;
}

// ---- per-frame lists ----

void Scene::RegisterLists(Component* c) {
    const uint32_t bits[3] = {kHookFixedUpdate, kHookUpdate, kHookLateUpdate};
    for (int i = 0; i < 3; ++i)
        if (c->hooks_ & bits[i]) {
            c->listSlots_[i] = static_cast<int>(lists_[i].size());
            lists_[i].push_back(c);
        }
}

void Scene::UnregisterLists(Component* c) {
    for (int i = 0; i < 3; ++i)
        if (c->listSlots_[i] >= 0) {
            // The slot is emptied rather than erased, because RunList may be walking this list by
            // index.
            lists_[i][static_cast<size_t>(c->listSlots_[i])] = nullptr;
            c->listSlots_[i] = -1;
            listsDirty_ = true;
        }
}

void Scene::CompactLists() {
    if (!listsDirty_) return;
    for (int i = 0; i < 3; ++i) {
        auto& l = lists_[i];
        size_t w = 0;
        for (size_t r = 0; r < l.size(); ++r)
            if (l[r]) {
                // Keeps the order: A, null, B becomes A, B, and B's slot goes from 2 to 1. Must
                // not run while RunList is walking, as shifted entries could be skipped.
                l[r]->listSlots_[i] = static_cast<int>(w);
                l[w++] = l[r];
            }
        l.resize(w);
    }
    listsDirty_ = false;
}

void Scene::QueueStart(Component* c) {
    if (c->startQueued_) return;
    c->startQueued_ = true;
    pendingStarts_.push_back(c);
}

void Scene::RunPendingStarts() {
    auto batch = std::move(pendingStarts_);
    pendingStarts_.clear();
    const auto order = [](const Ref<Component>& r) {
        const Component* c = r.Get();
        return c ? c->Type().startOrder : 0;
    };
    const auto before = [&](const Ref<Component>& a, const Ref<Component>& b) {
        return order(a) < order(b);
    };
    if (!std::is_sorted(batch.begin(), batch.end(), before))
        std::stable_sort(batch.begin(), batch.end(), before);
    for (auto& ref : batch) {
        Component* c = ref.Get();
        if (!c) continue;
        // Cleared before the checks, so Wake can queue a skipped component again.
        c->startQueued_ = false;
        if (c->started_ || !c->isActiveAndEnabled()) continue;  // re-queued when enabled again
        // Set before the call, so a component re-enabled inside its own Start is not queued a
        // second time.
        c->started_ = true;
        if (c->hooks_ & kHookStart) c->Start();
    }
}

void Scene::RunList(ListId id, void (Component::*hook)()) {
    auto& l = lists_[id];
    const size_t n = l.size();  // components added during the loop wait a frame
    for (size_t i = 0; i < n; ++i) {
        // Read afresh by index on each step: an earlier hook may have emptied this slot, or added
        // a component and so moved the list's storage.
        Component* c = l[i];
        if (c && c->started_ && c->enabled_ && c->owner_->activeInHierarchy_) (c->*hook)();
    }
}

void Scene::RunFixedUpdate() {
    RunList(kFixedList, &Component::FixedUpdate);
}
void Scene::RunUpdate() {
    RunList(kUpdateList, &Component::Update);
}
void Scene::RunLateUpdate() {
    RunList(kLateList, &Component::LateUpdate);
}

// ---- survivors ----

void Scene::MarkSurvivor(SceneObject* root) {
    if (!root) return;
    root = root->root();  // only whole hierarchies survive
    root->survivesLoad_ = true;
}

void Scene::HandOverSurvivors(Scene& next) {
    std::vector<SceneObject*> keep;
    for (SceneObject* r : roots_)
        if (r->survivesLoad_ && !r->destroyed_) keep.push_back(r);
    for (SceneObject* r : keep) {
        std::vector<SceneObject*> all;
        CollectSubtree(r, all);
        DetachRoot(r);
        next.roots_.push_back(r);
        for (SceneObject* o : all) {
            size_t i = o->storeIndex_;
            next.objects_.push_back(std::move(objects_[i]));
            o->storeIndex_ = next.objects_.size() - 1;
            // Moving out A from A, B, C leaves null, B, C; the swap gives C, B, null, and C takes
            // index 0. When the moved object was last, the slot stays null and the next line skips
            // it.
            std::swap(objects_[i], objects_.back());
            if (objects_[i]) objects_[i]->storeIndex_ = i;
            objects_.pop_back();
            o->scene_ = &next;
            for (auto& c : o->components_) {
                // Must come before registering with the next scene, which overwrites the slot
                // numbers needed to find the old entries.
                UnregisterLists(c.get());
                next.RegisterLists(c.get());
                // The flag says it is already queued, but that queue stays behind with the old
                // scene. Without this entry QueueStart would refuse it and Start would not run.
                if (c->startQueued_) next.pendingStarts_.push_back(c.get());
            }
        }
    }
    CompactLists();
}

}  // namespace sf
