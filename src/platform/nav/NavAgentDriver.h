#pragma once
// Binds one NavAgent to its crowd slot: joins and leaves the crowd, passes
// requests and tunables in before a crowd step, and afterwards reads the
// result back (path state, arrival, velocity) and moves the transform.
#include <cstdint>

#include "platform/nav/NavAgent.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavSettings.h"

namespace sf {

class NavAgentDriver {
public:
    NavAgentDriver(NavCrowd& crowd, const NavMesh& mesh, const NavSettings& settings, uint64_t step)
        : crowd_(crowd), mesh_(mesh), settings_(settings), step_(step) {}

    bool InCrowd(const NavAgent& a) const { return crowd_.Owns(a.slot_, &a); }
    // Takes a crowd slot at the transform's position; false when the crowd is full.
    bool Join(NavAgent& a);
    void Leave(NavAgent& a);

    // A new destination; `again` re-plans even when it is the current one.
    bool Request(NavAgent& a, Vec3 target, bool again);
    // Re-plans a walk in progress (the mesh changed under it).
    void Replan(NavAgent& a);
    // Puts the agent at `position` (snapped onto the mesh) without a path.
    bool Warp(NavAgent& a, Vec3 position);
    void ResetPath(NavAgent& a);

    void BeforeStep(NavAgent& a);
    void AfterStep(NavAgent& a, float dt);
    float RemainingDistance(const NavAgent& a) const;
    bool RemainingExceeds(const NavAgent& a, float distance) const;

    // Closer than this to the end of its path an agent is put on the end.
    static constexpr float kSnapDistance = 0.05f;

private:
    bool Walking(const NavAgent& a) const;
    dtCrowdAgentParams ParamsFor(const NavAgent& a) const;
    void Track(NavAgent& a, dtCrowdAgent& ag, float dt);
    // A path that falls short of the goal is aimed at the reachable point
    // nearest to it instead; true when a new path is being computed.
    bool AimNearer(NavAgent& a, const dtCrowdAgent& ag);
    void CheckArrival(NavAgent& a, dtCrowdAgent& ag, float dt);
    // Remaining path length; exact unless the end lies beyond the crowd's
    // few known corners and the corners alone already exceed `enough`.
    float PathRemaining(const NavAgent& a, const dtCrowdAgent& ag, float enough) const;
    void Halt(NavAgent& a, NavAgent::Phase phase, float remaining);
    void MoveTransform(NavAgent& a, const dtCrowdAgent& ag, float dt);

    NavCrowd& crowd_;
    const NavMesh& mesh_;
    const NavSettings& settings_;
    uint64_t step_;
};

}  // namespace sf
