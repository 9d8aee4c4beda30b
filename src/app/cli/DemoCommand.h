#pragma once
// `shopfloor` with no command and no display: the headless autoplay demo,
// ten simulated minutes of the bot. It plays in a fresh folder of its own
// unless --data-dir names one, so a demo nobody asked to play with a saved
// game never changes that game.
#include <vector>

#include "app/cli/Args.h"

namespace sf::app {

std::vector<OptionSpec> DemoOptions();
int RunDemo(const ParsedArgs& args);

}  // namespace sf::app
