#pragma once
// The splash screen: pauses 1 second, fills its loading bar at
// `loadingSpeed` units per second, pauses 1 second more and then loads the
// scene saved as the current scene asynchronously (it replaces the splash
// when ready). A first launch, with no current scene saved, saves
// "LibraryGameplay" before anything else, so the loader never sees an empty
// name. While enabled, `rect_ray` turns endlessly about z, once per 5 s.
//
// With loadingSpeed 1 and a bar from 0 to 1 the next scene is asked for
// about 3 s after the splash starts. Without a bar nothing loads.
#include "platform/engine/Routine.h"
#include "platform/scene/Handle.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class RectTransform;
class Slider;

class SplashController : public Component {
public:
    Ref<Slider> loadingSlider;
    float loadingSpeed = 1;      // bar units per second
    Ref<RectTransform> rect_ray;
    bool loadFlag = false;       // the bar is filling
    float loadingTime = 0;       // seconds spent filling

    void OnEnable() override;
    void Start() override;
    void Update() override;

    static void Describe(TypeBuilder<SplashController>& t);

private:
    void TurnRay();
    Routine BeginFilling();
    Routine LoadCurrentScene();
};

}  // namespace sf
