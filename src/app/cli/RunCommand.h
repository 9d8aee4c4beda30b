#pragma once
// `shopfloor run --headless`: the game without a window (HeadlessRunner.h).
#include "app/cli/CommandTable.h"
#include "app/headless/HeadlessRunner.h"

namespace sf::app {

Command RunCommand();
// The headless options in `args` (run's and the demo's); throws UsageError.
HeadlessOptions ReadHeadlessOptions(const ParsedArgs& args);

}  // namespace sf::app
