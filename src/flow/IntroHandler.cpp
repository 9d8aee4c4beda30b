/*
 * Start records the session and launches a coroutine that reveals the skip button, while
 * SkipButtonClick, also behind LoadGameplay, leaves for the shop. The two paths are independent,
 * so the intro may end before the button has appeared.
 */
#include "flow/IntroHandler.h"

#include "platform/engine/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "state/PrefKeys.h"
#include "state/SharedState.h"

namespace sf {
namespace {
constexpr const char* kFirstShopScene = "CandyShop-Gameplay";
constexpr float kSkipButtonDelaySeconds = 3;
}  // namespace

void IntroHandler::Start() {
    PrefKeys prefs = Prefs(*this);
    // Written only while the saved value is 0, so a later run leaves it alone.
    if (prefs.IsFirstSession() == 0) prefs.SetIsFirstSession(1);
    StartCoroutine(ShowSkipButtonLater());
}

Routine IntroHandler::ShowSkipButtonLater() {
    co_await Shared(*this).CustomHelper.GetWait(kSkipButtonDelaySeconds);
    if (SceneObject* button = skipBtn.Get()) button->SetActive(true);
}

void IntroHandler::SkipButtonClick() {
    // Shown before the load is requested, so the panel is already up while the scene changes.
    if (SceneObject* panel = panel_loading.Get()) panel->SetActive(true);
    world().scenes().LoadScene(kFirstShopScene);
}

void IntroHandler::LoadGameplay() { SkipButtonClick(); }

void IntroHandler::Describe(TypeBuilder<IntroHandler>& t) {
    t.Name("IntroHandler")
        .Field("panel_loading", &IntroHandler::panel_loading)
        .Field("skipBtn", &IntroHandler::skipBtn)
        .Op("SkipButtonClick", &IntroHandler::SkipButtonClick)
        .Op("LoadGameplay", &IntroHandler::LoadGameplay);
}

}  // namespace sf
