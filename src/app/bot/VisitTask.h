#pragma once
// Walk to a spot, then stand there until a check says the visit is over:
// serving at a desk, paying at a buy point, stepping onto cash, idling. The
// check runs every frame, on the way too (walking over a stack collects it
// as well), and is given how long the player has stood at the spot
// (negative while walking); Running means go on. Standing longer than the
// limit is a failure.
#include <functional>
#include <limits>

#include "app/bot/BotTask.h"
#include "platform/scene/Handle.h"

namespace sf::app {

class VisitTask : public BotTask {
public:
    using Check = std::function<TaskState(double stood)>;

    static constexpr double kForever = std::numeric_limits<double>::infinity();

    VisitTask(SceneObject& spot, Check check, double standLimit, bool interruptible = false);

    TaskState Step(BotTaskContext& context) override;
    bool Interruptible() const override { return interruptible_; }

private:
    Ref<SceneObject> spot_;
    Check check_;
    double standLimit_;
    bool interruptible_;
    double standSince_ = -1;
};

}  // namespace sf::app
