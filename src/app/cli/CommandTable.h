#pragma once
// The commands of `shopfloor` as data: each names its words, its options
// and what it does, so parsing, `--help` and the usage all read the same
// table and cannot drift apart.
//
// Options may come before or after the command word:
// `shopfloor --data-dir D prefs get K` and `shopfloor prefs get K --data-dir D`
// are the same call. The command word is the first word that is neither an
// option nor an option's value.
#include <functional>
#include <string>
#include <vector>

#include "app/cli/Args.h"

namespace sf::app {

struct Command {
    std::string name;
    std::string operands;  // after the name in the usage line, e.g. "[PATH]"
    std::string summary;   // one line
    std::string details;   // more lines for `--help`, may be empty
    std::vector<OptionSpec> options;
    std::function<int(const ParsedArgs&)> run;
};

struct CommandLine {
    const Command* command = nullptr;  // null: no command word was given
    std::vector<std::string> rest;     // the arguments without the command word and help words
    bool help = false;                 // "--help", "-h" or a leading "help"
};

// Splits `args` against `table`. Options are told apart from their values
// by the options of every command (and `extra`, the options allowed with
// no command). Throws UsageError for an unknown command word or an option
// that no command knows.
CommandLine SplitCommandLine(const std::vector<std::string>& args, const std::vector<Command>& table,
                             const std::vector<OptionSpec>& extra);

// `shopfloor NAME --help`: the usage line, the summary, the details and
// one line per option.
std::string CommandHelp(const Command& command);
// `shopfloor --help`: one line per command, then `footer`.
std::string CommandsUsage(const std::vector<Command>& table, const std::string& footer);
// The first line of a command's usage, e.g. "shopfloor validate [PATH] [OPTIONS]".
std::string UsageLine(const Command& command);

}  // namespace sf::app
