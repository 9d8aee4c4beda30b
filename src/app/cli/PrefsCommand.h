#pragma once
// `shopfloor prefs list|get KEY|set KEY TYPE VALUE|reset [--yes]` on the
// data folder's store.
#include <iosfwd>

#include "app/cli/Args.h"

namespace sf::app {

int RunPrefsCommand(const ParsedArgs& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace sf::app
