/*
 * Walks onto a station's pad until its window shows, then buys one row per tap until nothing pays
 * off. The window is read afresh each frame and noted in the shared PerkBook before Buy acts on
 * it, so the book also holds the prices that ended the visit. The book is kept by reference and
 * must outlive the task.
 */
#include "app/bot/UpgradeTask.h"

#include "app/bot/BotWorld.h"
#include "platform/scene/SceneObject.h"

namespace sf::app {

UpgradeTask::UpgradeTask(SceneObject& zone, PerkStation station, PerkBook& book, BotSay say)
    : zone_(&zone), station_(std::move(station)), book_(book), say_(std::move(say)) {}

TaskState UpgradeTask::Step(BotTaskContext& c) {
    SceneObject* zone = zone_.Get();
    if (!zone || !zone->activeInHierarchy()) return TaskState::Failed;
    const PerkWindowSeen seen = SeePerkWindow(c.scene, station_);
    if (seen.shown) {
        book_.Note(station_.window, seen);
        return Buy(c, seen);
    }
    // No window yet: the pad walk goes on, and its verdict is the task's.
    return pad_.Step(c, *zone);
}

TaskState UpgradeTask::Buy(BotTaskContext& c, const PerkWindowSeen& seen) {
    c.actions.Hold();  // on the pad: the finger leaves the stick to tap
    if (c.now < nextTap_) return TaskState::Running;
    // Wallet and next buy point are observed again for each tap, since the tap before may have
    // changed what can be paid.
    const BotWorld world = BotWorld::Observe(c.scene);
    const BuyPointView* next = world.CheapestBuyPoint();
    const std::optional<int> nextUnlock = next ? std::optional<int>(next->remaining) : std::nullopt;
    const PerkRowSeen* row = RowToBuy(seen, world.wallet, nextUnlock);
    // Checked only once the pause is over, so the window has had time to show the last purchase.
    // The cap ends the visit as Done, not Failed.
    if (!row || taps_ >= kMostTaps) return TaskState::Done;
    const UiPressResult pressed = c.actions.Press(c.scene, row->cashButton);
    std::string line = "buy " + row->name + " at the " + station_.name + " for $" +
                       std::to_string(row->price) + " (wallet $" + std::to_string(world.wallet) +
                       ", next unlock " +
                       (nextUnlock ? "$" + std::to_string(*nextUnlock) : std::string("none")) + ")";
    if (!pressed) line = "could not " + line + ": " + pressed.reason;
    if (say_) say_(line, c.now);
    // A refused tap is counted and logged too, but it ends the task as Failed instead of trying
    // again.
    nextTap_ = c.now + kTapPause;
    ++taps_;
    return pressed ? TaskState::Running : TaskState::Failed;
}

}  // namespace sf::app
