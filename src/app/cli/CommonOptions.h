#pragma once
// Options several commands share, with one help text each, and the readers
// of their values.
#include <cstdint>
#include <optional>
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
// --data-dir when given; an empty value is refused rather than read as
// "the default folder".
std::optional<std::string> ReadDataDir(const ParsedArgs& args);
// A length of game time in seconds: finite, not negative (above 0 unless
// `zeroAllowed`), and at most a year, so that a run always ends.
double ReadGameSeconds(const std::string& option, const std::string& text, bool zeroAllowed);
// The --bot-skip goals; throws UsageError for a goal the bot has not.
std::vector<std::string> ReadBotSkip(const ParsedArgs& args);

}  // namespace sf::app
