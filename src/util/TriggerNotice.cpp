#include "util/TriggerNotice.h"

#include "platform/anim/Animator.h"

namespace sf {

void TriggerNotice::Update() {
    Animator* a = anim.Get();
    SceneObject* shown = notice.Get();
    if (!a || !shown || !a->ConsumeTrigger(trigger)) return;
    // Hidden first, so a notice still up starts its time again.
    shown->SetActive(false);
    shown->SetActive(true);
}

}  // namespace sf
