#include "app/cli/PlayCommand.h"

#include <iostream>

#include "app/GameSession.h"
#include "app/desktop/DesktopApp.h"

namespace sf::app {
namespace {

void ParseWindow(const std::string& text, DesktopOptions& o) {
    auto x = text.find('x');
    if (x == std::string::npos) throw UsageError{"--window must be WIDTHxHEIGHT, e.g. 540x960"};
    long long w = ParseInteger("window", text.substr(0, x));
    long long h = ParseInteger("window", text.substr(x + 1));
    if (w < 64 || h < 64 || w > 8192 || h > 8192) throw UsageError{"--window: size out of range"};
    o.width = static_cast<int>(w);
    o.height = static_cast<int>(h);
}

}  // namespace

std::vector<OptionSpec> PlayOptions() {
    return {{"scene"}, {"window"}, {"frames"}, {"screenshot"}, {"data-dir"},
            {"seed"},  {"ads"},    {"fullscreen", false}, {"frame-stats", false}};
}

int RunPlayCommand(const ParsedArgs& a) {
    if (!a.positionals.empty()) throw UsageError{"unexpected argument " + a.positionals[0]};
    DesktopOptions desk;
    if (auto v = a.Value("window")) ParseWindow(*v, desk);
    if (auto v = a.Value("frames")) {
        desk.frames = static_cast<int>(ParseInteger("frames", *v));
        if (desk.frames < 1) throw UsageError{"--frames must be at least 1"};
    }
    desk.screenshot = a.Value("screenshot").value_or("");
    if (!desk.screenshot.empty() && desk.frames < 1)
        throw UsageError{"--screenshot needs --frames N"};
    desk.fullscreen = a.Has("fullscreen");
    desk.frameStats = a.Has("frame-stats");

    SessionOptions s;
    s.scene = a.Value("scene").value_or("");
    s.dataDir = a.Value("data-dir");
    if (auto v = a.Value("seed")) s.seed = static_cast<uint64_t>(ParseInteger("seed", *v));
    if (auto v = a.Value("ads")) {
        auto mode = ParseAdsMode(*v);
        if (!mode) throw UsageError{"--ads must be fill, nofill, offline, fail-load or fail-show"};
        s.services.adsMode = *mode;
    }
    // A fixed frame count runs on the fixed clock, so a screenshot is the
    // same from run to run; an open-ended game runs on the wall clock.
    s.headless = desk.frames > 0;
    try {
        GameSession session(s);
        return RunDesktop(session.engine(), desk);
    } catch (const SessionError& e) {
        std::cerr << "shopfloor: " << e.message << "\n";
        return e.exitCode;
    }
}

}  // namespace sf::app
