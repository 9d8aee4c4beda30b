#pragma once
// What the bot is busy with: one decision of the planner carried out over
// many frames (walk somewhere, stand until something happened). A task
// keeps Ref<>s to what it works on and reads their live state every frame;
// it acts only through BotActions.
#include "app/bot/BotActions.h"

namespace sf {
class PlayerManager;
class Scene;
class SceneObject;
}  // namespace sf

namespace sf::app {

struct BotTaskContext {
    Scene& scene;
    SceneObject& player;
    PlayerManager& stack;
    BotActions& actions;
    double now;  // simulated seconds
};

enum class TaskState {
    Running,
    Done,    // what it was for has happened (or no longer needs doing)
    Failed,  // could not get there, or waited in vain: its target cools down
};

class BotTask {
public:
    virtual ~BotTask() = default;
    // One frame, before it runs.
    virtual TaskState Step(BotTaskContext& context) = 0;
    // Whether the planner may drop it for a better decision while it runs
    // (idling may; a half-done restock or purchase may not).
    virtual bool Interruptible() const { return false; }
};

}  // namespace sf::app
