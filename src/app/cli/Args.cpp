/*
 * Sorts command-line words into options and positionals by a list of known options, and turns
 * option texts into numbers. ParseArgs keeps values as text; the number parsers are separate, and
 * take the option's name only for their messages. Bad input of any kind ends in a UsageError, so a
 * caller has one type to catch.
 */
#include "app/cli/Args.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace sf::app {

// The last value given wins. A flag is stored with an empty list, so it gives nullopt here just as
// an absent option does.
std::optional<std::string> ParsedArgs::Value(const std::string& name) const {
    auto it = options.find(name);
    if (it == options.end() || it->second.empty()) return std::nullopt;
    return it->second.back();
}

std::vector<std::string> ParsedArgs::Values(const std::string& name) const {
    auto it = options.find(name);
    return it == options.end() ? std::vector<std::string>{} : it->second;
}

ParsedArgs ParseArgs(const std::vector<std::string>& args, const std::vector<OptionSpec>& specs) {
    ParsedArgs out;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A bare "--" and words with a single dash, such as "-5", are positionals.
        if (a.rfind("--", 0) != 0 || a == "--") {
            out.positionals.push_back(a);
            continue;
        }
        std::string name = a.substr(2);
        std::optional<std::string> inlineValue;
        // Split at the first '=' only: "--a=b=c" gives name "a" and value "b=c", and "--a=" gives
        // an empty value, which counts as given.
        if (auto eq = name.find('='); eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        const OptionSpec* spec = nullptr;
        for (const OptionSpec& s : specs)
            if (s.name == name) spec = &s;
        if (!spec) throw UsageError{"unknown option --" + name};
        if (out.Has(name) && !spec->repeatable) throw UsageError{"--" + name + " given twice"};
        if (!spec->takesValue) {
            if (inlineValue) throw UsageError{"--" + name + " takes no value"};
            // Indexing alone creates the entry, which records the flag without a value.
            out.options[name];
            continue;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) throw UsageError{"--" + name + " needs a value"};
            // The next word is taken whatever it looks like, even one starting with "--"; the
            // increment keeps the loop from reading it again.
            inlineValue = args[++i];
        }
        out.options[name].push_back(*inlineValue);
    }
    return out;
}

// Whole text only: std::stod would skip leading blanks and take "inf".
double ParseNumber(const std::string& option, const std::string& text) {
    if (!text.empty() && !std::isspace(static_cast<unsigned char>(text.front()))) {
        try {
            size_t used = 0;
            const double v = std::stod(text, &used);
            // "3x" stops after 1 of 2 characters and is refused. Text that std::stod throws on,
            // such as "abc" or "1e999", leaves the try block and reaches the same error.
            if (used == text.size() && std::isfinite(v)) return v;
        } catch (const std::exception&) {
        }
    }
    throw UsageError{"--" + option + ": \"" + text + "\" is not a number"};
}

long long ParseInteger(const std::string& option, const std::string& text) {
    long long v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The end check refuses "12a", where parsing stops after the 2. from_chars takes a leading
    // minus but neither a plus nor blanks, and a number too big for long long gets this same
    // message.
    if (ec != std::errc() || p != text.data() + text.size())
        throw UsageError{"--" + option + ": \"" + text + "\" is not a whole number"};
    return v;
}

uint64_t ParseUnsigned(const std::string& option, const std::string& text) {
    uint64_t v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Tested before the general failure, which would otherwise catch it with the wrong message:
    // 18446744073709551616 is one above the largest value. "-1" isn't a range error; from_chars
    // takes no minus for an unsigned type, so it falls to the next test.
    if (ec == std::errc::result_out_of_range)
        throw UsageError{"--" + option + ": \"" + text + "\" is too large"};
    if (ec != std::errc() || p != text.data() + text.size())
        throw UsageError{"--" + option + ": \"" + text + "\" is not a whole number, 0 or above"};
    return v;
}

}  // namespace sf::app
