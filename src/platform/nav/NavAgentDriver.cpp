#include "platform/nav/NavAgentDriver.h"

#include <algorithm>
#include <limits>

#include "platform/math/Quat.h"
#include "platform/nav/DetourVec.h"
#include "platform/scene/SceneObject.h"

namespace sf {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// A transform moved further than this since the agent placed it was moved
// by someone else: the agent follows it.
constexpr float kMovedElsewhere = 1e-3f;
// Around a goal crowded by other agents, this many radii count as close enough.
constexpr float kCrowdedGoalRadii = 4.0f;
constexpr float kMinCrowdedGoalRange = 1.0f;
// Within this many radii of stopping, an agent steers straight along its path.
constexpr float kFinalApproachRadii = 2.0f;

bool Requesting(unsigned char targetState) {
    return targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

void ZeroVelocity(dtCrowdAgent& ag) {
    for (int i = 0; i < 3; ++i) ag.vel[i] = ag.nvel[i] = ag.dvel[i] = 0;
}

// Distance to the end through the corners the crowd steers by; `exact`
// tells whether the last of them is the end of the path.
float CornerDistance(const dtCrowdAgent& ag, bool* exact) {
    Vec3 prev = FromDt(ag.npos);
    if (ag.ncorners == 0) {
        *exact = true;
        return Vec3::Distance(prev, FromDt(ag.corridor.getTarget()));
    }
    float d = 0;
    for (int i = 0; i < ag.ncorners; ++i) {
        const Vec3 c = FromDt(&ag.cornerVerts[i * 3]);
        d += Vec3::Distance(prev, c);
        prev = c;
    }
    *exact = (ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
    return d;
}

float CrowdedGoalRange(const NavAgent& a) {
    return a.stoppingDistance + std::max(kMinCrowdedGoalRange, kCrowdedGoalRadii * a.radius);
}

}  // namespace

bool NavAgentDriver::Walking(const NavAgent& a) const {
    return a.phase_ == NavAgent::Phase::Pending || a.phase_ == NavAgent::Phase::Walking;
}

dtCrowdAgentParams NavAgentDriver::ParamsFor(const NavAgent& a) const {
    dtCrowdAgentParams p{};
    p.radius = std::clamp(a.radius, 0.01f, NavCrowd::kMaxAgentRadius);
    p.height = std::max(0.01f, a.height);
    p.maxAcceleration = std::max(0.0f, a.acceleration);
    p.maxSpeed = a.isStopped ? 0.0f : std::max(0.0f, a.speed);
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    // No separation: it only spreads agents apart, and near a goal held by
    // others it would keep pushing the arriving agent away.
    p.separationWeight = 0;
    const bool steering = Walking(a) && !a.isStopped;
    p.updateFlags = steering ? (DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO) : 0;
    // Avoidance keeps a radius off the mesh edges too, so it would stop the
    // agent short of a goal on an edge (a point beside a shelf); the last
    // stretch runs straight along the path, and bumping into other agents
    // is still resolved.
    if (steering && !a.finalApproach_) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    return p;
}

bool NavAgentDriver::Join(NavAgent& a) {
    const Vec3 at = a.transform()->position();
    const int slot = crowd_.Add(&a, at, ParamsFor(a));
    if (slot < 0) return false;
    a.slot_ = slot;
    a.lastPlaced_ = at;
    return true;
}

void NavAgentDriver::Leave(NavAgent& a) {
    if (InCrowd(a)) crowd_.Remove(a.slot_);
    a.slot_ = -1;
}

bool NavAgentDriver::Request(NavAgent& a, Vec3 target, bool again) {
    if (!InCrowd(a) || crowd_.Agent(a.slot_).state == DT_CROWDAGENT_STATE_INVALID) return false;
    NavPoint goal;
    if (!mesh_.Nearest(target, settings_.SnapReach(), &goal)) return false;
    if (!again && Walking(a) && a.requested_ == target) return true;
    if (!crowd_.detour().requestMoveTarget(a.slot_, goal.poly, ToDt(goal.position))) return false;
    a.requested_ = target;
    a.destination_ = goal.position;
    a.finalApproach_ = false;
    a.phase_ = NavAgent::Phase::Pending;
    a.crowdPending_ = true;
    a.watch_.Restart();
    a.remainingStep_ = 0;
    return true;
}

void NavAgentDriver::Replan(NavAgent& a) {
    if (!Walking(a)) return;
    if (!Request(a, a.requested_, true)) Halt(a, NavAgent::Phase::GaveUp, 0);
}

bool NavAgentDriver::Warp(NavAgent& a, Vec3 position) {
    NavPoint p;
    const float* reach = crowd_.detour().getQueryHalfExtents();
    if (!mesh_.Nearest(position, FromDt(reach), &p)) return false;
    Leave(a);
    a.transform()->SetPosition(p.position);
    if (!Join(a)) return false;
    a.phase_ = NavAgent::Phase::Idle;
    a.crowdPending_ = false;
    a.velocity_ = Vec3::Zero();
    return true;
}

void NavAgentDriver::ResetPath(NavAgent& a) {
    if (InCrowd(a)) {
        crowd_.detour().resetMoveTarget(a.slot_);
        ZeroVelocity(crowd_.EditableAgent(a.slot_));
    }
    a.phase_ = NavAgent::Phase::Idle;
    a.crowdPending_ = false;
    a.velocity_ = Vec3::Zero();
}

void NavAgentDriver::BeforeStep(NavAgent& a) {
    if (!InCrowd(a)) return;
    const Vec3 at = a.transform()->position();
    if (Vec3::Distance(at, a.lastPlaced_) > kMovedElsewhere) {
        // Moved by game code: continue from there, towards the same goal.
        Leave(a);
        if (!Join(a)) return;
        if (Walking(a)) Replan(a);
    }
    const dtCrowdAgentParams params = ParamsFor(a);
    crowd_.detour().updateAgentParameters(a.slot_, &params);
    if (a.isStopped) ZeroVelocity(crowd_.EditableAgent(a.slot_));
}

void NavAgentDriver::AfterStep(NavAgent& a, float dt) {
    if (!InCrowd(a)) return;
    dtCrowdAgent& ag = crowd_.EditableAgent(a.slot_);
    if (Walking(a)) Track(a, ag, dt);
    const bool moving = a.phase_ == NavAgent::Phase::Walking && !a.isStopped;
    a.velocity_ = moving ? FromDt(ag.vel) : Vec3::Zero();
    MoveTransform(a, ag, dt);
}

void NavAgentDriver::Track(NavAgent& a, dtCrowdAgent& ag, float dt) {
    if (ag.state != DT_CROWDAGENT_STATE_WALKING) {  // lost the mesh under its feet
        Halt(a, NavAgent::Phase::GaveUp, 0);
        return;
    }
    if (Requesting(ag.targetState)) {
        a.crowdPending_ = true;
        return;
    }
    if (ag.targetState != DT_CROWDAGENT_TARGET_VALID) {  // no path can be found
        Halt(a, NavAgent::Phase::GaveUp, 0);
        return;
    }
    if (a.phase_ == NavAgent::Phase::Pending && AimNearer(a, ag)) return;
    a.crowdPending_ = false;
    a.phase_ = NavAgent::Phase::Walking;
    if (a.isStopped) {
        a.watch_.Restart();
        return;
    }
    CheckArrival(a, ag, dt);
}

bool NavAgentDriver::AimNearer(NavAgent& a, const dtCrowdAgent& ag) {
    if (ag.corridor.getLastPoly() == ag.targetRef) return false;  // the path reaches the goal
    const NavPoint end{ag.corridor.getLastPoly(), FromDt(ag.corridor.getTarget())};
    const NavPoint nearer = mesh_.NearestReachable(end, a.destination_);
    if (Vec3::Distance(nearer.position, end.position) <= kSnapDistance) return false;
    if (!crowd_.detour().requestMoveTarget(a.slot_, nearer.poly, ToDt(nearer.position))) return false;
    a.crowdPending_ = true;
    return true;
}

void NavAgentDriver::CheckArrival(NavAgent& a, dtCrowdAgent& ag, float dt) {
    const float crowdedRange = CrowdedGoalRange(a);
    const float remaining = PathRemaining(a, ag, crowdedRange);
    a.watch_.Observe(remaining, dt, a.speed);
    a.finalApproach_ = remaining <= a.stoppingDistance + kFinalApproachRadii * a.radius;
    if (remaining <= a.stoppingDistance) {
        Halt(a, NavAgent::Phase::Arrived, remaining);
    } else if (remaining <= kSnapDistance) {
        const float* end = ag.corridor.getTarget();
        for (int i = 0; i < 3; ++i) ag.npos[i] = end[i];
        Halt(a, NavAgent::Phase::Arrived, 0);
    } else if (a.watch_.Stalled() && remaining <= crowdedRange) {
        // Others hold the goal: the walk ends here, where it got stuck.
        Halt(a, NavAgent::Phase::Arrived, 0);
    }
}

float NavAgentDriver::PathRemaining(const NavAgent& a, const dtCrowdAgent& ag, float enough) const {
    bool exact = false;
    float d = CornerDistance(ag, &exact);
    if (!exact && d <= enough)
        d = mesh_.PathLength(FromDt(ag.npos), FromDt(ag.corridor.getTarget()), ag.corridor.getPath(),
                             ag.corridor.getPathCount());
    if (exact || d <= enough) {
        a.remainingCache_ = d;
        a.remainingStep_ = step_;
    }
    return d;
}

float NavAgentDriver::RemainingDistance(const NavAgent& a) const {
    switch (a.phase_) {
        case NavAgent::Phase::Idle:
        case NavAgent::Phase::GaveUp: return 0;
        case NavAgent::Phase::Arrived: return a.arrivedRemaining_;
        case NavAgent::Phase::Pending: return kInfinity;
        case NavAgent::Phase::Walking: break;
    }
    if (a.crowdPending_ || !InCrowd(a)) return kInfinity;
    if (a.remainingStep_ == step_ && step_ != 0) return a.remainingCache_;
    return PathRemaining(a, crowd_.Agent(a.slot_), kInfinity);
}

// The corners ahead are the start of the path, so their length is a lower
// bound of the whole: past `distance` already, the rest need not be walked.
bool NavAgentDriver::RemainingExceeds(const NavAgent& a, float distance) const {
    if (a.phase_ == NavAgent::Phase::Walking && !a.crowdPending_ && InCrowd(a)) {
        bool exact = false;  // either way the corners' length bounds the path's from below
        if (CornerDistance(crowd_.Agent(a.slot_), &exact) > distance) return true;
    }
    return RemainingDistance(a) > distance;
}

void NavAgentDriver::Halt(NavAgent& a, NavAgent::Phase phase, float remaining) {
    if (InCrowd(a)) {
        crowd_.detour().resetMoveTarget(a.slot_);
        ZeroVelocity(crowd_.EditableAgent(a.slot_));
    }
    a.phase_ = phase;
    a.arrivedRemaining_ = remaining;
    a.crowdPending_ = false;
    a.velocity_ = Vec3::Zero();
}

void NavAgentDriver::MoveTransform(NavAgent& a, const dtCrowdAgent& ag, float dt) {
    SceneObject* t = a.transform();
    // A standing agent leaves its transform alone, so nothing derived from
    // it (colliders, children) is recomputed for no change.
    if (const Vec3 p = FromDt(ag.npos); !(p == t->position())) t->SetPosition(p);
    a.lastPlaced_ = t->position();
    const Vec3 flat(a.velocity_.x, 0, a.velocity_.z);
    if (a.updateRotation && flat.SqrLength() > 1e-4f)
        t->SetRotation(Quat::RotateTowards(t->rotation(), Quat::LookRotation(flat), a.angularSpeed * dt));
}

}  // namespace sf
