/*
 * Turns the command line of a headless run into a HeadlessOptions and hands it to RunHeadless,
 * whose result is the command's own. The option table, the reader and the handler must agree on
 * the option names, since values are looked up by those strings. Checks that concern only this
 * command sit in the handler, so the reader can serve other callers that have the same options.
 */
#include "app/cli/RunCommand.h"

#include <cmath>

#include "app/cli/CommonOptions.h"

namespace sf::app {
namespace {

std::vector<OptionSpec> RunOptions() {
    return {
        {"headless", false, false, "", "required: run without a window"},
        SceneOption(),
        {"seconds", true, false, "N",
         "simulated seconds to play (default: 60; with --script, until the script ends, and N is "
         "its limit)"},
        SeedOption(),
        AdsOption(),
        DataDirOption(),
        {"bot", false, false, "", "let the bot play"},
        BotSkipOption(),
        {"script", true, false, "FILE", "play the commands of FILE (walk-to, wait, expect, ...)"},
        {"report", true, false, "FILE", "write the run's report as JSON to FILE"},
        {"realtime", false, false, "", "pace the frames to the wall clock"},
        {"trace-prefs", true, false, "FILE", "write every saved-value change to FILE"},
        {"watch", true, true, "PATH", "report the object at PATH at the end (repeatable)"},
        {"verbose", false, false, "", "print the game's info lines"}};
}

// Refuses stray words too: `run --headless shop` stops with "unexpected argument shop" before
// anything is played.
int Run(const ParsedArgs& a) {
    if (!a.Has("headless")) throw UsageError{"run needs --headless (use `play` for a window)"};
    if (!a.positionals.empty()) throw UsageError{"unexpected argument " + a.positionals[0]};
    return RunHeadless(ReadHeadlessOptions(a));
}

}  // namespace

// An option that is not given leaves its field as HeadlessOptions set it, so the defaults for
// scene, seconds and seed live there.
HeadlessOptions ReadHeadlessOptions(const ParsedArgs& a) {
    HeadlessOptions o;
    if (auto v = a.Value("scene")) o.session.scene = *v;
    if (auto v = a.Value("seconds"))
        o.seconds = ReadGameSeconds("seconds", *v, /*zeroAllowed=*/true);
    if (auto v = a.Value("seed")) o.session.seed = ReadSeed(*v);
    if (auto v = a.Value("ads")) o.session.services.adsMode = ReadAdsMode(*v);
    o.session.dataDir = ReadDataDir(a);
    o.reportFile = a.Value("report").value_or("");
    o.scriptFile = a.Value("script").value_or("");
    o.tracePrefsFile = a.Value("trace-prefs").value_or("");
    o.watch = a.Values("watch");
    o.bot = a.Has("bot");
    o.botSkip = ReadBotSkip(a);
    // Needs both fields read first; a skip list without the bot is refused rather than silently
    // ignored.
    if (!o.botSkip.empty() && !o.bot) throw UsageError{"--bot-skip needs --bot"};
    o.realtime = a.Has("realtime");
    o.verbose = a.Has("verbose");
    return o;
}

Command RunCommand() {
    return {
        "run",
        "--headless",
        "Plays a scene without a window, as fast as the machine allows, on a fixed 1/60 s frame.",
        "Exit 0 when the run (and its script) succeeded, 1 when it failed, 2 for bad input.",
        RunOptions(),
        Run};
}

}  // namespace sf::app
