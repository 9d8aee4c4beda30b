/*
 * Shows and hides the helper station's window and brings saved helpers back when the scene starts.
 * OnEnable takes the HelperSpawner from the window, and Start relies on it for the hired count,
 * then schedules one SpawnHelper call per helper, each of which asks the station for one.
 */
#include "staff/HelperBuy_UpgradePoint.h"

#include <algorithm>
#include <string>

#include "platform/log/Log.h"
#include "staff/HelperSpawner.h"

namespace sf {

void HelperBuy_UpgradePoint::OnEnable() {
    SceneObject* w = window.Get();
    helperSpawner = w ? w->GetComponent<HelperSpawner>() : nullptr;
    if (!helperSpawner)
        Log::Error("HelperBuy_UpgradePoint " + gameObject()->name() +
                   ": its window carries no HelperSpawner");
}

HelperSpawner* HelperBuy_UpgradePoint::Station() const {
    return helperSpawner.Get();
}

void HelperBuy_UpgradePoint::Start() {
    const HelperSpawner* station = helperSpawner.Get();
    // A missing station was already reported in OnEnable.
    if (!station || !station->IsHired()) return;
    if (station->HiredCount() > static_cast<int>(_delay.size()))
        Log::Error("HelperBuy_UpgradePoint " + gameObject()->name() + ": _delay has " +
                   std::to_string(_delay.size()) + " entries for " +
                   std::to_string(station->HiredCount()) +
                   " saved helpers; the rest come after the last delay");
    for (int i = 0; i < station->HiredCount(); ++i) Invoke("SpawnHelper", DelayOf(i));
}

float HelperBuy_UpgradePoint::DelayOf(int index) const {
    if (_delay.empty()) return 0;
    // An empty list must be ruled out first, as size() - 1 would wrap around. With delays 0 and 5,
    // index 3 is cut to 1 and waits 5 s.
    const size_t i = std::min(static_cast<size_t>(index), _delay.size() - 1);
    return static_cast<float>(_delay[i]);
}

void HelperBuy_UpgradePoint::OpenWindow() {
    if (SceneObject* w = window.Get()) w->SetActive(true);
}

void HelperBuy_UpgradePoint::CloseWindow() {
    if (SceneObject* w = window.Get()) w->SetActive(false);
}

void HelperBuy_UpgradePoint::SpawnHelper() {
    // The delayed call carries no index: it asks for one helper, and the station settles which.
    if (HelperSpawner* station = helperSpawner.Get()) station->SpawnSavedHelper();
}

void HelperBuy_UpgradePoint::Describe(TypeBuilder<HelperBuy_UpgradePoint>& t) {
    t.Name("HelperBuy_UpgradePoint")
        .Field("window", &HelperBuy_UpgradePoint::window)
        .Field("_delay", &HelperBuy_UpgradePoint::_delay);
    t.Op("OpenWindow", &HelperBuy_UpgradePoint::OpenWindow)
        .Op("CloseWindow", &HelperBuy_UpgradePoint::CloseWindow)
        .Op("SpawnHelper", &HelperBuy_UpgradePoint::SpawnHelper);
}

}  // namespace sf
