/*
 * Walks a car's passenger out and back with two flags, one for each leg. Each flag is set as its
 * walk is ordered, and Update turns the end of that walk into one call on the car. The car must
 * have been given its passenger's waitingPoint before Start runs, since Start heads there at once.
 */
#include "drivethru/DeliveryGuy.h"

#include "drivethru/AICar.h"
#include "platform/anim/Animator.h"
#include "platform/nav/NavAgent.h"

namespace sf {

void DeliveryGuy::Start() {
    goToWaitingPoint = true;
    WalkTo(waitingPoint);
}

void DeliveryGuy::WalkTo(const Ref<Transform>& point) {
    if (NavAgent* a = agent.Get(); a && point) a->SetDestination(point->position());
}

void DeliveryGuy::GoToStartingPoint() {
    goToStartingPoint = true;
    WalkTo(startingPoint);
}

AICar* DeliveryGuy::Car() {
    // Looked up again whenever the handle is empty, so a failed search is retried on the next
    // call.
    if (!_aiCar) _aiCar = gameObject()->GetComponentInParent<AICar>();
    return _aiCar.Get();
}

void DeliveryGuy::Update() {
    NavAgent* a = agent.Get();
    if (!a) return;
    // Giving up counts as arriving, so a blocked walk still reports to the car.
    if (a->ReachedDestinationOrGaveUp()) {
        if (goToWaitingPoint) {
            if (Transform* p = waitingPoint.Get()) transform()->SetRotation(p->rotation());
            // Cleared before the car is told, so this arrival is reported once although the agent
            // stays at its destination for many frames.
            goToWaitingPoint = false;
            if (AICar* car = Car()) car->CustomerIsWaiting();
        } else if (goToStartingPoint) {
            goToStartingPoint = false;
            if (AICar* car = Car()) car->CustomerIsReadyToLeave();
        }
    }
    UpdateRunFlag();
}

void DeliveryGuy::UpdateRunFlag() {
    Animator* anim = _animator.Get();
    NavAgent* a = agent.Get();
    if (!anim || !a || !gameObject()->activeInHierarchy()) return;
    const bool running = a->remainingDistance() > a->stoppingDistance;
    // Written only on a change; with a stopping distance of 0.5, for example, 0.6 left means
    // running and 0.5 does not.
    if (running != anim->GetBool("Run")) anim->SetBool("Run", running);
}

void DeliveryGuy::Describe(TypeBuilder<DeliveryGuy>& t) {
    t.Name("DeliveryGuy")
        .Field("_animator", &DeliveryGuy::_animator)
        .Field("agent", &DeliveryGuy::agent)
        .Field("startingPoint", &DeliveryGuy::startingPoint)
        .Field("waitingPoint", &DeliveryGuy::waitingPoint)
        .Field("goToStartingPoint", &DeliveryGuy::goToStartingPoint)
        .Field("goToWaitingPoint", &DeliveryGuy::goToWaitingPoint);
}

}  // namespace sf
