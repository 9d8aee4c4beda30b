#include "util/AutoClose.h"

#include "platform/scene/SceneObject.h"

namespace sf {

// A hide stops the routine (routines end with their object's deactivation),
// so every showing gets a full `closeTime` of its own.
void AutoClose::OnEnable() {
    StartCoroutine(CloseLater());
}

Routine AutoClose::CloseLater() {
    co_await WaitForSecondsRealtime(closeTime);
    gameObject()->SetActive(false);
}

void AutoClose::Describe(TypeBuilder<AutoClose>& t) {
    t.Name("AutoClose").Field("closeTime", &AutoClose::closeTime);
}

}  // namespace sf
