#pragma once
// What the planner remembers of the bot's own doings, in simulated time:
// targets whose task failed cool down for a while (so one blocked spot
// cannot hold the bot), and when a task on each target last ended well
// (so that among equally urgent shelves the one served longest ago goes
// first and none starves).
#include <utility>
#include <vector>

#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace sf::app {

class BotMemory {
  public:
    static constexpr double kCooldown = 10;  // simulated seconds
    static constexpr double kNever = -1e300;

    // The time the questions below are asked at; forgets cooldowns that
    // ran out and targets that are gone.
    void Advance(double now);
    void Failed(SceneObject& target, double now);
    void Done(SceneObject& target, double now);

    bool Cooling(const SceneObject& target) const;
    double now() const { return now_; }
    // When a task on `target` last ended well; kNever if it never did.
    double LastDone(const SceneObject& target) const;

  private:
    double now_ = 0;
    std::vector<std::pair<Ref<SceneObject>, double>> coolingUntil_;
    std::vector<std::pair<Ref<SceneObject>, double>> doneAt_;
};

}  // namespace sf::app
