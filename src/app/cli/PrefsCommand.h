#pragma once
// `shopfloor prefs list|get KEY|set KEY TYPE VALUE|reset [--yes]` on the
// data folder's store.
#include <iosfwd>

#include "app/cli/CommandTable.h"

namespace sf::app {

Command PrefsCommand(std::istream& in, std::ostream& out, std::ostream& err);
int RunPrefsCommand(const ParsedArgs& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace sf::app
