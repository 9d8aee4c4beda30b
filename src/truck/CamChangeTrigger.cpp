/*
 * Turns the camera through a shared slot and swaps a section's controls when an object tagged
 * "Player" enters the zone.
 */
#include "truck/CamChangeTrigger.h"

#include "platform/physics/Collider.h"
#include "state/SharedState.h"
#include "truck/TruckController.h"

namespace sf {
namespace {

void SetActive(const Ref<SceneObject>& o, bool on) {
    if (SceneObject* s = o.Get()) s->SetActive(on);
}

}  // namespace

void CamChangeTrigger::OnTriggerEnter(Collider* other) {
    const SceneObject* entering = other ? other->gameObject() : nullptr;
    if (!entering || !entering->CompareTag("Player")) return;
    const TruckController* truck = entering->GetComponent<TruckController>();
    // A tagged object without a TruckController counts as driving forward: with rotY 90 it raises
    // 90, a truck facing backward -90.
    const bool comingBack = truck && truck->m_Rotation == TruckRotation::backward;
    Shared(*this).TruckController.a_OnChangeCameraRotation.Raise(comingBack ? -rotY : rotY);
    SwapControls();
}

void CamChangeTrigger::SwapControls() {
    // isForward wins when both flags are set; with neither, the controls stay.
    if (isForward) {
        SetActive(backward, true);
        SetActive(forward, false);
    } else if (isBackward) {
        SetActive(forward, true);
        SetActive(backward, false);
    }
}

}  // namespace sf
