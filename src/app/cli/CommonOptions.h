#pragma once
// Options several commands share, with one help text each, and the readers
// of their values.
#include <cstdint>
#include <string>

#include "app/cli/Args.h"
#include "platform/services/ServiceSettings.h"

namespace sf::app {

OptionSpec DataDirOption();
OptionSpec SceneOption();
OptionSpec SeedOption();
OptionSpec AdsOption();

// The --ads mode; throws UsageError naming the modes.
AdsMode ReadAdsMode(const std::string& text);
uint64_t ReadSeed(const std::string& text);

}  // namespace sf::app
