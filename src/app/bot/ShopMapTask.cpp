/*
 * Walks onto the map through an inner VisitTask, but presses the GO button on the first frame it
 * is found active, even if the walk is not over.
 */
#include "app/bot/ShopMapTask.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/UiPress.h"

namespace sf::app {

ShopMapTask::ShopMapTask(SceneObject& map, std::string goPath)
    : walk_(
          map, [](double) { return TaskState::Running; }, kWaitForButton),
      goPath_(std::move(goPath)) {}

TaskState ShopMapTask::Step(BotTaskContext& c) {
    if (pressed_) {  // the next scene loads at the end of the frame
        c.actions.Hold();
        return TaskState::Running;
    }
    const SceneObject* go = UiPress::FindByPath(c.scene, goPath_);
    if (go && go->activeInHierarchy()) {
        c.actions.Hold();
        pressed_ = static_cast<bool>(c.actions.Press(c.scene, goPath_));
        return pressed_ ? TaskState::Running : TaskState::Failed;
    }
    return walk_.Step(c);
}

}  // namespace sf::app
