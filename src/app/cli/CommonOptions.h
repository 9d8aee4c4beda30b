#pragma once
// Options several commands share, with one help text each, and the readers
// of their values.
#include <cstdint>
#include <string>
#include <vector>

#include "app/cli/Args.h"
#include "platform/services/ServiceSettings.h"

namespace sf::app {

OptionSpec DataDirOption();
OptionSpec SceneOption();
OptionSpec SeedOption();
OptionSpec AdsOption();
OptionSpec BotSkipOption();

// The --ads mode; throws UsageError naming the modes.
AdsMode ReadAdsMode(const std::string& text);
uint64_t ReadSeed(const std::string& text);
// The --bot-skip goals; throws UsageError for a goal the bot has not.
std::vector<std::string> ReadBotSkip(const ParsedArgs& args);

}  // namespace sf::app
