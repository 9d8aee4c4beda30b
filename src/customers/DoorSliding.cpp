/*
 * Swings a pair of door wings open and shut on trigger events, with one flag so that repeated stay
 * events do not restart the opening swing.
 */
#include "customers/DoorSliding.h"

#include "platform/physics/Collider.h"
#include "platform/tween/Tweens.h"

namespace sf {
namespace {

bool OpensDoor(Collider* other) {
    SceneObject* o = other ? other->gameObject() : nullptr;
    return o && (o->CompareTag("Customer") || o->CompareTag("Player"));
}

}  // namespace

void DoorSliding::OnTriggerStay(Collider* other) {
    if (open_ || !OpensDoor(other)) return;
    open_ = true;
    Swing(90);
}

void DoorSliding::OnTriggerExit(Collider* other) {
    if (!OpensDoor(other)) return;
    // Nobody counts who is inside; clearing the flag is what lets the next stay event open the
    // doors again.
    open_ = false;
    Swing(0);
}

// The wings mirror each other: 90 turns doorR to 90 and doorL to -90. An unset wing is skipped.
void DoorSliding::Swing(float angle) {
    if (SceneObject* r = doorR.Get()) {
        Tweens::Kill(r);
        Tweens::LocalRotate(r, Vec3(0, angle, 0), duration);
    }
    if (SceneObject* l = doorL.Get()) {
        Tweens::Kill(l);
        Tweens::LocalRotate(l, Vec3(0, -angle, 0), duration);
    }
}

void DoorSliding::Describe(TypeBuilder<DoorSliding>& t) {
    t.Name("DoorSliding")
        .Field("doorR", &DoorSliding::doorR)
        .Field("doorL", &DoorSliding::doorL)
        .Field("duration", &DoorSliding::duration);
}

}  // namespace sf
