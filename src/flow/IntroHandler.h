#pragma once
// The intro a first launch opens: marks the first session as seen, shows
// the skip button 3 seconds after the intro starts (the scene keeps it
// hidden until then), and on a skip shows the loading panel and loads the
// first shop, "CandyShop-Gameplay", in place of the intro (at the end of the
// frame).
#include "platform/engine/Routine.h"
#include "platform/scene/Handle.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class IntroHandler : public Component {
public:
    Ref<SceneObject> panel_loading;
    Ref<SceneObject> skipBtn;

    void Start() override;

    // Bound to the skip button.
    void SkipButtonClick();
    // The same as SkipButtonClick, for the scene to call when the intro ends.
    void LoadGameplay();

    static void Describe(TypeBuilder<IntroHandler>& t);

private:
    Routine ShowSkipButtonLater();
};

}  // namespace sf
