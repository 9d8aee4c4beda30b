#include "platform/nav/NavCrowd.h"

#include <cstring>

#include "platform/nav/DetourVec.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavPolyFlags.h"

namespace sf {

NavCrowd::NavCrowd(dtNavMesh& mesh, int capacity) : crowd_(dtAllocCrowd()) {
    owners_.resize(static_cast<size_t>(capacity));
    taken_.assign(static_cast<size_t>(capacity), false);
    ok_ = crowd_ && crowd_->init(capacity, kMaxAgentRadius, &mesh);
    if (!ok_) return;
    crowd_->getEditableFilter(0)->setIncludeFlags(kNavPolyWalk);
    // Medium-quality velocity sampling: a few rings, two refinements.
    dtObstacleAvoidanceParams p;
    std::memcpy(&p, crowd_->getObstacleAvoidanceParams(0), sizeof p);
    p.velBias = 0.5f;
    p.adaptiveDivs = 5;
    p.adaptiveRings = 2;
    p.adaptiveDepth = 2;
    crowd_->setObstacleAvoidanceParams(0, &p);
}

NavCrowd::~NavCrowd() { dtFreeCrowd(crowd_); }

int NavCrowd::Add(NavAgent* owner, Vec3 position, const dtCrowdAgentParams& params) {
    const int slot = crowd_->addAgent(ToDt(position), &params);
    if (slot < 0) return -1;
    owners_[static_cast<size_t>(slot)] = owner;
    taken_[static_cast<size_t>(slot)] = true;
    return slot;
}

void NavCrowd::Remove(int slot) {
    if (slot < 0 || slot >= capacity()) return;
    crowd_->removeAgent(slot);
    owners_[static_cast<size_t>(slot)].Reset();
    taken_[static_cast<size_t>(slot)] = false;
}

bool NavCrowd::Owns(int slot, const NavAgent* agent) const {
    if (slot < 0 || slot >= capacity() || !agent) return false;
    return owners_[static_cast<size_t>(slot)].Get() == agent;
}

void NavCrowd::RemoveOrphans() {
    // Only this class adds and removes agents, so its own flags say which
    // slots are in use without visiting every agent record of the crowd.
    for (int slot = 0; slot < capacity(); ++slot)
        if (taken_[static_cast<size_t>(slot)] && !owners_[static_cast<size_t>(slot)]) Remove(slot);
}

}  // namespace sf
