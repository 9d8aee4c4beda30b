/*
 * Collects one product and hands it over at the serve point, in two phases that only go forward.
 * Both check CarTakes before acting, since the car may be served or leave at any time, and both
 * count the load through the collector.
 */
#include "app/bot/ServeCarTask.h"

#include "drivethru/AICar.h"
#include "drivethru/CandyScriptable.h"
#include "platform/scene/SceneObject.h"

namespace sf::app {

ServeCarTask::ServeCarTask(AICar& car, SceneObject& servePoint, std::string product,
                           ItemSpawnerManager* machine, int want)
    : car_(&car), servePoint_(&servePoint), collect_(machine, std::move(product), want) {}

bool ServeCarTask::CarTakes() const {
    const AICar* car = car_.Get();
    if (!car || car->gameObject()->IsDestroyed() || !car->vehicleIsParked || car->itemAmount <= 0)
        return false;
    // A car without a _candy is taken to accept the product; otherwise the names must match
    // exactly.
    return !car->_candy || car->_candy->itemName == collect_.product();
}

TaskState ServeCarTask::Step(BotTaskContext& c) {
    if (phase_ == Phase::Collect) {
        if (!CarTakes()) {
            c.actions.Hold();
            return TaskState::Done;  // served meanwhile (by the drive-thru helper), or gone
        }
        if (collect_.Step(c)) return TaskState::Running;
        phase_ = Phase::Hand;
        // The load at the start of handing over is kept so that Hand can tell later whether
        // anything was taken.
        startCarried_ = collect_.Carried(c);
        if (startCarried_ == 0) return TaskState::Failed;
    }
    return Hand(c);
}

TaskState ServeCarTask::Hand(BotTaskContext& c) {
    const int carried = collect_.Carried(c);
    SceneObject* spot = servePoint_.Get();
    if (!CarTakes() || carried == 0) {
        c.actions.Hold();
        return TaskState::Done;
    }
    if (!spot) {
        c.actions.Hold();
        return TaskState::Failed;
    }
    switch (c.actions.WalkTo(c.scene, c.player, *spot, c.now)) {
        case BotActions::Walk::Walking:
            // Walking clears the clock, so idle time counts only from arrival.
            since_ = -1;
            return TaskState::Running;
        case BotActions::Walk::Failed:
            return TaskState::Failed;
        case BotActions::Walk::Arrived:
            break;
    }
    if (since_ < 0 || carried != lastCarried_) {
        since_ = c.now;
        lastCarried_ = carried;
    }
    if (c.now - since_ <= kHandIdle) return TaskState::Running;
    c.actions.Hold();
    // Starting with 4 and idling with 2 left is Done; still holding 4 is Failed.
    return carried < startCarried_ ? TaskState::Done : TaskState::Failed;
}

}  // namespace sf::app
