/*
 * Tells a command line's command word apart from its options and operands, and writes the help
 * texts from the same table. SplitCommandLine looks an option up only to learn whether the next
 * argument is its value; checking the options against the chosen command is left to whoever parses
 * `rest`. The help builders first measure the widest label or name, then pad each row to that
 * width so the texts line up in a column.
 */
#include "app/cli/CommandTable.h"

#include <algorithm>

namespace sf::app {
namespace {

bool IsHelpWord(const std::string& a) { return a == "--help" || a == "-h"; }
// A bare "--" is too short to count and, like "-x", is handled as a plain word.
bool IsOption(const std::string& a) { return a.size() > 2 && a.rfind("--", 0) == 0; }

// The spec of `--name` among every command's options, or null.
const OptionSpec* FindOption(const std::string& name, const std::vector<Command>& table,
                             const std::vector<OptionSpec>& extra) {
    // The first match decides, so an option name shared by several commands needs the same
    // takesValue in each of them.
    for (const OptionSpec& o : extra)
        if (o.name == name) return &o;
    for (const Command& c : table)
        for (const OptionSpec& o : c.options)
            if (o.name == name) return &o;
    return nullptr;
}

const Command* FindCommand(const std::string& word, const std::vector<Command>& table) {
    for (const Command& c : table)
        if (c.name == word) return &c;
    return nullptr;
}

// Gives "--seed N" for an option with a value, "--name VALUE" when it has no placeholder, and the
// bare "--bot" for a flag.
std::string OptionLabel(const OptionSpec& o) {
    return "--" + o.name + (o.takesValue ? " " + (o.value.empty() ? std::string("VALUE") : o.value) : "");
}

// `text` in lines of at most `width` characters, each after the first
// indented by `indent` spaces.
std::string Wrap(const std::string& text, size_t indent, size_t width) {
    std::string out, line;
    size_t start = 0;
    // An empty `out` marks the first line, which gets neither line break nor indent.
    auto flush = [&] {
        out += (out.empty() ? "" : "\n" + std::string(indent, ' ')) + line;
        line.clear();
    };
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        // With width 10, "aaaa bbbb cc" breaks before "cc", since 9 + 1 + 2 is over 10. A word
        // longer than the width is not split but gets a line of its own.
        if (!line.empty() && line.size() + 1 + word.size() > width) flush();
        line += (line.empty() ? "" : " ") + word;
        start = end + 1;
    }
    if (!line.empty()) flush();
    return out;
}

constexpr size_t kHelpWidth = 100;

}  // namespace

// The result's `command` points into `table`, so the table must outlive it.
CommandLine SplitCommandLine(const std::vector<std::string>& args, const std::vector<Command>& table,
                             const std::vector<OptionSpec>& extra) {
    CommandLine line;
    bool sawWord = false;  // a command word, or the word "help" before one
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (IsHelpWord(a)) {
            line.help = true;
            continue;
        }
        if (IsOption(a)) {
            line.rest.push_back(a);
            // `--name=value` carries its value along, so the next argument is not consumed.
            if (a.find('=') != std::string::npos) continue;
            const OptionSpec* spec = FindOption(a.substr(2), table, extra);
            // Before the command word an unknown option is refused, because nobody can say whether
            // the next word is its value or the command. After the command it stays in `rest`.
            if (!spec && !line.command) throw UsageError{"unknown option " + a};
            // The value is taken whatever it looks like, so in `--data-dir play` the word "play"
            // is a folder and not the command.
            if (spec && spec->takesValue && i + 1 < args.size()) line.rest.push_back(args[++i]);
            continue;
        }
        // Once the command is known, further words are its operands: `prefs get K` leaves "get"
        // and "K" in `rest`. After a leading "help" the next word still goes on to the lookup, so
        // `help play` finds play.
        if (line.command || (sawWord && !line.help)) {
            line.rest.push_back(a);
            continue;
        }
        if (a == "help" && !sawWord) {
            line.help = true;
            sawWord = true;
            continue;
        }
        line.command = FindCommand(a, table);
        if (!line.command) throw UsageError{"unknown command \"" + a + "\""};
        sawWord = true;
    }
    return line;
}

std::string UsageLine(const Command& c) {
    std::string line = "shopfloor " + c.name;
    if (!c.operands.empty()) line += " " + c.operands;
    if (!c.options.empty()) line += " [OPTIONS]";
    return line;
}

std::string CommandHelp(const Command& c) {
    std::string text = "usage: " + UsageLine(c) + "\n" + c.summary + "\n";
    // Adds a line break only where the details do not already end in one.
    if (!c.details.empty()) text += "\n" + c.details + (c.details.back() == '\n' ? "" : "\n");
    if (c.options.empty()) return text;
    size_t width = 0;
    for (const OptionSpec& o : c.options) width = std::max(width, OptionLabel(o).size());
    text += "\noptions:\n";
    for (const OptionSpec& o : c.options) {
        const std::string label = OptionLabel(o);
        // Two spaces before the label and at least two after it: with width 10, a label of 8 is
        // followed by 4 spaces and the help starts at column 14.
        const size_t column = width + 4;
        // The help gets what is left of 100 characters, but at least 30: column 20 leaves 80,
        // while column 75 still gets 30 and runs past the limit.
        text += "  " + label + std::string(width - label.size() + 2, ' ') +
                Wrap(o.help, column, kHelpWidth > column + 30 ? kHelpWidth - column : 30) + "\n";
    }
    return text;
}

std::string CommandsUsage(const std::vector<Command>& table, const std::string& footer) {
    size_t width = 0;
    for (const Command& c : table) width = std::max(width, c.name.size());
    std::string text = "usage: shopfloor [COMMAND] [OPTIONS]\n\ncommands:\n";
    for (const Command& c : table) text += "  " + c.name + std::string(width - c.name.size() + 2, ' ') + c.summary + "\n";
    return text + "\n" + footer;
}

}  // namespace sf::app
