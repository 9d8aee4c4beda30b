#pragma once
// Getting onto a station's pad whose window opens while the player stands
// there: walking there, then waiting on the pad for the window. Running on
// the way and while waiting; Failed when the way fails or no window shows
// within kWindowWait of arriving. The caller checks the window first and
// calls Step only while it is not shown.
#include "app/bot/BotTask.h"

namespace sf::app {

class PadWalk {
  public:
    static constexpr double kWindowWait = 1.5;  // on the pad without a window: give up

    TaskState Step(BotTaskContext& context, SceneObject& zone);

  private:
    double onPadSince_ = -1;
};

}  // namespace sf::app
