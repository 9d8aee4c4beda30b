/*
 * Keeps the player at whichever desk needs a cashier, choosing again on every frame. Step ends the
 * spell when no desk qualifies or time is up, otherwise walks to the chosen desk and watches its
 * state for signs of progress.
 */
#include "app/bot/ServeTask.h"

#include "app/bot/BotWorld.h"
#include "customers/BillingDesk.h"
#include "platform/scene/SceneObject.h"

namespace sf::app {

ServeTask::ServeTask(std::vector<Desk> desks, size_t first)
    : desks_(std::move(desks)), at_(static_cast<int>(first)) {}

// Searches twice: a customer waiting at any counter beats a line elsewhere, however long. Only
// desks whose desk and spot both still exist qualify, which is why Step can dereference the spot.
int ServeTask::Choose() const {
    auto first = [&](auto wanted) {
        // The desk the bot is at wins a tie, then the world's order.
        if (at_ >= 0 && at_ < static_cast<int>(desks_.size()) &&
            wanted(desks_[static_cast<size_t>(at_)]))
            return at_;
        for (size_t i = 0; i < desks_.size(); ++i)
            if (wanted(desks_[i])) return static_cast<int>(i);
        return -1;
    };
    auto live = [](const Desk& d) { return d.desk.Get() && d.spot.Get(); };
    const int waiting = first([&](const Desk& d) { return live(d) && WaitsAtCounter(*d.desk); });
    if (waiting >= 0) return waiting;
    return first([&](const Desk& d) { return live(d) && CustomersToServe(*d.desk) > 0; });
}

int ServeTask::StateOf(const Desk& d) const {
    const BillingDesk* desk = d.desk.Get();
    // Packs the count and the waiting flag into one number, so a change in either shows: 3
    // customers give 7 with one waiting at the counter and 6 without.
    return desk ? CustomersToServe(*desk) * 2 + (WaitsAtCounter(*desk) ? 1 : 0) : -1;
}

TaskState ServeTask::Step(BotTaskContext& c) {
    if (began_ < 0) began_ = c.now;
    const int pick = Choose();
    if (pick < 0 || c.now - began_ >= kServeSpell) {
        c.actions.Hold();
        return TaskState::Done;
    }
    const Desk& desk = desks_[static_cast<size_t>(pick)];
    const int state = StateOf(desk);
    if (pick != at_ || state != lastState_ || lastChange_ < 0) {
        at_ = pick;
        lastState_ = state;
        lastChange_ = c.now;
    }
    switch (c.actions.WalkTo(c.scene, c.player, *desk.spot.Get(), c.now)) {
        case BotActions::Walk::Walking:
            // Time spent walking does not count toward kStuckLimit, though it does count toward
            // kServeSpell.
            lastChange_ = c.now;
            return TaskState::Running;
        case BotActions::Walk::Failed:
            return TaskState::Failed;
        case BotActions::Walk::Arrived:
            break;
    }
    return c.now - lastChange_ > kStuckLimit ? TaskState::Failed : TaskState::Running;
}

}  // namespace sf::app
