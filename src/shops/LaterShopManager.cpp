/*
 * Counts a shop's play time and carries out its completion, with the differences between shops
 * read through values_. Start loads the saved time and opens the way for a completion; Update adds
 * to the time while the flag reads "false"; OnDisable saves it. ShopComplete either runs Complete
 * at once or leaves completionPending_ for Start to pick up.
 */
#include "shops/LaterShopManager.h"

#include "platform/engine/World.h"
#include "shops/LevelProgressionEvent.h"
#include "state/CoinsManager.h"

namespace sf {

void LaterShopManager::Start() {
    PrefKeys prefs = Prefs(*this);
    sceneName_ = prefs.CurrentScene();
    duration = prefs.GetShopDuration(sceneName_);
    // Must be set before the pending completion is run below, or ShopComplete would only postpone
    // it again. The start event goes out first, so it precedes the end event.
    started_ = true;
    ReportProgress(LevelProgressionEvent::kStart);
    if (completionPending_) ShopComplete();
}

void LaterShopManager::Update() {
    if (IsFlag("false")) duration += world().time.deltaTime;
}

void LaterShopManager::OnDisable() {
    // Before Start the saved time is not loaded yet: saving would wipe it.
    if (started_) Prefs(*this).SetShopDuration(sceneName_, duration);
}

void LaterShopManager::ShopComplete() {
    if (!IsFlag("false")) return;
    if (!started_) {
        completionPending_ = true;
        return;
    }
    completionPending_ = false;
    Complete();
}

void LaterShopManager::CompleteOkBtn() {
    if (SceneObject* panel = CompletionPanel().Get()) panel->SetActive(false);
}

bool LaterShopManager::IsFlag(std::string_view value) {
    PrefKeys prefs = Prefs(*this);
    return (prefs.*values_.completeFlag)() == value;
}

void LaterShopManager::Complete() {
    PrefKeys prefs = Prefs(*this);
    (prefs.*values_.setCompleteFlag)("true");
    if (SceneObject* panel = CompletionPanel().Get()) panel->SetActive(true);
    if (CoinsManager* wallet = _coinsManager.Get()) wallet->AddMoney(values_.reward);
    ReportProgress(LevelProgressionEvent::kEnded);
}

void LaterShopManager::ReportProgress(const char* progressionType) {
    if (!values_.reportsProgress) return;
    const CoinsManager* wallet = _coinsManager.Get();
    const int balance = wallet ? wallet->collectedMoney : 0;
    LevelProgressionEvent::Record(world().services(),
                                  LevelProgressionEvent::Make(Prefs(*this).GetCurrentSceneIndex(),
                                                              progressionType, duration, balance));
}

}  // namespace sf
