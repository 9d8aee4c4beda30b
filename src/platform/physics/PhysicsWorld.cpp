/*
 * Keeps one entry per registered collider and turns the overlaps between their volumes into
 * ordered trigger callbacks. Each step syncs volumes into the broadphase, tests its pairs and
 * gathers the events before delivering them. Two links tie this together: a collider's
 * registration_ is its index in entries_, and entryOfProxy_ leads from a broadphase id back to
 * that index. A pair's user value is 0 while the two sides do not touch and the contact's number
 * while they do. Queries skip the broadphase and scan the entries, reading volumes from the
 * colliders themselves.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Narrowphase.h"
#include "platform/physics/RayIntersect.h"
#include "platform/scene/SceneObject.h"

namespace sf {

SceneObject* RaycastHit::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}

PhysicsWorld::PhysicsWorld(World& world) : world_(world) {}

PhysicsWorld::~PhysicsWorld() {
    for (Entry& e : entries_)
        if (Collider* c = e.collider) c->registration_ = -1;
}

// The outgoing scene's colliders unregistered themselves while it unloaded;
// survivors keep their contacts. Anything else left over is dropped.
void PhysicsWorld::SceneLoaded(Scene& scene) {
    // Unregister only empties the entry, so entries_ keeps its size during this loop; Compact
    // closes the gaps afterwards.
    for (Entry& e : entries_)
        if (Collider* c = e.collider; c && c->gameObject()->scene() != &scene) Unregister(c);
    Compact();
}

void PhysicsWorld::FixedStep(Scene&, float) {
    Step();
}

// Does nothing for a collider already registered. The volume enters the broadphase only at the
// next Sync. The serial is never reused and does not shift when Compact changes the index, so it
// can order callbacks.
void PhysicsWorld::Register(Collider* c) {
    if (c->registration_ >= 0) return;
    c->registration_ = static_cast<int>(entries_.size());
    Entry e;
    e.ref = c;
    e.collider = c;
    e.owner = c->gameObject();
    e.serial = nextSerial_++;
    entries_.push_back(e);
}

// Leaves a hole instead of erasing, so the indices held by other colliders and by entryOfProxy_
// stay right until Compact rewrites them.
void PhysicsWorld::Unregister(Collider* c) {
    if (c->registration_ < 0) return;
    Entry& e = entries_[static_cast<size_t>(c->registration_)];
    RemoveProxy(e);
    e.ref.Reset();
    e.collider = nullptr;
    c->registration_ = -1;
    holes_ = true;
}

size_t PhysicsWorld::ColliderCount() const {
    size_t n = 0;
    for (const Entry& e : entries_) n += e.collider ? 1 : 0;
    return n;
}

// Resetting the id to -1 makes the next SyncEntry of an active collider add a new proxy, whose
// pairs start without a contact.
void PhysicsWorld::RemoveProxy(Entry& e) {
    if (e.proxy < 0) return;
    broadphase_.Remove(static_cast<GridBroadphase::ProxyId>(e.proxy));
    e.proxy = -1;
}

// Slides live entries down in order and repairs both links to them. With A, a hole and C, C moves
// from index 2 to 1, and its registration_ and entryOfProxy_ slot become 1 too; a stale index
// would lead to another collider's entry.
void PhysicsWorld::Compact() {
    if (!holes_) return;
    size_t w = 0;
    for (size_t r = 0; r < entries_.size(); ++r) {
        Collider* c = entries_[r].collider;
        if (!c) continue;
        entries_[w] = entries_[r];
        c->registration_ = static_cast<int>(w);
        if (entries_[w].proxy >= 0) entryOfProxy_[static_cast<size_t>(entries_[w].proxy)] = w;
        ++w;
    }
    entries_.resize(w);
    holes_ = false;
}

// The order matters: UpdatePairs needs the changes Sync hands to the broadphase, and CollectEvents
// must finish before the first callback, because a callback that registers a collider can
// reallocate entries_ under the references held there.
void PhysicsWorld::Step() {
    Compact();
    Sync();
    broadphase_.UpdatePairs();
    CollectEvents();
    DeliverEvents();
}

void PhysicsWorld::Sync() {
    for (size_t i = 0; i < entries_.size(); ++i) {
        // Most volumes stand still: settle those here, the rest in SyncEntry.
        Entry& e = entries_[i];
        const Collider* c = e.collider;
        if (c && e.proxy >= 0 && c->isActiveAndEnabled() && c->VolumeKept() &&
            c->isTrigger == e.sensor && c->volumeStamp() == e.volumeStamp) {
            // Must be cleared on this path too, or a mark from an earlier step would have
            // CollectEvents test a resting volume again.
            e.changed = false;
            continue;
        }
        SyncEntry(i);
    }
}

void PhysicsWorld::SyncEntry(size_t index) {
    Entry& e = entries_[index];
    e.changed = false;
    Collider* c = e.collider;
    if (!c) {  // unregistered: drop the entry
        RemoveProxy(e);
        holes_ = true;
        return;
    }
    if (!c->isActiveAndEnabled()) {
        RemoveProxy(e);  // leaves quietly: no exit for deactivated or destroyed volumes
        return;
    }
    const WorldShape& shape = c->WorldVolume();
    const bool sensor = c->isTrigger;
    const uint32_t group = c->gameObject()->HandleIndex();
    // Sensor flag and group are given to the broadphase only in Add, so a change in either needs a
    // new proxy. The old contacts end without an Exit, and a pair that still touches gets a new
    // Enter.
    if (e.proxy >= 0 && (sensor != e.sensor || group != e.group)) RemoveProxy(e);
    if (e.proxy < 0) {
        const auto id = broadphase_.Add(shape.Bounds(), group, sensor);
        if (entryOfProxy_.size() <= id) entryOfProxy_.resize(id + 1);
        entryOfProxy_[id] = index;
        e.proxy = static_cast<int>(id);
        e.sensor = sensor;
        e.group = group;
        e.shape = shape;
        e.volumeStamp = c->volumeStamp();
        e.changed = true;
        return;
    }
    if (c->volumeStamp() == e.volumeStamp) return;
    e.volumeStamp = c->volumeStamp();
    if (shape == e.shape) return;  // recomposed, but to the same volume
    const Aabb bounds = shape.Bounds();
    // A shape can change within equal bounds. The broadphase then has nothing to do, but `changed`
    // is still set below so the narrowphase tests its pairs again.
    if (!(bounds == e.shape.Bounds()))
        broadphase_.Move(static_cast<GridBroadphase::ProxyId>(e.proxy), bounds);
    e.shape = shape;
    e.changed = true;
}

namespace {

bool ListensForStay(const SceneObject* o) { return o->hookUnion() & kHookTriggerStay; }

}  // namespace

void PhysicsWorld::CollectEvents() {
    using Kind = TriggerEvent::Kind;
    // Puts the collider registered earlier first, whatever the order of the proxy ids, and sorts
    // by the two serials. Events for existing contacts then overwrite `first` with the contact
    // number: contact 5 between serials 2 and 9 changes its key from (2, 9) to (5, 9).
    auto make = [this](Kind k, const GridBroadphase::Pair& p, size_t pairIndex) {
        const Entry& a = EntryOfProxy(p.a);
        const Entry& b = EntryOfProxy(p.b);
        const bool aFirst = a.serial < b.serial;
        const Entry& lo = aFirst ? a : b;
        const Entry& hi = aFirst ? b : a;
        return OrderedEvent{lo.serial, hi.serial, TriggerEvent{k, lo.ref, hi.ref}, pairIndex};
    };
    enters_.clear();
    stays_.clear();
    quietStays_.clear();
    exits_.clear();
    attachesAtCollect_ = world_.attachCount;
    // Bounds that parted this step end the contact as well.
    for (const GridBroadphase::Pair& p : broadphase_.Separated()) {
        if (p.user == 0) continue;
        exits_.push_back(make(Kind::Exit, p, 0));
        exits_.back().first = p.user;
    }

    std::vector<GridBroadphase::Pair>& pairs = broadphase_.Pairs();
    const size_t firstNew = broadphase_.FirstNewPair();
    for (size_t i = 0; i < pairs.size(); ++i) {
        GridBroadphase::Pair& p = pairs[i];
        const Entry& a = EntryOfProxy(p.a);
        const Entry& b = EntryOfProxy(p.b);
        const bool unchanged = i < firstNew && !a.changed && !b.changed;
        // When neither volume changed, the last verdict stands and is read back from the user
        // value. New pairs have never been tested, so they take the shape test regardless.
        const bool touching = unchanged ? p.user != 0 : ShapesOverlap(a.shape, b.shape);
        if (touching && p.user == 0) {
            enters_.push_back(make(Kind::Enter, p, i));
        } else if (touching) {
            // Zones overlapping for good make lasting contacts nobody hears.
            auto& list = ListensForStay(a.owner) || ListensForStay(b.owner) ? stays_ : quietStays_;
            list.push_back(make(Kind::Stay, p, i));
            list.back().first = p.user;
        } else if (p.user != 0) {
            exits_.push_back(make(Kind::Exit, p, i));
            exits_.back().first = p.user;
            // The bounds still overlap, so the pair stays in the broadphase; 0 makes the next
            // touch an Enter again.
            p.user = 0;
        }
    }
    // Lasting contacts mostly come in order already; checking is cheaper.
    for (auto* list : {&enters_, &stays_, &quietStays_, &exits_})
        if (!std::is_sorted(list->begin(), list->end(), Earlier))
            std::sort(list->begin(), list->end(), Earlier);
    // Numbers are given only after sorting, so they follow registration order rather than the
    // order pairs were found. If (1, 4) was found before (1, 2) and the counter stands at 7, (1,
    // 2) gets 7 and (1, 4) gets 8.
    for (const OrderedEvent& o : enters_) pairs[o.pair].user = nextContact_++;
}

// Enters, then Stays, then Exits, each in order. A quiet Stay (nobody on
// either object listened when it was collected) can reach anyone only once
// a callback has attached a component; from then on the quiet ones go out
// too, each in its place among the others.
void PhysicsWorld::DeliverEvents() {
    // Callbacks may attach components, so the count is read afresh at each
    // quiet Stay, but through a pointer taken once.
    const uint64_t* const attaches = &world_.attachCount;
    for (const OrderedEvent& o : enters_) DeliverTriggerEvent(o.event);
    size_t q = 0;
    // Merges the two sorted lists; the extra round at s == size sends out the quiet Stays left
    // over. Contacts 3 and 8 with quiet 5 and 9 go 3, 5, 8, 9. A quiet Stay passed before anything
    // was attached is not revisited.
    for (size_t s = 0; s <= stays_.size(); ++s) {
        for (; q < quietStays_.size() && (s == stays_.size() || Earlier(quietStays_[q], stays_[s])); ++q)
            if (*attaches != attachesAtCollect_) DeliverTriggerEvent(quietStays_[q].event);
        if (s < stays_.size()) DeliverTriggerEvent(stays_[s].event);
    }
    for (const OrderedEvent& o : exits_) DeliverTriggerEvent(o.event);
}

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                           RaycastHit* hit, TriggerQuery triggers) const {
    const Vec3 dir = direction.Normalized();
    // Written as a negation so that a NaN distance is refused along with negative ones.
    if (dir == Vec3::Zero() || !(maxDistance >= 0)) return false;
    const Collider* best = nullptr;
    // The distance shrinks with each hit and serves as the limit for later volumes. The `!best`
    // test below lets a first hit at exactly maxDistance count, which the strict comparison alone
    // would refuse.
    RayIntersection bestHit{maxDistance, {}};
    for (const Entry& e : entries_) {
        const Collider* c = e.collider;
        if (!c || !c->isActiveAndEnabled()) continue;
        if (triggers == TriggerQuery::Ignore && c->isTrigger) continue;
        if (!(layerMask & LayerBit(c->layer()))) continue;
        RayIntersection h;
        // Strictly nearer only: entries are in registration order.
        if (RayShape(origin, dir, bestHit.distance, c->WorldVolume(), &h) &&
            (!best || h.distance < bestHit.distance)) {
            best = c;
            bestHit = h;
        }
    }
    if (!best) return false;
    if (hit)
        *hit = {const_cast<Collider*>(best), origin + dir * bestHit.distance, bestHit.normal,
                bestHit.distance};
    return true;
}

// Appends to `out` without clearing it. Solid spheres are left out.
void PhysicsWorld::SolidBoxes(const Aabb& region, const SceneObject* ignore,
                              std::vector<OrientedBox>& out) const {
    for (const Entry& e : entries_) {
        const Collider* c = e.collider;
        if (!c || c->isTrigger || !c->isActiveAndEnabled()) continue;
        const WorldShape& s = c->WorldVolume();
        if (s.kind != WorldShape::Kind::Box || !s.box.Bounds().Overlaps(region)) continue;
        if (ignore && c->gameObject()->IsChildOf(ignore)) continue;
        out.push_back(s.box);
    }
}

}  // namespace sf
