#pragma once
// `shopfloor sim [--scene NAME] [--runs N] [--jobs J] [--seconds S] [--ads MODE]
//                [--chart FILE.svg] [--report FILE] [--keep] [--verbose]`
// Plays seeds 1..N of the scene with the bot, each in a child process of
// this same program (`run --headless --bot`, its own temporary data folder
// and report), J at a time, and folds the reports into one (SimAggregate.h)
// and a chart (SimChart.h). The temporary folder is removed afterwards
// unless --keep is given or a run failed (its logs are kept then).
// Exit 0 when every run succeeded, 1 when any failed, 2 for bad options.
#include "app/cli/CommandTable.h"

namespace sf::app {

Command SimCommand();
int RunSimCommand(const ParsedArgs& args);

}  // namespace sf::app
