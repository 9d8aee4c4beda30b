// The shopfloor command line: play, run, sim, validate, prefs.
#include <iostream>
#include <string>
#include <vector>

#include "app/cli/Commands.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return sf::app::RunCommandLine(args, std::cin, std::cout, std::cerr);
}
