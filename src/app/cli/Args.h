#pragma once
// Command-line parsing: a command's words and its `--option value`,
// `--option=value` and `--flag` in any order. Each command declares its
// options; anything else is a usage error (exit 2).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sf::app {

struct OptionSpec {
    std::string name;  // without the leading "--"
    bool takesValue = true;
    bool repeatable = false;
    std::string value;  // the value's placeholder in help, e.g. "N"
    std::string help;   // one line: what it does, its default and its values
};

struct ParsedArgs {
    std::string command;
    std::vector<std::string> positionals;
    std::map<std::string, std::vector<std::string>> options;

    bool Has(const std::string& name) const { return options.count(name) > 0; }
    std::optional<std::string> Value(const std::string& name) const;
    std::vector<std::string> Values(const std::string& name) const;
};

struct UsageError {
    std::string message;
};

// Parses argv[first..] against `specs`; throws UsageError.
ParsedArgs ParseArgs(const std::vector<std::string>& args, const std::vector<OptionSpec>& specs);

// Typed option values; throw UsageError naming the option.
double ParseNumber(const std::string& option, const std::string& text);
long long ParseInteger(const std::string& option, const std::string& text);
uint64_t ParseUnsigned(const std::string& option, const std::string& text);

}  // namespace sf::app
