/*
 * Counts rewarded videos for the current scene and shows the progress towards the helper. The
 * stored count is the only state: OnEnable draws the window from it, and each reward reads it,
 * adds one, writes it back and redraws. Pressing the button merely opens the video gate; the count
 * changes in the reward callback.
 */
#include "drivethru/DeliveryBoySpawner.h"

#include <algorithm>
#include <string>

#include "ads/RewardedVideoGate.h"
#include "platform/ui/Text.h"
#include "state/PrefKeys.h"
#include "state/SharedState.h"

namespace sf {

int DeliveryBoySpawner::DeliveryGuyVideoCounter() const {
    PrefKeys prefs = Prefs(*this);
    return prefs.GetDeliveryGuyVideoPref(prefs.CurrentScene());
}

void DeliveryBoySpawner::SetDeliveryGuyVideoCounter(int count) {
    PrefKeys prefs = Prefs(*this);
    prefs.SetDeliveryGuyVideoPref(prefs.CurrentScene(), count);
}

bool DeliveryBoySpawner::IsDeliveryGuyUnlocked() const {
    return DeliveryGuyVideoCounter() >= kVideosNeeded;
}

void DeliveryBoySpawner::OnEnable() {
    const int count = DeliveryGuyVideoCounter();
    // Reopening the window of a hired shop restores the display only; a_OnSpawnDeliveryGuy is
    // raised by the reward alone.
    if (count >= kVideosNeeded)
        ShowHired();
    else
        ShowCounter(count);
    LightBars(count);
}

void DeliveryBoySpawner::WatchVideoToUnlockDeliveryGuy() {
    if (IsDeliveryGuyUnlocked()) return;
    RewardedVideoGate(*this, [this] { VideoRewarded(); });
}

void DeliveryBoySpawner::VideoRewarded() {
    if (IsDeliveryGuyUnlocked()) return;
    const int count = DeliveryGuyVideoCounter() + 1;
    // Stored before the event is raised, so a listener that asks IsDeliveryGuyUnlocked already
    // gets true.
    SetDeliveryGuyVideoCounter(count);
    ShowCounter(count);
    LightBars(count);
    // Rewards one to three stop here. The check at the top turns away counts of 4 and more, so
    // only the step from 3 to 4 goes on to hire.
    if (count < kVideosNeeded) return;
    ShowHired();
    Shared(*this).ParkingManager.a_OnSpawnDeliveryGuy.Raise();
}

void DeliveryBoySpawner::ShowCounter(int count) {
    if (Text* label = text_adCounter.Get())
        label->text = std::to_string(count) + " / " + std::to_string(kVideosNeeded);
}

void DeliveryBoySpawner::ShowHired() {
    if (SceneObject* b = watchVideoBtn.Get()) b->SetActive(false);
    if (SceneObject* b = hiredButton.Get()) b->SetActive(true);
}

// Bars are only ever switched on.
void DeliveryBoySpawner::LightBars(int count) {
    // The stored count need not match the number of bars: a count of 4 with three bars lights 3,
    // and a negative count lights none, which keeps the index in range.
    const size_t lit = static_cast<size_t>(std::clamp(count, 0, static_cast<int>(fillBars.size())));
    for (size_t i = 0; i < lit; ++i)
        if (SceneObject* bar = fillBars[i].Get()) bar->SetActive(true);
}

void DeliveryBoySpawner::Describe(TypeBuilder<DeliveryBoySpawner>& t) {
    t.Name("DeliveryBoySpawner")
        .Field("fillBars", &DeliveryBoySpawner::fillBars)
        .Field("watchVideoBtn", &DeliveryBoySpawner::watchVideoBtn)
        .Field("hiredButton", &DeliveryBoySpawner::hiredButton)
        .Field("text_adCounter", &DeliveryBoySpawner::text_adCounter);
    t.Op("WatchVideoToUnlockDeliveryGuy", &DeliveryBoySpawner::WatchVideoToUnlockDeliveryGuy);
}

}  // namespace sf
