/*
 * Runs a visit frame by frame: the check is asked first, then the player walks or stands, and the
 * time at the spot is measured from arrival. Walking again clears that time, so only an unbroken
 * stand counts towards the limit.
 */
#include "app/bot/VisitTask.h"

#include "platform/scene/SceneObject.h"

namespace sf::app {

VisitTask::VisitTask(SceneObject& spot, Check check, double standLimit, bool interruptible)
    : spot_(&spot), check_(std::move(check)), standLimit_(standLimit), interruptible_(interruptible) {}

TaskState VisitTask::Step(BotTaskContext& c) {
    const double stood = standSince_ < 0 ? -1 : c.now - standSince_;
    // Asked before the spot is looked up, so a check that takes a vanished object as success gives
    // Done, where the test below would give Failed.
    if (const TaskState verdict = check_(stood); verdict != TaskState::Running) {
        c.actions.Hold();
        return verdict;
    }
    SceneObject* spot = spot_.Get();
    if (!spot) {
        c.actions.Hold();
        return TaskState::Failed;
    }
    switch (c.actions.WalkTo(c.scene, c.player, *spot, c.now)) {
        case BotActions::Walk::Walking: standSince_ = -1; return TaskState::Running;
        case BotActions::Walk::Failed: return TaskState::Failed;
        case BotActions::Walk::Arrived: break;
    }
    if (standSince_ < 0) standSince_ = c.now;
    // Arrived at 10.0 with a limit of 3, the visit fails once the clock is past 13.0; with
    // kForever it never does.
    return c.now - standSince_ > standLimit_ ? TaskState::Failed : TaskState::Running;
}

}  // namespace sf::app
