#pragma once
// Where `--bot` gets its driver: the autoplaying bot (app/bot/Bot.h), a
// Driver like the script player that never finishes by itself. With
// `verbose` it logs each decision at info level.
#include <memory>
#include <string>
#include <vector>

#include "app/headless/Driver.h"

namespace sf::app {

struct BotOptions {
    bool verbose = false;
    // Goals the bot leaves out (their GoalName), to measure what they bring:
    // "upgrade" plays without helpers and upgrades.
    std::vector<std::string> skip;
};

// Throws std::invalid_argument naming a goal in `skip` that the bot has not.
void CheckBotGoals(const std::vector<std::string>& skip);

std::unique_ptr<Driver> MakeBotDriver(const BotOptions& options);

}  // namespace sf::app
