#pragma once
// The navigation system: builds the mesh from the scene's NavSurface and
// NavObstacle markup, answers path queries and moves every NavAgent.
// The mesh is built on first use after a scene loads (a query, a
// destination, or the first navigation update), from the markup enabled by
// then; markup switched on or off later rebuilds only the tiles around it
// (a floor beyond the current tiles lays the whole mesh out anew), and
// walking agents re-plan.
// Each frame (LateSystems) the crowd steps with the scaled frame time and
// the agents' transforms follow. Agents and markup are visited in the order
// they registered, so equal inputs give equal paths and positions.
// One per world (world.nav()); components reach it through their object's
// world, and the scene settings it builds with are those of the world's
// active scene.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/math/Vec3.h"
#include "platform/nav/NavBox.h"
#include "platform/nav/NavSettings.h"
#include "platform/scene/Handle.h"

namespace sf {

class NavAgent;
class NavAgentDriver;
class NavCrowd;
class NavMarkup;
class NavMesh;
class World;
struct NavGeometry;

class NavWorld : public EngineSystem {
public:
    explicit NavWorld(World& world);
    ~NavWorld() override;
    NavWorld(const NavWorld&) = delete;
    NavWorld& operator=(const NavWorld&) = delete;

    // ---- queries ----
    // Corner points of the path from `from` to `to` (both snapped onto the
    // mesh); towards the nearest reachable point when `to` is out of reach;
    // empty when either end is far from the mesh.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to);
    // Nearest point on the mesh within maxDistance of p.
    bool SamplePosition(Vec3 p, float maxDistance, Vec3* out);

    // ---- engine hooks ----
    void SceneLoaded(Scene& scene) override;
    void SceneUnloading(Scene& scene) override;
    void LateSystems(Scene& scene, float dt, float unscaledDt) override;

    // Builds now (or applies pending markup changes); false without a mesh.
    bool Prepare();
    // Lays the whole mesh out anew at the next use.
    void MarkForRebuild() { fullRebuild_ = true; }
    const NavSettings& settings() const { return settings_; }
    // Tiles built since the last full build (diagnostics, tests).
    int tilesRebuilt() const { return tilesRebuilt_; }
    int agentCount() const;

    // ---- used by the components ----
    void AddMarkup(NavMarkup* markup);
    void RemoveMarkup(NavMarkup* markup);
    void AddAgent(NavAgent* agent);
    void RemoveAgent(NavAgent* agent);
    bool SetDestination(NavAgent& agent, Vec3 target);
    bool Warp(NavAgent& agent, Vec3 position);
    void ResetPath(NavAgent& agent);
    float RemainingDistance(const NavAgent& agent);
    bool RemainingDistanceExceeds(const NavAgent& agent, float distance);

private:
    struct MarkupEntry {
        Ref<NavMarkup> markup;
        NavBox box;           // as last built into the mesh
        bool built = false;   // box is part of the current mesh
    };

    NavAgentDriver Driver();
    NavGeometry Geometry() const;
    void Drop();  // mesh and crowd go; registrations stay
    void BuildAll();
    void ApplyMarkupChanges();
    void RebuildAround(const std::vector<NavBox>& changed);
    void RecreateCrowd(int capacity);
    bool EnsureInCrowd(NavAgent& agent);  // builds first if needed
    bool Joined(NavAgent& agent);         // mesh and crowd exist

    World& world_;
    NavSettings settings_;
    std::unique_ptr<NavMesh> mesh_;
    std::unique_ptr<NavCrowd> crowd_;
    bool built_ = false;       // a build ran since the last scene change
    bool fullRebuild_ = false;
    std::vector<MarkupEntry> markup_;
    std::vector<NavBox> removed_;  // boxes of markup gone since the last build
    std::vector<Ref<NavAgent>> agents_;
    uint64_t step_ = 1;
    int tilesRebuilt_ = 0;
};

}  // namespace sf
