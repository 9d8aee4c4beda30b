/*
 * Builds the autoplaying driver, first checking the goals to skip and then removing them from its
 * planner.
 */
#include "app/headless/BotDriver.h"

#include <stdexcept>

#include "app/bot/Bot.h"
#include "platform/log/Log.h"

namespace sf::app {

void CheckBotGoals(const std::vector<std::string>& skip) {
    for (const std::string& name : skip)
        if (!GoalByName(name)) throw std::invalid_argument("the bot has no goal \"" + name + "\"");
}

std::unique_ptr<Driver> MakeBotDriver(const BotOptions& options) {
    CheckBotGoals(options.skip);
    auto bot = options.verbose
                   ? std::make_unique<Bot>([](const std::string& line) { Log::Info(line); })
                   : std::make_unique<Bot>();
    // CheckBotGoals has thrown for any unknown name by now, so GoalByName has a result to
    // dereference.
    for (const std::string& name : options.skip) bot->planner().Remove(*GoalByName(name));
    return bot;
}

}  // namespace sf::app
