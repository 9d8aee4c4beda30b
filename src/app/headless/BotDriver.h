#pragma once
// Where `--bot` gets its driver: the autoplaying bot (app/bot/Bot.h), a
// Driver like the script player that never finishes by itself. With
// `verbose` it logs each decision at info level.
#include <memory>

#include "app/headless/Driver.h"

namespace sf::app {

struct BotOptions {
    bool verbose = false;
};

std::unique_ptr<Driver> MakeBotDriver(const BotOptions& options);

}  // namespace sf::app
