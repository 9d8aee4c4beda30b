#pragma once
// `shopfloor play`: the game in a desktop window.
#include <vector>

#include "app/cli/Args.h"

namespace sf::app {

std::vector<OptionSpec> PlayOptions();
int RunPlayCommand(const ParsedArgs& args);

}  // namespace sf::app
