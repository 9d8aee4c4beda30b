/*
 * Passes an agent's movement requests and queries to the world's nav object, identifying itself in
 * each call. Enabling the agent registers it there, and disabling or destroying it asks for
 * removal. Arrival is judged here from the path state, the remaining distance and the velocity.
 */
#include "platform/nav/NavAgent.h"

#include "platform/engine/World.h"
#include "platform/nav/NavWorld.h"
#include "platform/scene/SceneObject.h"

namespace sf {

bool NavAgent::SetDestination(Vec3 target) {
    // OnDisable takes the agent out of nav, so a disabled agent refuses the request.
    if (!isActiveAndEnabled()) return false;
    return world().nav().SetDestination(*this, target);
}

float NavAgent::remainingDistance() const { return world().nav().RemainingDistance(*this); }

bool NavAgent::RemainingDistanceExceeds(float distance) const {
    return world().nav().RemainingDistanceExceeds(*this, distance);
}

bool NavAgent::pathPending() const {
    // A walking agent still counts as pending while crowdPending_ is set.
    return phase_ == Phase::Pending || (phase_ == Phase::Walking && crowdPending_);
}

bool NavAgent::Warp(Vec3 position) {
    if (!isActiveAndEnabled()) return false;
    return world().nav().Warp(*this, position);
}

void NavAgent::ResetPath() { world().nav().ResetPath(*this); }

bool NavAgent::ReachedDestinationOrGaveUp() const {
    // A pending path never counts as arrival. Within stoppingDistance, the agent is done once it
    // has no path or its velocity is exactly zero.
    return !pathPending() && remainingDistance() <= stoppingDistance &&
           (!hasPath() || velocity().SqrLength() == 0.0f);
}

// Nav receives a raw pointer, so removal must happen before the agent's memory goes away.
void NavAgent::OnEnable() { world().nav().AddAgent(this); }
void NavAgent::OnDisable() { world().nav().RemoveAgent(this); }
void NavAgent::OnDestroy() { world().nav().RemoveAgent(this); }

}  // namespace sf
