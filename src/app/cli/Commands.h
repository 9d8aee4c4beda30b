#pragma once
// Every command of `shopfloor`, and the dispatch of a command line to one:
// help, the command with its options, or with no command a window where a
// display opens and the headless demo where none does.
#include <iosfwd>
#include <string>
#include <vector>

#include "app/cli/CommandTable.h"

namespace sf::app {

std::vector<Command> AllCommands(std::istream& in, std::ostream& out, std::ostream& err);

// The exit code of `shopfloor ARGS...`: 0 success, 1 runtime failure, 2 bad
// input. Usage errors are reported on `err` with where to find help.
int RunCommandLine(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace sf::app
