#pragma once
// Leaving a shop by its shop map, where the road does not lead on: walk
// onto the map, wait for the shop panel it opens, and tap the next shop's
// GO button once it shows (the panel's gate shows it once this shop's way
// on is bought). The scene change ends the task; a button that never shows
// fails it, and the map cools down.
#include <string>

#include "app/bot/BotTask.h"
#include "app/bot/VisitTask.h"
#include "platform/scene/Handle.h"

namespace sf::app {

class ShopMapTask : public BotTask {
  public:
    static constexpr double kWaitForButton = 3;  // seconds on the map

    ShopMapTask(SceneObject& map, std::string goPath);

    TaskState Step(BotTaskContext& context) override;

  private:
    VisitTask walk_;
    std::string goPath_;
    bool pressed_ = false;
};

}  // namespace sf::app
