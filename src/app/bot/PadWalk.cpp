/*
 * Walks to the pad and times the wait there once arrived.
 */
#include "app/bot/PadWalk.h"

#include "app/bot/BotActions.h"

namespace sf::app {

TaskState PadWalk::Step(BotTaskContext& c, SceneObject& zone) {
    switch (c.actions.WalkTo(c.scene, c.player, zone, c.now)) {
        case BotActions::Walk::Walking:
            // Being off the pad again cancels the wait, so the next arrival gets the full
            // kWindowWait.
            onPadSince_ = -1;
            return TaskState::Running;
        case BotActions::Walk::Failed:
            return TaskState::Failed;
        case BotActions::Walk::Arrived:
            break;
    }
    if (onPadSince_ < 0) onPadSince_ = c.now;
    return c.now - onPadSince_ > kWindowWait ? TaskState::Failed : TaskState::Running;
}

}  // namespace sf::app
