/*
 * Puts the command table together and runs one command line against it. The arguments are split
 * first, help is answered next, and only then is the rest parsed with the chosen command's options
 * and passed to its `run`. With no command, the display decides between the window and the demo. A
 * UsageError from any of these steps ends here as a message and exit code 2; other exceptions pass
 * through.
 */
#include "app/cli/Commands.h"

#include <iostream>

#include "app/cli/DemoCommand.h"
#include "app/cli/PlayCommand.h"
#include "app/cli/PrefsCommand.h"
#include "app/cli/RunCommand.h"
#include "app/cli/ValidateCommand.h"
#include "app/desktop/SdlRuntime.h"
#include "app/sim/SimCommand.h"

namespace sf::app {
namespace {

const char* kFooter =
    "With no command: play in a window where a display opens, otherwise the\n"
    "headless autoplay demo (10 simulated minutes of the bot, in a fresh folder\n"
    "unless --data-dir is given).\n"
    "Options go before or after the command. `shopfloor COMMAND --help` lists a\n"
    "command's options. Exit codes: 0 success, 1 runtime failure, 2 bad input.\n";

// Whether a window could open here. SDL is started and stopped to find out.
bool DisplayOpens() { return SdlRuntime().ok(); }

// The display is tried before parsing because it decides which options are valid: play's where a
// window opens, otherwise only the demo's two.
int WithoutCommand(const CommandLine& line) {
    if (DisplayOpens()) return RunPlayCommand(ParseArgs(line.rest, PlayCommand().options));
    return RunDemo(ParseArgs(line.rest, DemoOptions()));
}

}  // namespace

std::vector<Command> AllCommands(std::istream& in, std::ostream& out, std::ostream& err) {
    // The prefs command keeps references to the streams, so they must outlive the returned table.
    return {PlayCommand(), RunCommand(), SimCommand(), ValidateCommand(out, err), PrefsCommand(in, out, err)};
}

int RunCommandLine(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    const std::vector<Command> table = AllCommands(in, out, err);
    // Declared outside the try so the handler can name the command. It stays null when the split
    // itself fails, and the message then names only the program.
    const Command* command = nullptr;
    try {
        const CommandLine line = SplitCommandLine(args, table, DemoOptions());
        command = line.command;
        // Comes before ParseArgs, so a bad option value next to `--help` does not hide the help.
        if (line.help) {
            out << (command ? CommandHelp(*command) : CommandsUsage(table, kFooter));
            return 0;
        }
        if (!command) return WithoutCommand(line);
        return command->run(ParseArgs(line.rest, command->options));
    } catch (const UsageError& e) {
        const std::string who = command ? "shopfloor " + command->name : std::string("shopfloor");
        err << who << ": " << e.message << "\n"
            << (command ? "usage: " + UsageLine(*command) + "\n" : std::string()) << "see `" << who
            << " --help`\n";
        return 2;
    }
}

}  // namespace sf::app
