#include "app/headless/BotDriver.h"

namespace sf::app {
namespace {

class StandStillDriver : public Driver {
public:
    DriverState Step(DriverContext&) override { return DriverState::Running; }
};

}  // namespace

std::unique_ptr<Driver> MakeBotDriver(const BotOptions&) { return std::make_unique<StandStillDriver>(); }

bool BotAvailable() { return false; }

}  // namespace sf::app
