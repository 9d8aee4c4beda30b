#pragma once
// The passenger of a drive-thru car: an inactive child of the car until it
// parks; then it walks from the car to the enter route's waiting point and
// waits there, facing that point's way, until the order is complete; then
// it walks back to startingPoint, and the car leaves. Its "Run" flag
// follows whether it still has more than its stopping distance to go.
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class AICar;
class Animator;
class NavAgent;

class DeliveryGuy : public Component {
  public:
    // ---- set in the template ----
    Ref<Animator> _animator;
    Ref<NavAgent> agent;
    Ref<Transform> startingPoint;  // where it gets out of and back into the car

    // ---- run time ----
    Ref<Transform> waitingPoint;  // set by the manager: the enter route's waiting point
    bool goToStartingPoint = false;
    bool goToWaitingPoint = false;

    void Start() override;
    void Update() override;

    void GoToStartingPoint();
    // Its car, found among its parents on first use and kept.
    AICar* Car();

    static void Describe(TypeBuilder<DeliveryGuy>& t);

  private:
    void WalkTo(const Ref<Transform>& point);
    void UpdateRunFlag();

    Ref<AICar> _aiCar;
};

}  // namespace sf
