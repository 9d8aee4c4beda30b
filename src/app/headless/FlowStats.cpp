/*
 * Records tutorial progress and counts the pickups of two kinds, from three sources. OnWrite reads
 * the tutorial from store writes, AfterFrame compares the scene with the frame before to count
 * appearances, and the subscriptions made by Attach count rewards. The sources for pickups meet in
 * kinds_, where index 0 is the cash bag and 1 the skateboard. Detach must run while the
 * SharedState given to Attach still exists.
 */
#include "app/headless/FlowStats.h"

#include <string>
#include <string_view>

#include "app/headless/ReportedTime.h"
#include "flow/GameManager.h"
#include "flow/pickups/PickupDetector.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "state/SharedState.h"

namespace sf::app {
namespace {

constexpr std::string_view kTutorialIndexKey = "TutorialIndex";
constexpr std::string_view kTutorialCompleteKey = "IsTutorialComplete";

bool Shown(const SceneObject* o) { return o && o->activeInHierarchy(); }

Json CountsJson(const FlowStats::PickupCounts& c) {
    return Json{{"shown", c.shown}, {"offered", c.offered}, {"rewarded", c.rewarded}};
}

}  // namespace

void FlowStats::Attach(SharedState& shared) {
    // Dropping an earlier subscription first keeps a repeated Attach from counting a reward twice.
    Detach();
    shared_ = &shared;
    PickupSpawnerSlots& slots = shared.PickupSpawner;
    slots.a_ToggleCashBagObject.Subscribe(this, [this](bool show) { kinds_[0].counts.rewarded += show ? 0 : 1; });
    slots.a_ToggleSkateboardObject.Subscribe(this, [this](bool show) { kinds_[1].counts.rewarded += show ? 0 : 1; });
}

void FlowStats::Detach() {
    if (!shared_) return;
    shared_->PickupSpawner.a_ToggleCashBagObject.Unsubscribe(this);
    shared_->PickupSpawner.a_ToggleSkateboardObject.Unsubscribe(this);
    shared_ = nullptr;
}

void FlowStats::OnWrite(const PrefStore::Entry& entry, double now) {
    if (entry.key == kTutorialIndexKey && entry.type == PrefStore::Entry::Type::Int) {
        const int index = std::stoi(entry.value);
        // Compares with the last step only: writes of 0, 1, 1, 2 give three steps, and a return to
        // an earlier index is recorded as a new one.
        if (steps_.empty() || steps_.back().index != index) steps_.push_back({index, now});
    } else if (entry.key == kTutorialCompleteKey && entry.value == "true" && !complete_) {
        complete_ = now;
    }
}

void FlowStats::AfterFrame(const Scene& scene) {
    const GameManager* manager = scene.FindObjectOfType<GameManager>();
    // Same order as kinds_. Without a manager both offers are null, which Watch treats as not
    // showing.
    SceneObject* offers[2] = {manager ? manager->panel_cashPickup.Get() : nullptr,
                              manager ? manager->panel_skatePickup.Get() : nullptr};
    SceneObject* pickups[2] = {nullptr, nullptr};
    for (PickupDetector* d : scene.FindObjectsOfType<PickupDetector>(true)) {
        const int kind = d->_type == PickupType::Skateboard ? 1 : 0;
        // The first detector found of each kind stands for that kind; further ones are ignored.
        if (!pickups[kind]) pickups[kind] = d->gameObject();
    }
    for (int k = 0; k < 2; ++k) Watch(kinds_[static_cast<size_t>(k)], pickups[k], offers[k]);
}

// Counts changes from hidden to showing, not frames: hidden, showing, showing, hidden, showing
// adds two. The state is stored after the comparison, so this must run once per frame for each
// kind.
void FlowStats::Watch(Kind& kind, SceneObject* pickup, SceneObject* offer) {
    const bool pickupShown = Shown(pickup), offerShown = Shown(offer);
    // Another object than last frame's (a new scene's) was not showing before.
    const bool wasPickup = kind.pickup.Get() == pickup && kind.pickupShown;
    const bool wasOffer = kind.offer.Get() == offer && kind.offerShown;
    if (pickupShown && !wasPickup) ++kind.counts.shown;
    if (offerShown && !wasOffer) ++kind.counts.offered;
    kind.pickup = pickup;
    kind.offer = offer;
    kind.pickupShown = pickupShown;
    kind.offerShown = offerShown;
}

Json FlowStats::TutorialJson() const {
    Json steps = Json::array();
    for (const Step& s : steps_) steps.push_back(Json{{"index", s.index}, {"time", ReportedSeconds(s.time)}});
    return Json{{"steps", steps}, {"completeTime", complete_ ? Json(ReportedSeconds(*complete_)) : Json()}};
}

Json FlowStats::PickupsJson() const {
    return Json{{"cashBag", CountsJson(cashBag())}, {"skateboard", CountsJson(skateboard())}};
}

}  // namespace sf::app
