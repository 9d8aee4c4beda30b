// The shopfloor command line: play, run, sim, validate, prefs.
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/cli/Args.h"
#include "app/cli/PlayCommand.h"
#include "app/cli/PrefsCommand.h"
#include "app/cli/ValidateCommand.h"
#include "app/headless/HeadlessRunner.h"
#include "app/sim/SimCommand.h"
#include "platform/services/ServiceSettings.h"

namespace {

using namespace sf::app;

const char* kUsage =
    "usage: shopfloor [COMMAND] [OPTIONS]\n"
    "  play [--scene NAME] [--window WxH] [--frames N --screenshot FILE.png]\n"
    "  run --headless [--scene NAME] [--seconds N] [--seed N] [--bot] [--ads MODE]\n"
    "      [--report FILE] [--script FILE] [--realtime] [--trace-prefs FILE] [--watch PATH] [--verbose]\n"
    "  sim [--scene NAME] --runs N [--jobs J] [--seconds S] [--ads MODE] [--chart FILE.svg]\n"
    "      [--report FILE] [--keep] [--verbose]\n"
    "  validate [PATH]\n"
    "  prefs list | get KEY | set KEY TYPE VALUE | reset [--yes]\n"
    "Every command takes --data-dir DIR. With no command: play where a display\n"
    "exists, otherwise the headless autoplay demo.\n";

bool HaveDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

std::vector<OptionSpec> RunOptions() {
    return {{"headless", false},    {"scene"},  {"seconds"},         {"seed"},    {"ads"},
            {"data-dir"},           {"report"}, {"script"},          {"bot", false},
            {"realtime", false},    {"trace-prefs"}, {"watch", true, true}, {"verbose", false}};
}

HeadlessOptions HeadlessFrom(const ParsedArgs& a) {
    HeadlessOptions o;
    if (auto v = a.Value("scene")) o.session.scene = *v;
    if (auto v = a.Value("seconds")) {
        o.seconds = ParseNumber("seconds", *v);
        if (!(*o.seconds >= 0) || !std::isfinite(*o.seconds))
            throw UsageError{"--seconds must be a finite number, not negative"};
    }
    if (auto v = a.Value("seed")) o.session.seed = static_cast<uint64_t>(ParseInteger("seed", *v));
    if (auto v = a.Value("ads")) {
        auto mode = sf::ParseAdsMode(*v);
        if (!mode) throw UsageError{"--ads must be fill, nofill, offline, fail-load or fail-show"};
        o.session.services.adsMode = *mode;
    }
    o.session.dataDir = a.Value("data-dir");
    o.reportFile = a.Value("report").value_or("");
    o.scriptFile = a.Value("script").value_or("");
    o.tracePrefsFile = a.Value("trace-prefs").value_or("");
    o.watch = a.Values("watch");
    o.bot = a.Has("bot");
    o.realtime = a.Has("realtime");
    o.verbose = a.Has("verbose");
    return o;
}

int Demo(const std::vector<std::string>& rest) {
    // Options first: a mistyped one gets the usage, not a demo announcement.
    ParsedArgs a = ParseArgs(rest, {{"data-dir"}, {"seed"}});
    HeadlessOptions o = HeadlessFrom(a);
    std::cerr << "shopfloor: no display found; running the headless autoplay demo "
                 "(10 simulated minutes)\n";
    o.seconds = 600;
    o.bot = true;
    o.title = "demo";
    return RunHeadless(o);
}

bool AsksForHelp(const std::string& arg) { return arg == "help" || arg == "--help" || arg == "-h"; }

int Dispatch(const std::vector<std::string>& args) {
    if (!args.empty() && AsksForHelp(args[0])) {
        std::cout << kUsage;
        return 0;
    }
    if (args.empty() || args[0].rfind("--", 0) == 0) {
        if (!HaveDisplay()) return Demo(args);
        return RunPlayCommand(ParseArgs(args, PlayOptions()));
    }
    const std::string cmd = args[0];
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (cmd == "play") return RunPlayCommand(ParseArgs(rest, PlayOptions()));
    if (cmd == "run") {
        ParsedArgs a = ParseArgs(rest, RunOptions());
        if (!a.Has("headless")) throw UsageError{"run needs --headless (use `play` for a window)"};
        if (!a.positionals.empty()) throw UsageError{"unexpected argument " + a.positionals[0]};
        return RunHeadless(HeadlessFrom(a));
    }
    if (cmd == "sim") return RunSimCommand(ParseArgs(rest, SimOptions()));
    if (cmd == "validate") return RunValidateCommand(ParseArgs(rest, {}), std::cout, std::cerr);
    if (cmd == "prefs") return RunPrefsCommand(ParseArgs(rest, {{"data-dir"}, {"yes", false}}), std::cin, std::cout, std::cerr);
    throw UsageError{"unknown command \"" + cmd + "\""};
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        return Dispatch(args);
    } catch (const UsageError& e) {
        std::cerr << "shopfloor: " << e.message << "\n" << kUsage;
        return 2;
    }
}
