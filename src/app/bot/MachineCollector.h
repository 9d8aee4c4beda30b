#pragma once
// Collecting one product from a machine, as the restock and the drive-thru
// errands begin: walk from slot to slot of the machine, always to the
// nearest one holding the product, until the stack holds `want` of it, is
// full, or the machine has had nothing ready for kRefillWait (kCollectLimit
// for the whole of it). Without a machine it is over at once.
#include <string>

#include "app/bot/BotTask.h"
#include "platform/scene/Handle.h"

namespace sf {
class ItemSpawner;
class ItemSpawnerManager;
}  // namespace sf

namespace sf::app {

class MachineCollector {
  public:
    static constexpr double kRefillWait = 1.5;   // simulated seconds with no product ready
    static constexpr double kCollectLimit = 30;  // for the whole collecting

    MachineCollector(ItemSpawnerManager* machine, std::string product, int want);

    // One frame; false once collecting is over (the finger is then off the stick).
    bool Step(BotTaskContext& c);
    // How many of the product the stack holds.
    int Carried(const BotTaskContext& c) const;
    const std::string& product() const { return product_; }

  private:
    bool Over(BotTaskContext& c);
    // The ready slot of the machine with the product nearest the player.
    ItemSpawner* NearestReadySlot(const SceneObject& player) const;

    Ref<ItemSpawnerManager> machine_;
    std::string product_;
    int want_;
    double start_ = -1;
    double lastReady_ = -1;  // last time a product was ready or picked up
    int lastCarried_ = -1;
};

}  // namespace sf::app
