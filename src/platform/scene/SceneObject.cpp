/*
 * Builds an object's component list and keeps its place in the hierarchy and its world transform.
 * Local position, rotation and scale are the stored truth, and the world pose is a cache composed
 * through the parent chain on first read after a change. World-space setters convert their
 * argument into the parent's space and store it locally, then mark the cache dirty. Changes to the
 * active flag or the parent end in Lifecycle::RefreshActive, and Attach registers new components
 * with the scene.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cassert>

#include "platform/engine/World.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Scene.h"

namespace sf {

SceneObject::SceneObject(Scene* scene, std::string name) : scene_(scene), name_(std::move(name)) {
    Bind(scene->world());
}
SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    Lifecycle::RefreshActive(this);
}

// Owner, type and hook bits are filled in before RegisterLists and Wake, so both receive a
// complete component already held by components_.
void SceneObject::Attach(std::unique_ptr<Component> c, const TypeInfo& type) {
    Component* raw = c.get();
    raw->Bind(world());
    raw->owner_ = this;
    raw->type_ = &type;
    raw->hooks_ = type.hooks;
    hookUnion_ |= type.hooks;
    if (type.hooks & kTriggerHooks) triggerListeners_.push_back({raw, type.hooks});
    ++world().attachCount;
    components_.push_back(std::move(c));
    scene_->RegisterLists(raw);
    // While a loader is still building the object this stays false, so the component is attached
    // without being woken.
    if (lifecycleLive_) Lifecycle::Wake(raw);
}

Component* SceneObject::AddComponent(const TypeInfo& type) {
    assert(type.create && "type has no factory");
    auto c = type.create();
    Component* raw = c.get();
    Attach(std::move(c), type);
    return raw;
}

Component* SceneObject::GetComponentByTypeName(std::string_view typeName) const {
    for (auto& c : components_)
        if (!c->destroyQueued_ && c->Type().name == typeName) return c.get();
    return nullptr;
}

// ---- hierarchy ----

void SceneObject::SetParent(SceneObject* newParent, bool keepWorld) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // Read before unlinking: these getters may compose through the old parent, which is lost once
    // parent_ changes.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    } else {
        scene_->DetachRoot(this);
    }
    parent_ = newParent;
    MarkWorldDirty();  // stays dirty below: only the new parent is read from here on
    if (parent_) {
        parent_->children_.push_back(this);
    } else {
        scene_->AttachRoot(this);
    }
    if (keepWorld) {
        SetPosition(wp);
        SetRotation(wr);
        // Local scale is world scale divided by the new parent's, per axis: 6 under a parent of 2
        // gives 3. A zero parent axis can't be divided out, so the world value is kept as the
        // local one.
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    }
    Lifecycle::RefreshActive(this);
}

int SceneObject::GetSiblingIndex() const {
    const auto& sib = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find(sib.begin(), sib.end(), this);
    return static_cast<int>(it - sib.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& sib = parent_ ? parent_->children_ : scene_->roots_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // Clamped after removal, so the size excludes this object: moving A in A, B, C to index 5
    // gives 2, hence B, C, A.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

// An empty path returns this object, and empty parts are skipped, so "Arm//Hand" equals
// "Arm/Hand". Among children of the same name the first undestroyed one is taken, with no return
// to try the others.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const SceneObject* next = nullptr;
        for (SceneObject* c : cur->children_)
            if (c->name_ == part && !c->destroyed_) {
                next = c;
                break;
            }
        cur = next;
    }
    return const_cast<SceneObject*>(cur);
}

SceneObject* SceneObject::root() {
    SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

// ---- world transform ----

void SceneObject::ComposeWorld() const {
    if (parent_) {
        // Cleans the ancestors first, which keeps the rule that a dirty object has only dirty
        // descendants. With an unrotated parent at x = 10 and scale 2, local x = 3 lands at 16.
        const WorldPose& p = parent_->World();
        world_.position = p.position + p.rotation * Vec3::Scale(p.scale, localPosition_);
        world_.rotation = p.rotation * localRotation_;
        world_.scale = Vec3::Scale(p.scale, localScale_);
    } else {
        world_ = {localPosition_, localRotation_, localScale_};
    }
    worldDirty_ = false;
}

void SceneObject::MarkSubtreeDirty() {
    worldDirty_ = true;
    ++worldVersion_;
    // Goes through MarkWorldDirty so that already dirty branches are skipped.
    for (SceneObject* c : children_) c->MarkWorldDirty();
}

void SceneObject::SetPosition(Vec3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    MarkWorldDirty();
}

void SceneObject::SetRotation(Quat q) {
    localRotation_ = parent_ ? (parent_->rotation().Inverse() * q).Normalized() : q;
    MarkWorldDirty();
}

Vec3 SceneObject::TransformPoint(Vec3 local) const {
    return position() + rotation() * Vec3::Scale(lossyScale(), local);
}

// Undoes TransformPoint in reverse order: translation, rotation, then scale. An axis with zero
// scale yields 0.
Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    Vec3 v = rotation().Inverse() * (world - position());
    Vec3 s = lossyScale();
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

void SceneObject::LookAt(Vec3 worldPoint, Vec3 up) {
    Vec3 dir = worldPoint - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (dir.SqrLength() < 1e-12f) return;
    SetRotation(Quat::LookRotation(dir, up));
}

}  // namespace sf
