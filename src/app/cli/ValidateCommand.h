#pragma once
// `shopfloor validate [PATH]`: checks every scene and template under PATH
// (default: the assets folder); prints each problem with file, object path
// and field; exit 2 if any.
#include <iosfwd>

#include "app/cli/Args.h"

namespace sf::app {

int RunValidateCommand(const ParsedArgs& args, std::ostream& out, std::ostream& err);

}  // namespace sf::app
