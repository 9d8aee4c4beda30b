#pragma once
// Where `--bot` gets its driver. The autoplaying bot is a Driver like the
// script player; until it exists this returns one that stands still (feeds
// nothing and never finishes), so bot runs and `sim` work end to end.
#include <memory>

#include "app/headless/Driver.h"

namespace sf::app {

struct BotOptions {
    bool verbose = false;
};

std::unique_ptr<Driver> MakeBotDriver(const BotOptions& options);

// Whether MakeBotDriver gives a real bot yet (the runner says so when not).
bool BotAvailable();

}  // namespace sf::app
