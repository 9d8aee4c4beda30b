#pragma once
// `shopfloor validate [PATH]`: checks every scene and template under PATH
// (default: the assets folder); prints each problem with file, object path
// and field; exit 2 if any.
#include <iosfwd>

#include "app/cli/CommandTable.h"

namespace sf::app {

Command ValidateCommand(std::ostream& out, std::ostream& err);
int RunValidateCommand(const ParsedArgs& args, std::ostream& out, std::ostream& err);

}  // namespace sf::app
