/*
 * Runs the splash as a chain: Start begins a pause, the pause sets loadFlag, Update fills the bar
 * while that flag is set, and a full bar starts the load coroutine. OnEnable prepares the scene
 * name this chain reads at its end.
 */
#include "flow/SplashController.h"

#include <memory>
#include <string>

#include "platform/engine/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "state/PrefKeys.h"
#include "state/SharedState.h"

namespace sf {
namespace {
constexpr const char* kFirstLaunchScene = "LibraryGameplay";
constexpr float kPauseSeconds = 1;
constexpr float kRayTurnSeconds = 5;
}  // namespace

void SplashController::OnEnable() {
    PrefKeys prefs = Prefs(*this);
    // Only an empty name is replaced, so a returning player's saved scene is kept.
    if (prefs.CurrentScene().empty()) prefs.SetCurrentScene(kFirstLaunchScene);
    TurnRay();
}

void SplashController::TurnRay() {
    RectTransform* ray = rect_ray.Get();
    if (!ray) return;
    // A re-enable must not stack a second turn on the first.
    Tweens::Kill(ray->gameObject());
    // A turn of 360 degrees ends at the angle it began, so restarting shows no jump, and linear
    // easing keeps the speed even across the seam: 360 / 5 = 72 degrees per second.
    Tweens::Rotate(ray->gameObject(), {0, 0, 360}, kRayTurnSeconds, RotateMode::Beyond360)
        ->SetEase(Ease::Linear)
        ->SetLoops(-1, LoopType::Restart);
}

void SplashController::Start() { StartCoroutine(BeginFilling()); }

Routine SplashController::BeginFilling() {
    co_await Shared(*this).CustomHelper.GetWait(kPauseSeconds);
    loadFlag = true;
}

void SplashController::Update() {
    if (!loadFlag) return;
    Slider* bar = loadingSlider.Get();
    if (!bar) return;
    const float dt = world().time.deltaTime;
    // Scaled by frame time, so the filling does not depend on frame rate: at speed 1 a 0.02 s
    // frame adds 0.02, and a bar from 0 to 1 fills in about 50 such frames.
    bar->SetValue(bar->value() + loadingSpeed * dt);
    loadingTime += dt;
    if (bar->value() >= bar->maxValue()) {
        // Cleared before the coroutine starts, or the next update would find the bar still full
        // and request a second load.
        loadFlag = false;
        StartCoroutine(LoadCurrentScene());
    }
}

Routine SplashController::LoadCurrentScene() {
    co_await Shared(*this).CustomHelper.GetWait(kPauseSeconds);
    // The saved name is read after the pause, not when the bar fills.
    const std::shared_ptr<AsyncLoad> loading = world().scenes().LoadSceneAsync(Prefs(*this).CurrentScene());
    while (!loading->isDone) co_await NextFrame();
}

void SplashController::Describe(TypeBuilder<SplashController>& t) {
    t.Name("SplashController")
        .Field("loadingSlider", &SplashController::loadingSlider)
        .Field("loadingSpeed", &SplashController::loadingSpeed)
        .Field("rect_ray", &SplashController::rect_ray)
        .Field("loadFlag", &SplashController::loadFlag)
        .Field("loadingTime", &SplashController::loadingTime);
}

}  // namespace sf
