#pragma once
// Walks the storage crew along its route: straight lines from waypoint to
// waypoint at `speed`, turning smoothly towards each. One round goes
// 0, 1, 2, ..., last and back down to 1, where the crew stops (heading
// for 0) and tells its StorageCrew it may set out again. Reaching
// waypoint 2 on the way out plays the truck's "Move" state.
//
// The component is enabled while the crew walks and disabled while it
// waits (StartMove/StopMove switch crewAnim along with it). A non-empty
// route starts one round when the component starts.
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class WaypointManager : public Component {
  public:
    std::vector<Ref<Transform>> waypoints;  // the route, index 0 first
    float speed = 5;                        // world units a second
    Ref<Animator> truckAnim;
    Ref<Animator> crewAnim;

    void Start() override;
    void Update() override;

    void StartMove();
    void StopMove();

    int CurrentWaypointIndex() const { return currentWaypointIndex; }

    static void Describe(TypeBuilder<WaypointManager>& t);

  private:
    void Arrive(int count);

    int currentWaypointIndex = 0;  // the waypoint being walked to
    bool movingForward = true;
};

}  // namespace sf
