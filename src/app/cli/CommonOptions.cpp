/*
 * Describes the options that several commands share and turns their text into checked values. A
 * command puts the specs in its option list and, after parsing, passes the text or the parsed
 * arguments to the matching reader. The readers report bad input as UsageError, the type
 * RunCommandLine turns into exit code 2.
 */
#include "app/cli/CommonOptions.h"

#include <stdexcept>

#include "app/headless/BotDriver.h"

namespace sf::app {

namespace {
// Used by both the help and the error message; it has to stay in step with the words ParseAdsMode
// accepts.
constexpr const char* kAdsModes = "fill, nofill, offline, fail-load or fail-show";
}

OptionSpec DataDirOption() {
    return {"data-dir", true, false, "DIR",
            "the saved game's folder (default: $SHOPFLOOR_DATA_DIR, else $XDG_DATA_HOME/shopfloor, "
            "else ~/.local/share/shopfloor)"};
}

OptionSpec SceneOption() {
    return {"scene", true, false, "NAME",
            "a scene of assets/scenes or a .json file (default: the first scene of the build)"};
}

OptionSpec SeedOption() {
    return {"seed", true, false, "N", "the random seed (default: 1)"};
}

OptionSpec AdsOption() {
    return {
        "ads", true, false, "MODE",
        std::string("how the advertising simulator answers: ") + kAdsModes + " (default: fill)"};
}

// Repeatable, so it is read with Values and each use adds one goal.
OptionSpec BotSkipOption() {
    return {"bot-skip", true, true, "GOAL",
            "a goal the bot leaves out, to measure what it brings: upgrade (helpers and upgrades), "
            "buy, "
            "take-pickup, ... (repeatable)"};
}

std::vector<std::string> ReadBotSkip(const ParsedArgs& args) {
    std::vector<std::string> skip = args.Values("bot-skip");
    try {
        // The std::invalid_argument is turned into a UsageError because RunCommandLine catches no
        // other type.
        CheckBotGoals(skip);
    } catch (const std::invalid_argument& e) {
        throw UsageError{std::string("--bot-skip: ") + e.what()};
    }
    return skip;
}

AdsMode ReadAdsMode(const std::string& text) {
    auto mode = ParseAdsMode(text);
    if (!mode) throw UsageError{std::string("--ads must be ") + kAdsModes};
    return *mode;
}

uint64_t ReadSeed(const std::string& text) {
    return ParseUnsigned("seed", text);
}

std::optional<std::string> ReadDataDir(const ParsedArgs& args) {
    std::optional<std::string> dir = args.Value("data-dir");
    if (dir && dir->empty()) throw UsageError{"--data-dir must name a folder"};
    return dir;
}

double ReadGameSeconds(const std::string& option, const std::string& text, bool zeroAllowed) {
    constexpr double kYear = 365.0 * 24 * 3600;
    const double v = ParseNumber(option, text);
    // Exactly 31536000 (365 * 24 * 3600) still passes, and 0 passes only with `zeroAllowed`. The
    // number is written out in the message, so change it together with kYear.
    if (v < 0 || (!zeroAllowed && v == 0) || v > kYear)
        throw UsageError{"--" + option + " must be " + (zeroAllowed ? "0" : "above 0") +
                         " to 31536000 (a year of game time)"};
    return v;
}

}  // namespace sf::app
