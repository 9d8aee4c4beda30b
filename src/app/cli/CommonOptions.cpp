#include "app/cli/CommonOptions.h"

#include <stdexcept>

#include "app/headless/BotDriver.h"

namespace sf::app {

namespace {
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

OptionSpec BotSkipOption() {
    return {"bot-skip", true, true, "GOAL",
            "a goal the bot leaves out, to measure what it brings: upgrade (helpers and upgrades), "
            "buy, "
            "take-pickup, ... (repeatable)"};
}

std::vector<std::string> ReadBotSkip(const ParsedArgs& args) {
    std::vector<std::string> skip = args.Values("bot-skip");
    try {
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
    const long long v = ParseInteger("seed", text);
    if (v < 0) throw UsageError{"--seed must not be negative"};
    return static_cast<uint64_t>(v);
}

}  // namespace sf::app
