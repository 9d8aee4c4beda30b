#pragma once
// Serving one drive-thru car: collect its product from a machine first
// when the stack has room (MachineCollector, up to `want` of it), then walk
// to the car's serve point, through the hatch from inside the shop, where
// the car's zone takes one product per physics step. Done once the car no
// longer takes the product (its order is complete, it left) or none is
// carried; standing there with nothing handed over for kHandIdle is a
// failure (the car cools down), as is collecting nothing at all.
#include "app/bot/BotTask.h"
#include "app/bot/MachineCollector.h"
#include "platform/scene/Handle.h"

namespace sf {
class AICar;
class ItemSpawnerManager;
}  // namespace sf

namespace sf::app {

class ServeCarTask : public BotTask {
  public:
    static constexpr double kHandIdle = 2;  // simulated seconds at the car with nothing handed over

    ServeCarTask(AICar& car, SceneObject& servePoint, std::string product,
                 ItemSpawnerManager* machine, int want);

    TaskState Step(BotTaskContext& context) override;

  private:
    enum class Phase { Collect, Hand };

    TaskState Hand(BotTaskContext& c);
    bool CarTakes() const;

    Ref<AICar> car_;
    Ref<SceneObject> servePoint_;
    MachineCollector collect_;
    Phase phase_ = Phase::Collect;
    int startCarried_ = -1;
    int lastCarried_ = -1;
    double since_ = -1;  // last time the carried count changed at the car
};

}  // namespace sf::app
