/*
 * Turns scenario text into a list of typed commands, checking words, numbers and expressions up
 * front so that a malformed script fails before its first command runs. LoadScript reads a file
 * whole and hands it to ParseScript, which strips each line and passes its first word and the rest
 * to ParseCommand. The argument helpers don't know which line they work on, so they throw
 * LineError, and ParseScript turns that into a RunFailure with code 2, the script's name and the
 * line. Object paths are only stored here; whether they name anything is settled when the command
 * runs.
 */
#include "app/headless/Script.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/headless/RunFailure.h"

namespace sf::app {
namespace {

using Kind = ScriptCommand::Kind;

// Words match exactly, case included. A new command needs an entry here as well as a case in
// ParseCommand's switch.
constexpr std::pair<std::string_view, Kind> kCommands[] = {
    {"wait", Kind::Wait},      {"stand", Kind::Stand}, {"walk-to", Kind::WalkTo},
    {"press", Kind::Press},    {"hold", Kind::Hold},   {"key", Kind::Key},
    {"set-ads", Kind::SetAds}, {"dump", Kind::Dump},   {"expect", Kind::Expect}};

// The result is a view into the caller's buffer. isspace is undefined for negative char values,
// hence the casts.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// The line without its comment: '#' outside double quotes starts one.
std::string_view StripComment(std::string_view line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // An escaped character inside quotes is skipped, so in "a\"#b" the middle quote doesn't
        // close the text and the '#' stays part of it.
        if (quoted && c == '\\') {
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == '#' && !quoted) {
            return line.substr(0, i);
        }
    }
    // A '#' after a quote that is never closed is kept too; for a path, PathArgument then reports
    // the missing quote.
    return line;
}

// A parse error without its position, which ParseScript adds when it catches it.
struct LineError {
    std::string message;
};

// Non-negative, finite seconds.
double Seconds(std::string_view command, std::string_view text) {
    double v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first character it can't use, so the end pointer must be compared:
    // "5s" parses as 5 but leaves the "s" and is refused. It also accepts "inf" and "nan", which
    // isfinite keeps out.
    if (text.empty() || ec != std::errc() || p != text.data() + text.size() || !std::isfinite(v) ||
        v < 0)
        throw LineError{std::string(command) + ": \"" + std::string(text) +
                        "\" is not a number of seconds"};
    return v;
}

// PATH or "PATH" [more]: the text and whatever follows a quoted one.
std::pair<std::string, std::string_view> PathArgument(std::string_view command,
                                                      std::string_view rest) {
    if (rest.empty()) throw LineError{std::string(command) + ": missing argument"};
    // Without quotes the whole rest is the path, spaces and numbers included: "Shop/BuyPoint 1" is
    // one path, not a path and a number.
    if (rest.front() != '"') return {std::string(rest), {}};
    std::string out;
    size_t i = 1;
    for (; i < rest.size() && rest[i] != '"'; ++i) {
        // A backslash keeps the character after it, whatever it is, so an escaped quote doesn't
        // end the loop.
        if (rest[i] == '\\' && i + 1 < rest.size()) ++i;
        out += rest[i];
    }
    if (i >= rest.size()) throw LineError{std::string(command) + ": unterminated quoted text"};
    if (out.empty()) throw LineError{std::string(command) + ": empty argument"};
    return {out, Trim(rest.substr(i + 1))};
}

void NoMore(std::string_view command, std::string_view more) {
    if (!more.empty())
        throw LineError{std::string(command) + ": unexpected \"" + std::string(more) + "\""};
}

std::string_view SingleWord(std::string_view command, std::string_view rest) {
    if (rest.empty()) throw LineError{std::string(command) + ": missing argument"};
    // The argument arrives trimmed, so whitespace found in it means a second word.
    for (char c : rest)
        if (std::isspace(static_cast<unsigned char>(c)))
            throw LineError{std::string(command) + " takes one word, got \"" + std::string(rest) +
                            "\""};
    return rest;
}

ScriptCommand ParseCommand(std::string_view word, std::string_view rest) {
    ScriptCommand c;
    bool known = false;
    for (const auto& [name, kind] : kCommands)
        if (name == word) {
            c.kind = kind;
            known = true;
        }
    if (!known) throw LineError{"unknown command \"" + std::string(word) + "\""};
    switch (c.kind) {
        case Kind::Wait:
        case Kind::Stand:
            c.seconds = Seconds(word, SingleWord(word, rest));
            break;
        case Kind::WalkTo: {
            auto [path, more] = PathArgument(word, rest);
            c.target = path;
            // Only a quoted path can leave more text behind, so an unquoted walk-to gets the
            // default limit.
            c.seconds = more.empty() ? kDefaultWalkTimeout : Seconds(word, SingleWord(word, more));
            // With a limit of 0 the walker would time out on its first step unless the player was
            // already there.
            if (c.seconds <= 0) throw LineError{"walk-to: the time limit must be above 0"};
            break;
        }
        case Kind::Hold: {
            auto [path, more] = PathArgument(word, rest);
            // An unquoted path lands here even when a number follows, because the number was taken
            // as part of the path.
            if (more.empty())
                throw LineError{"hold: missing SECONDS (quote the path: hold \"PATH\" SECONDS)"};
            c.target = path;
            c.seconds = Seconds(word, SingleWord(word, more));
            break;
        }
        case Kind::Press:
        case Kind::Dump: {
            auto [path, more] = PathArgument(word, rest);
            NoMore(word, more);
            c.target = path;
            break;
        }
        case Kind::Key: {
            const std::string_view name = SingleWord(word, rest);
            auto key = KeyFromName(name);
            if (!key) throw LineError{"key: unknown key \"" + std::string(name) + "\""};
            c.key = *key;
            break;
        }
        case Kind::SetAds: {
            const std::string_view name = SingleWord(word, rest);
            auto mode = ParseAdsMode(name);
            if (!mode)
                throw LineError{"set-ads: \"" + std::string(name) +
                                "\" is not fill, nofill, offline, fail-load or fail-show"};
            c.ads = *mode;
            break;
        }
        case Kind::Expect:
            if (rest.empty()) throw LineError{"expect: missing expression"};
            try {
                // Parsing now reports a bad expression with its line before the run starts.
                // RunExpect dereferences the expectation unchecked and relies on it being set
                // here.
                c.expectation = Expectation::Parse(rest);
            } catch (const ExpectationError& e) {
                throw LineError{"expect: " + e.message};
            }
            break;
    }
    return c;
}

}  // namespace

