#pragma once
// The Detour crowd that moves the agents, and which component owns each of
// its slots. Detour reuses a freed slot for the next agent added, so a slot
// number alone may name someone else later: every use goes through Owns().
#include <DetourCrowd.h>

#include <vector>

#include "platform/math/Vec3.h"
#include "platform/scene/Handle.h"

namespace sf {

class NavAgent;

class NavCrowd {
public:
    NavCrowd(dtNavMesh& mesh, int capacity);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    bool ok() const { return ok_; }
    int capacity() const { return static_cast<int>(owners_.size()); }

    // A slot for `owner` standing at `position`; -1 when the crowd is full.
    int Add(NavAgent* owner, Vec3 position, const dtCrowdAgentParams& params);
    void Remove(int slot);
    bool Owns(int slot, const NavAgent* agent) const;
    // Frees slots whose owner no longer exists.
    void RemoveOrphans();

    const dtCrowdAgent& Agent(int slot) const { return *crowd_->getAgent(slot); }
    dtCrowdAgent& EditableAgent(int slot) { return *crowd_->getEditableAgent(slot); }
    dtCrowd& detour() { return *crowd_; }
    const dtNavMeshQuery& query() const { return *crowd_->getNavMeshQuery(); }
    void Update(float dt) { crowd_->update(dt, nullptr); }

    // Agents wider than this are avoided as if they were this wide.
    static constexpr float kMaxAgentRadius = 1.5f;

private:
    dtCrowd* crowd_;
    std::vector<Ref<NavAgent>> owners_;
    std::vector<bool> taken_;  // slots given out by Add and not removed since
    bool ok_ = false;
};

}  // namespace sf
