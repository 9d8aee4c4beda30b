#pragma once
// A character that walks the navigation mesh: give it a destination and the
// crowd steers it there along the mesh, around obstacles and other agents.
// Its object's transform follows the agent every frame (after routines,
// before LateUpdate). Path states as the game reads them:
//   idle       no destination: remaining distance 0, no path
//   pending    from SetDestination until a path exists: remaining +infinity
//   walking    remaining distance measured along the path
//   arrived    stopped within stoppingDistance (velocity exactly zero); an
//              unreachable destination ends at the reachable point nearest
//              to it, and a goal held by other agents ends where the agent
//              could get no closer: both count as arrived
#include <cstdint>

#include "platform/math/Vec3.h"
#include "platform/nav/NavArrivalWatch.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class NavAgent : public Component {
public:
    float speed = 3.5f;             // top speed, m/s
    float angularSpeed = 120.0f;    // turn rate while updateRotation is on, degrees/s
    float acceleration = 8.0f;      // m/s²
    float stoppingDistance = 0.0f;  // arrival counts within this distance along the path
    float radius = 0.4f;            // how much room it takes among other agents
    float height = 2.0f;
    bool updateRotation = true;  // turn to face the direction of travel
    bool isStopped = false;      // halts movement along the path; clearing resumes it

    // Sets the goal (snapped onto the mesh nearby); false when the agent or
    // the goal is not on the mesh, or the agent is inactive.
    bool SetDestination(Vec3 target);
    Vec3 destination() const { return destination_; }
    float remainingDistance() const;
    // remainingDistance() > distance, without measuring a long path to its
    // end when its first corners already reach that far.
    bool RemainingDistanceExceeds(float distance) const;
    bool pathPending() const;
    bool hasPath() const { return phase_ == Phase::Walking || phase_ == Phase::Arrived; }
    Vec3 velocity() const { return velocity_; }
    // Moves the agent onto the mesh at `position`; clears the path.
    bool Warp(Vec3 position);
    void ResetPath();
    // The shared arrival test: no path computation pending, remaining
    // distance within the stopping distance, and no path or exactly zero
    // velocity.
    bool ReachedDestinationOrGaveUp() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<NavAgent>& t) {
        t.Name("NavAgent")
            .Field("speed", &NavAgent::speed)
            .Field("angularSpeed", &NavAgent::angularSpeed)
            .Field("acceleration", &NavAgent::acceleration)
            .Field("stoppingDistance", &NavAgent::stoppingDistance)
            .Field("radius", &NavAgent::radius)
            .Field("height", &NavAgent::height)
            .Field("updateRotation", &NavAgent::updateRotation)
            .Field("isStopped", &NavAgent::isStopped)
            .Op("ResetPath", &NavAgent::ResetPath);
    }

private:
    friend class NavAgentDriver;
    friend class NavWorld;

    enum class Phase { Idle, Pending, Walking, Arrived, GaveUp };

    Phase phase_ = Phase::Idle;
    bool crowdPending_ = false;  // the crowd is (re)computing the path
    bool finalApproach_ = false; // close to the end: steer straight at it
    Vec3 requested_;             // destination as asked for
    Vec3 destination_;           // the same, snapped onto the mesh
    Vec3 velocity_;
    float arrivedRemaining_ = 0;
    int slot_ = -1;    // crowd slot; trusted only while the crowd says we own it
    Vec3 lastPlaced_;  // where the agent last put its transform
    NavArrivalWatch watch_;
    mutable float remainingCache_ = 0;
    mutable uint64_t remainingStep_ = 0;  // crowd step the cache belongs to (0: none)
};

}  // namespace sf
