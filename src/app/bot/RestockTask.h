#pragma once
// Brings one shelf its product: first collect (walk from slot to slot of
// the machine, always to the nearest one holding the product, until the
// stack holds `want` of it, is full, or the machine has had nothing ready
// for kRefillWait), then stock (stand in the shelf's zone until none of
// the product is carried, the shelf is full, or nothing has moved for
// kStockIdle). Without a machine it only stocks what is carried.
#include <string>

#include "app/bot/BotTask.h"
#include "platform/scene/Handle.h"

namespace sf {
class FoodPlaceManager;
class ItemSpawner;
class ItemSpawnerManager;
}  // namespace sf

namespace sf::app {

class RestockTask : public BotTask {
public:
    static constexpr double kRefillWait = 1.5;    // simulated seconds with no product ready
    static constexpr double kCollectLimit = 30;   // for the whole collecting
    static constexpr double kStockIdle = 2;       // standing at the shelf with no item moving

    RestockTask(FoodPlaceManager& shelf, ItemSpawnerManager* machine, int want);

    TaskState Step(BotTaskContext& context) override;

private:
    enum class Phase { Collect, Stock };

    TaskState Collect(BotTaskContext& c);
    TaskState Stock(BotTaskContext& c);
    // The ready slot of the machine with the product nearest the player.
    ItemSpawner* NearestReadySlot(const SceneObject& player) const;
    int Carried(const BotTaskContext& c) const;
    TaskState StartStocking(BotTaskContext& c);

    Ref<FoodPlaceManager> shelf_;
    Ref<ItemSpawnerManager> machine_;
    std::string product_;
    int want_;
    Phase phase_ = Phase::Collect;
    double collectStart_ = -1;
    double lastReady_ = -1;  // last time a product was ready or picked up
    int lastCarried_ = -1;
    double stockSince_ = -1;  // last time the carried count changed at the shelf
};

}  // namespace sf::app
