#pragma once
// `shopfloor play`: the game in a desktop window.
#include "app/cli/CommandTable.h"

namespace sf::app {

Command PlayCommand();
int RunPlayCommand(const ParsedArgs& args);

}  // namespace sf::app