std::string Script::Where(int line) const {
    return name + " line " + std::to_string(line);
}

Script ParseScript(std::string_view text, std::string name) {
    Script script;
    script.name = std::move(name);
    std::istringstream in{std::string(text)};
    std::string raw;
    // Skipped lines are counted as well, so the numbers match the file. The body is a view into
    // raw, which the next getline overwrites; that is why the command stores a copy of its text.
    for (int line = 1; std::getline(in, raw); ++line) {
        const std::string_view body = Trim(StripComment(raw));
        if (body.empty()) continue;
        // For a command without arguments this ends at body.size(), where substr still gives a
        // valid, empty rest.
        size_t end = 0;
        while (end < body.size() && !std::isspace(static_cast<unsigned char>(body[end]))) ++end;
        try {
            ScriptCommand c = ParseCommand(body.substr(0, end), Trim(body.substr(end)));
            c.line = line;
            c.text = std::string(body);
            script.commands.push_back(std::move(c));
        } catch (const LineError& e) {
            throw RunFailure{2, script.Where(line) + ": " + e.message};
        }
    }
    return script;
}

Script LoadScript(const std::filesystem::path& file) {
    // A folder opens as a stream that reads nothing: an empty script that
    // would pass. Pipes stay welcome (`--script <(...)`).
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec))
        throw RunFailure{2, "cannot read script " + file.string() + ": it is a folder"};
    // A missing file makes is_directory return false without throwing and is caught by the open
    // below. Binary mode leaves "\r\n" endings as they are; Trim drops the '\r'.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw RunFailure{2, "cannot read script " + file.string()};
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw RunFailure{2, "cannot read script " + file.string()};
    return ParseScript(text.str(), file.string());
}

}  // namespace sf::app
