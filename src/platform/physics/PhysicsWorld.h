#pragma once
// The physics of the active scene: trigger contacts per fixed step, ray
// casts and the solid volumes character movers slide along. One per world
// (world.physics()), installed with engine.Install<PhysicsWorld>(), which
// also runs its fixed step; colliders reach it through their object's world.
//
// Per fixed step, after the FixedUpdates: volumes are read from their
// objects' transforms, the broadphase updates the candidate pairs, the
// narrowphase decides which pairs touch, and callbacks follow:
//   OnTriggerEnter  on the first step of a contact (no Stay that step),
//   OnTriggerStay   on every later step while it lasts,
//   OnTriggerExit   on the first step after it ends.
// A pair needs at least one trigger and two different objects; callbacks
// go to the components of the colliders' own objects. Within a
// step all Enters come first, then the Stays, then the Exits; new contacts
// go in the registration order of their colliders, older ones in the order
// they began. A collider that is disabled, or whose object is deactivated or
// destroyed, ends its contacts without an Exit; coming back gives a fresh
// Enter.
//
// Queries (Raycast, SolidBoxes) read the transforms as they are at the call,
// so they see objects moved or enabled since the last step.
#include <cstdint>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/physics/GridBroadphase.h"
#include "platform/physics/TriggerEvents.h"
#include "platform/physics/WorldShape.h"
#include "platform/scene/Handle.h"

namespace sf {

class Collider;
class SceneObject;
class World;

constexpr uint32_t kAllLayers = ~0u;
inline uint32_t LayerBit(int layer) {
    return layer >= 0 && layer < 32 ? 1u << layer : 0u;
}

enum class TriggerQuery { Include, Ignore };

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    SceneObject* gameObject() const;
};

class PhysicsWorld : public EngineSystem {
  public:
    explicit PhysicsWorld(World& world);
    // Colliders still registered (a scene that outlives its world's parts)
    // are let go, so they never reach back into a dead world.
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void SceneLoaded(Scene& scene) override;
    void FixedStep(Scene& scene, float dt) override;
    // One physics step: volumes, pairs, trigger callbacks.
    void Step();

    // Nearest volume hit by the ray within maxDistance (may be infinite)
    // among active colliders on the layers of `layerMask`; triggers count
    // unless told otherwise. Rays starting inside a volume pass through it.
    // Equal distances go to the earlier registered collider.
    bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                 RaycastHit* hit, TriggerQuery triggers = TriggerQuery::Include) const;

    // Active solid box volumes whose bounds meet `region`, except those on
    // `ignore` and its descendants.
    void SolidBoxes(const Aabb& region, const SceneObject* ignore,
                    std::vector<OrientedBox>& out) const;

    // Diagnostics.
    size_t ColliderCount() const;
    size_t PairCount() const { return broadphase_.Pairs().size(); }

    // Called by Collider.
    void Register(Collider* c);
    void Unregister(Collider* c);

  private:
    struct Entry {
        Ref<Collider> ref;  // handed to callbacks, which may outlive the collider
        // The same collider while registered (a collider always unregisters
        // before it goes), null after: read without a handle lookup.
        Collider* collider = nullptr;
        const SceneObject* owner = nullptr;  // the collider's object (a component never moves)
        uint64_t serial = 0;  // registration order, for deterministic callbacks
        int proxy = -1;       // broadphase id while in the world
        bool sensor = false;
        uint32_t group = 0;
        bool changed = false;  // volume differs from the last step
        uint64_t volumeStamp = 0;  // the collider's volumeStamp when `shape` was taken
        WorldShape shape;
    };

    void Compact();
    void Sync();
    void SyncEntry(size_t index);
    void RemoveProxy(Entry& e);
    // The step's events, each list in delivery order (storage kept across steps).
    void CollectEvents();
    void DeliverEvents();
    Entry& EntryOfProxy(GridBroadphase::ProxyId id) { return entries_[entryOfProxy_[id]]; }

    World& world_;
    std::vector<Entry> entries_;  // registration order; empty refs are holes
    bool holes_ = false;
    std::vector<size_t> entryOfProxy_;
    GridBroadphase broadphase_;
    uint64_t nextSerial_ = 1;
    uint64_t nextContact_ = 1;  // order of contacts, kept in the pair's user value

    struct OrderedEvent {
        uint64_t first, second;  // sort key: contact age or registration order
        TriggerEvent event;
        size_t pair;
    };
    static bool Earlier(const OrderedEvent& x, const OrderedEvent& y) {
        return x.first != y.first ? x.first < y.first : x.second < y.second;
    }
    std::vector<OrderedEvent> enters_, stays_, quietStays_, exits_;
    uint64_t attachesAtCollect_ = 0;
};

}  // namespace sf
