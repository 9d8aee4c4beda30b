/*
 * Deactivates the referenced object on enabling; an unset reference does nothing.
 */
#include "util/HideGameobject.h"

namespace sf {

void HideGameobject::OnEnable() {
    if (SceneObject* target = targetObject.Get()) target->SetActive(false);
}

}  // namespace sf
