/*
 * Keeps one navigation mesh and one crowd in step with the registered markup and agents. Queries
 * and the frame step go through Prepare, which builds everything on first use and afterwards
 * applies only what changed in the markup. Adding or removing markup just records the change, so
 * the cost falls on the next Prepare. LateSystems joins agents to the crowd, advances it once and
 * lets a NavAgentDriver work on each agent before and after. The crowd refers to the mesh, so it
 * is created after it and destroyed before it.
 */
#include "platform/nav/NavWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/log/Log.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavAgentDriver.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMarkup.h"
#include "platform/nav/NavMesh.h"
#include "platform/scene/Scene.h"

namespace sf {
namespace {

constexpr int kInitialCrowdCapacity = 64;

}  // namespace

NavWorld::NavWorld(World& world) : world_(world) {}
NavWorld::~NavWorld() = default;

// Dereferences both pointers, so callers check crowd_ first; a crowd exists only while its mesh
// does. Make a new driver after anything that may replace the crowd.
NavAgentDriver NavWorld::Driver() { return NavAgentDriver(*crowd_, *mesh_, settings_, step_); }

// ---------------------------------------------------------------- queries

std::vector<Vec3> NavWorld::FindPath(Vec3 from, Vec3 to) {
    if (!Prepare()) return {};
    return mesh_->FindPath(from, to, settings_.SnapReach());
}

bool NavWorld::SamplePosition(Vec3 p, float maxDistance, Vec3* out) {
    if (!Prepare() || maxDistance < 0) return false;
    NavPoint nearest;
    if (!mesh_->Nearest(p, {maxDistance, maxDistance, maxDistance}, &nearest)) return false;
    // The search volume is a cube, whose corners lie beyond maxDistance: with 1, an offset of
    // (0.9, 0.9, 0) is found but is about 1.27 away.
    if (Vec3::Distance(nearest.position, p) > maxDistance) return false;
    if (out) *out = nearest.position;
    return true;
}

// ---------------------------------------------------------------- frame

void NavWorld::SceneUnloading(Scene&) {
    Drop();
    // Agents that survive the load keep no path into the next scene.
    for (const Ref<NavAgent>& a : agents_)
        if (a) a->phase_ = NavAgent::Phase::Idle, a->velocity_ = Vec3::Zero();
}

// Dropping again discards a mesh that a query may have built between unloading and this call.
void NavWorld::SceneLoaded(Scene&) { Drop(); }

void NavWorld::LateSystems(Scene&, float dt, float) {
    if (!Prepare()) return;
    crowd_->RemoveOrphans();
    std::erase_if(agents_, [](const Ref<NavAgent>& a) { return !a; });
    if (dt <= 0) return;  // paused: nothing moves
    // Joined may replace the crowd with a bigger one, so the driver is made only after this loop.
    for (size_t i = 0; i < agents_.size(); ++i)
        if (NavAgent* a = agents_[i].Get()) Joined(*a);
    if (!crowd_) return;  // a bigger crowd could not be made
    {
        NavAgentDriver d = Driver();
        for (const Ref<NavAgent>& a : agents_)
            if (a) d.BeforeStep(*a);
    }
    crowd_->Update(dt);
    // The step count advances between the two passes, and the second driver is made with the new
    // value.
    ++step_;
    NavAgentDriver d = Driver();
    for (const Ref<NavAgent>& a : agents_)
        if (a) d.AfterStep(*a, dt);
}

// ---------------------------------------------------------------- building

void NavWorld::Drop() {
    crowd_.reset();  // before the mesh it steers on
    mesh_.reset();
    built_ = false;
    fullRebuild_ = false;
    removed_.clear();
    tilesRebuilt_ = 0;
    // Entries stay registered but count as unbuilt, so the next build measures their boxes again.
    for (MarkupEntry& e : markup_) e.built = false;
    for (const Ref<NavAgent>& a : agents_)
        if (a) a->slot_ = -1;
}

// built_ stays set even when BuildAll produced no mesh, so a scene without floors is not rebuilt
// on every call; a floor added later triggers the full build.
bool NavWorld::Prepare() {
    if (!built_ || fullRebuild_)
        BuildAll();
    else
        ApplyMarkupChanges();
    return mesh_ && crowd_;
}

NavGeometry NavWorld::Geometry() const {
    NavGeometry g;
    for (const MarkupEntry& e : markup_) {
        const NavMarkup* m = e.markup.Get();
        // Uses the recorded box, not the current one, so all tiles are built from the same state
        // that changes are compared with.
        if (!m || !e.built) continue;
        (m->walkable() ? g.floors : g.solids).push_back(e.box);
    }
    return g;
}

void NavWorld::BuildAll() {
    Drop();
    built_ = true;
    // The active scene's settings as they are now: a scene may change them
    // after loading, before the first use builds the mesh.
    settings_ = world_.HasScenes() ? NavSettings::FromSceneSettings(world_.scenes().Active().settings())
                                   : NavSettings{};
    // Dead entries must go first, since the loop below dereferences markup unchecked.
    std::erase_if(markup_, [](const MarkupEntry& e) { return !e.markup; });
    for (MarkupEntry& e : markup_) {
        e.box = e.markup->WorldBox();
        e.built = true;
    }
    const NavGeometry g = Geometry();
    // LayoutFor takes the first floor without checking, so it must not run on an empty list.
    if (g.floors.empty()) return;
    const NavGrid grid = NavMesh::LayoutFor(settings_, g);
    mesh_ = NavMesh::Build(settings_, grid, g);
    if (!mesh_) {
        Log::Error("navigation: the walkable area is too large for one mesh");
        return;
    }
    // Doubles until every registered agent fits: 100 agents give 128.
    int capacity = kInitialCrowdCapacity;
    while (capacity < static_cast<int>(agents_.size())) capacity *= 2;
    RecreateCrowd(capacity);
}

void NavWorld::ApplyMarkupChanges() {
    std::vector<NavBox> changed = std::move(removed_);
    removed_.clear();
    for (MarkupEntry& e : markup_) {
        const NavMarkup* m = e.markup.Get();
        if (!m) continue;
        if (!e.built) {
            e.box = m->WorldBox();
            e.built = true;
            changed.push_back(e.box);
            // Only a floor can force a new layout, because the tiles cover the floors; a new solid
            // just rebuilds the tiles around it.
            if (m->walkable() && (!mesh_ || !mesh_->grid().Bounds().ContainsXZ(e.box) ||
                                  e.box.min.y < mesh_->grid().minY ||
                                  e.box.max.y + settings_.agentHeight > mesh_->grid().maxY))
                fullRebuild_ = true;  // outside the tile layout: lay it out anew
        } else if (m->isDynamic()) {
            const NavBox now = m->WorldBox();
            // Half a cell is 0.075 by default. The comparison is with the box last built, not last
            // frame's, so slow drift adds up until it counts.
            if (now.Distance(e.box) > 0.5f * settings_.cellSize) {
                // The old place has to be restored and the new one filled, so both boxes are
                // reported.
                changed.push_back(e.box);
                changed.push_back(now);
                e.box = now;
            }
        }
    }
    if (fullRebuild_)
        BuildAll();
    else if (mesh_ && !changed.empty())
        RebuildAround(changed);
}

void NavWorld::RebuildAround(const std::vector<NavBox>& changed) {
    std::vector<NavTile> tiles;
    // Neighbouring boxes can name the same tile; RebuildTiles drops the repeats, and the count
    // below is taken from its own counter.
    for (const NavBox& b : changed)
        for (NavTile t : mesh_->TilesAffectedBy(b)) tiles.push_back(t);
    const int before = mesh_->tileBuilds();
    mesh_->RebuildTiles(tiles, Geometry());
    tilesRebuilt_ += mesh_->tileBuilds() - before;
    if (!crowd_) return;
    NavAgentDriver d = Driver();
    // Agents far from the change replan too, since a passage opened or closed elsewhere can alter
    // their route.
    for (const Ref<NavAgent>& a : agents_)
        if (a && d.InCrowd(*a)) d.Replan(*a);
}

void NavWorld::RecreateCrowd(int capacity) {
    crowd_.reset();
    crowd_ = std::make_unique<NavCrowd>(mesh_->detour(), capacity);
    // After a failure crowd_ stays null and Prepare returns false until the next full build, as
    // nothing else creates a crowd from scratch.
    if (!crowd_->ok()) {
        Log::Error("navigation: cannot create a crowd of " + std::to_string(capacity) + " agents");
        crowd_.reset();
        return;
    }
    NavAgentDriver d = Driver();
    for (const Ref<NavAgent>& a : agents_) {
        if (!a) continue;
        // The old slot number belonged to the crowd just destroyed.
        a->slot_ = -1;
        if (d.Join(*a)) d.Replan(*a);
    }
}

bool NavWorld::EnsureInCrowd(NavAgent& agent) { return Prepare() && Joined(agent); }

bool NavWorld::Joined(NavAgent& agent) {
    if (!crowd_) return false;
    if (Driver().InCrowd(agent)) return true;
    if (Driver().Join(agent)) return true;
    // A failed Join is taken to mean a full crowd, so capacity doubles, for example from 64 to
    // 128. The result is checked again because the new crowd may fail or still not accept the
    // agent.
    RecreateCrowd(crowd_->capacity() * 2);  // joins every registered agent, this one too
    return crowd_ && Driver().InCrowd(agent);
}

// ---------------------------------------------------------------- registration

void NavWorld::AddMarkup(NavMarkup* markup) {
    for (const MarkupEntry& e : markup_)
        if (e.markup == markup) return;
    markup_.push_back({markup, {}, false});
}

void NavWorld::RemoveMarkup(NavMarkup* markup) {
    auto it = std::find_if(markup_.begin(), markup_.end(), [&](const MarkupEntry& e) { return e.markup == markup; });
    if (it == markup_.end()) return;
    // The box is saved before the entry is erased; markup that never reached the mesh leaves
    // nothing to rebuild.
    if (it->built && built_) removed_.push_back(it->box);
    markup_.erase(it);
    if (markup_.empty()) Drop();  // the scene's markup is gone: so is its mesh
}

void NavWorld::AddAgent(NavAgent* agent) {
    // Registration alone does not place the agent in the crowd; that happens in the next
    // LateSystems or when it is given a destination or warped.
    if (std::find(agents_.begin(), agents_.end(), agent) == agents_.end()) agents_.push_back(agent);
}

void NavWorld::RemoveAgent(NavAgent* agent) {
    auto it = std::find(agents_.begin(), agents_.end(), agent);
    if (it == agents_.end()) return;
    // Leave runs while slot_ still holds the agent's place in the crowd.
    if (crowd_) Driver().Leave(*agent);
    agent->slot_ = -1;
    agent->phase_ = NavAgent::Phase::Idle;
    agent->velocity_ = Vec3::Zero();
    agents_.erase(it);
}

int NavWorld::agentCount() const {
    // Dead references stay in the list until LateSystems erases them, so they are not counted.
    return static_cast<int>(std::count_if(agents_.begin(), agents_.end(), [](const Ref<NavAgent>& a) { return !!a; }));
}

// ---------------------------------------------------------------- agents

bool NavWorld::SetDestination(NavAgent& agent, Vec3 target) {
    if (!EnsureInCrowd(agent)) return false;
    return Driver().Request(agent, target, false);
}

bool NavWorld::Warp(NavAgent& agent, Vec3 position) {
    if (!EnsureInCrowd(agent)) return false;
    return Driver().Warp(agent, position);
}

void NavWorld::ResetPath(NavAgent& agent) {
    // Does not call Prepare, so stopping an agent never builds a mesh; without a crowd the state
    // is reset by hand.
    if (crowd_) {
        Driver().ResetPath(agent);
        return;
    }
    agent.phase_ = NavAgent::Phase::Idle;
    agent.velocity_ = Vec3::Zero();
}

bool NavWorld::RemainingDistanceExceeds(const NavAgent& agent, float distance) {
    if (crowd_) return Driver().RemainingExceeds(agent, distance);
    return RemainingDistance(agent) > distance;
}

float NavWorld::RemainingDistance(const NavAgent& agent) {
    if (crowd_) return Driver().RemainingDistance(agent);
    switch (agent.phase_) {
        case NavAgent::Phase::Arrived: return agent.arrivedRemaining_;
        case NavAgent::Phase::Idle:
        case NavAgent::Phase::GaveUp: return 0;
        // With no crowd to measure a pending path, infinity keeps a "close enough" test from
        // passing.
        default: return std::numeric_limits<float>::infinity();
    }
}

}  // namespace sf
