#include "app/headless/BotDriver.h"

#include "app/bot/Bot.h"
#include "platform/log/Log.h"

namespace sf::app {

std::unique_ptr<Driver> MakeBotDriver(const BotOptions& options) {
    if (!options.verbose) return std::make_unique<Bot>();
    return std::make_unique<Bot>([](const std::string& line) { Log::Info(line); });
}

}  // namespace sf::app
