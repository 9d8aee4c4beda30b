/*
 * Writes the name set in the scene to the saved preferences once, when the component starts.
 */
#include "progression/SetSceneName.h"

#include "state/PrefKeys.h"

namespace sf {

void SetSceneName::Start() { Prefs(*this).SetCurrentScene(sceneName); }

void SetSceneName::Describe(TypeBuilder<SetSceneName>& t) {
    t.Name("SetSceneName").Field("sceneName", &SetSceneName::sceneName).StartOrder(kStartOrder);
}

}  // namespace sf
