/*
 * Drives the truck by keeping a finger on an on-screen control. Each frame Step first waits out
 * the short look at a new truck, lets Begin choose destination and direction, then takes a control
 * whenever none is held and checks that the truck still moves. Giving up sets gaveUp_, and Step
 * then does nothing more until a different truck object is found. The two Refs, seen_ and truck_,
 * tell one visit of the road from the next.
 */
#include "app/bot/RoadDriver.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "app/bot/BotActions.h"
#include "app/bot/BotWorld.h"
#include "app/headless/ObservedGame.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/store/PrefStore.h"
#include "truck/TruckController.h"
#include "truck/TruckStartTable.h"

namespace sf::app {
namespace {

std::string Place(Vec3 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f)", p.x, p.z);
    return buf;
}

}  // namespace

std::string RoadDestination(std::string_view from, const std::vector<std::string>& built,
                            const std::function<bool(std::string_view shop)>& complete) {
    // The order of kShops decides which shop counts as first, not the distance from the truck.
    for (const observed::ObservedShop& shop : observed::kShops) {
        if (shop.scene == from || complete(shop.scene)) continue;
        if (std::find(built.begin(), built.end(), shop.scene) != built.end())
            return std::string(shop.scene);
    }
    return "";
}

bool RoadDriver::OnRoad(const Scene& scene) {
    const TruckController* truck = scene.FindObjectOfType<TruckController>();
    return truck && truck->isActiveAndEnabled();
}

void RoadDriver::Step(Scene& scene, const PrefStore& store, BotActions& actions, double now,
                      std::vector<std::string>& lines) {
    TruckController* truck = scene.FindObjectOfType<TruckController>();
    if (!truck) return;
    if (seen_.Get() != truck) {
        seen_ = truck;
        seenAt_ = now;
    }
    // The 1e-9 absorbs rounding in the clock, so a wait that computes as a hair under 0.25 s does
    // not cost another frame.
    if (now - seenAt_ < kLookSeconds - 1e-9) return;
    // Begin sets truck_ before anything else, so it runs once for each truck, even when it finds
    // nowhere to go.
    if (truck_.Get() != truck) Begin(*truck, scene, store, now, lines);
    if (gaveUp_) return;
    if (now - start_ > kDriveLimit) {
        GiveUp(actions, "not there within " + std::to_string(static_cast<int>(kDriveLimit)) + " s",
               lines);
        return;
    }
    if (!actions.HoldingControl()) TakeControl(scene, actions, lines);
    // TakeControl may just have given up, so the flag is tested again; otherwise a stalled truck
    // could log a second reason.
    if (!gaveUp_) WatchProgress(actions, now, lines);
}

void RoadDriver::Begin(TruckController& truck, const Scene& scene, const PrefStore& store,
                       double now, std::vector<std::string>& lines) {
    truck_ = &truck;
    gaveUp_ = false;
    direction_ = 0;
    // Both clocks start now, which gives the truck the full kStallLimit to set off.
    start_ = lastMoved_ = now;
    lastPosition_ = truck.transform()->position();
    const std::string from = store.GetString(observed::kCurrentSceneKey);
    destination_ =
        RoadDestination(from, scene.world().scenes().BuildList(), [&store](std::string_view shop) {
            for (const observed::ObservedShop& s : observed::kShops)
                if (s.scene == shop)
                    return store.GetString(s.completeKey) == observed::kCompleteValue;
            return false;
        });
    const std::optional<TruckStart> there = TruckStartFor(destination_);
    if (destination_.empty() || !there) {
        gaveUp_ = true;
        lines.push_back("on the road from " + from + ": no shop left to drive to; the truck stays");
        return;
    }
    // Path points grow in the forward direction: from point 3, a shop at point 7 gives +1 and one
    // at point 1 gives -1. An equal point counts as forward.
    direction_ = there->pathPoint >= truck.currentPointIndex ? 1 : -1;
    lines.push_back("on the road from " + from + ": drive " +
                    (direction_ > 0 ? "forward" : "backward") + " to " + destination_);
}

void RoadDriver::TakeControl(Scene& scene, BotActions& actions, std::vector<std::string>& lines) {
    // Step has just matched truck_ to the truck in the scene, so it is not null here; call this
    // only from there.
    TruckController* truck = truck_.Get();
    const Ref<SceneObject>* controls[2] = {direction_ > 0 ? &truck->forward_1 : &truck->backward_1,
                                           direction_ > 0 ? &truck->forward_2 : &truck->backward_2};
    for (const Ref<SceneObject>* c : controls) {
        const SceneObject* control = c->Get();
        if (!control || !control->activeInHierarchy()) continue;  // a hidden one is never held
        // A refused press falls through to the second control of the pair before the drive is
        // given up.
        if (actions.PressAndHold(scene, control->Path())) {
            lines.push_back("hold " + control->Path() + " to " + destination_);
            return;
        }
    }
    GiveUp(actions,
           std::string("no shown control drives the truck ") +
               (direction_ > 0 ? "forward" : "backward"),
           lines);
}

void RoadDriver::WatchProgress(BotActions& actions, double now, std::vector<std::string>& lines) {
    const Vec3 at = truck_->transform()->position();
    // The distance is measured from the last noted position, not from the last frame, so a slow
    // creep adds up until it passes kMoved. Taking another control does not restart lastMoved_.
    if (FlatDistance(at, lastPosition_) > kMoved) {
        lastPosition_ = at;
        lastMoved_ = now;
        return;
    }
    if (now - lastMoved_ >= kStallLimit)
        GiveUp(actions, "the truck stands at " + Place(at) + " (a road end?)", lines);
}

void RoadDriver::GiveUp(BotActions& actions, std::string reason, std::vector<std::string>& lines) {
    actions.Hold();
    gaveUp_ = true;
    lines.push_back("gave up driving to " + destination_ + ": " + reason + "; the truck stays");
}

}  // namespace sf::app
