#include "platform/nav/NavAgent.h"

#include "platform/nav/NavWorld.h"
#include "platform/scene/SceneObject.h"

namespace sf {

bool NavAgent::SetDestination(Vec3 target) {
    if (!isActiveAndEnabled()) return false;
    return NavWorld::Instance().SetDestination(*this, target);
}

float NavAgent::remainingDistance() const { return NavWorld::Instance().RemainingDistance(*this); }

bool NavAgent::RemainingDistanceExceeds(float distance) const {
    return NavWorld::Instance().RemainingDistanceExceeds(*this, distance);
}

bool NavAgent::pathPending() const {
    return phase_ == Phase::Pending || (phase_ == Phase::Walking && crowdPending_);
}

bool NavAgent::Warp(Vec3 position) {
    if (!isActiveAndEnabled()) return false;
    return NavWorld::Instance().Warp(*this, position);
}

void NavAgent::ResetPath() { NavWorld::Instance().ResetPath(*this); }

bool NavAgent::ReachedDestinationOrGaveUp() const {
    return !pathPending() && remainingDistance() <= stoppingDistance &&
           (!hasPath() || velocity().SqrLength() == 0.0f);
}

void NavAgent::OnEnable() { NavWorld::Instance().AddAgent(this); }
void NavAgent::OnDisable() { NavWorld::Instance().RemoveAgent(this); }
void NavAgent::OnDestroy() { NavWorld::Instance().RemoveAgent(this); }

}  // namespace sf
