#pragma once
// Brings one shelf its product: first collect from its machine
// (MachineCollector, until the stack holds `want` of it), then stock (stand
// in the shelf's zone until none of the product is carried, the shelf is
// full, or nothing has moved for kStockIdle). Without a machine it only
// stocks what is carried.
#include "app/bot/BotTask.h"
#include "app/bot/MachineCollector.h"
#include "platform/scene/Handle.h"

namespace sf {
class FoodPlaceManager;
class ItemSpawnerManager;
}  // namespace sf

namespace sf::app {

class RestockTask : public BotTask {
  public:
    static constexpr double kStockIdle = 2;  // standing at the shelf with no item moving

    RestockTask(FoodPlaceManager& shelf, ItemSpawnerManager* machine, int want);

    TaskState Step(BotTaskContext& context) override;

  private:
    enum class Phase { Collect, Stock };

    TaskState Stock(BotTaskContext& c);

    Ref<FoodPlaceManager> shelf_;
    MachineCollector collect_;
    Phase phase_ = Phase::Collect;
    int lastCarried_ = -1;
    double stockSince_ = -1;  // last time the carried count changed at the shelf
};

}  // namespace sf::app
