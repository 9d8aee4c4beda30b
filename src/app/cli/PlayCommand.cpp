/*
 * Describes the play command and runs the game in a window. RunPlayCommand first checks the
 * options, then starts SDL, and only then opens the game session, so a mistyped call or a missing
 * display never gets as far as the save. `--frames` turns an open-ended game into a counted run,
 * which `--skip-seconds` and `--screenshot` depend on. With `--bot`, a driver is stepped through
 * the beforeTick hook of the desktop loop.
 */
#include "app/cli/PlayCommand.h"

#include <cmath>
#include <iostream>

#include "app/GameSession.h"
#include "app/cli/CommonOptions.h"
#include "app/desktop/DesktopApp.h"
#include "app/desktop/SdlRuntime.h"
#include "app/headless/BotDriver.h"

namespace sf::app {
namespace {

// The fixed clock of a counted run (HeadlessClock's 1/60 s frame).
constexpr double kFramesPerSecond = 60;

// Splits at the first "x": "540x960" gives width 540 and height 960. `o` is written only after
// both numbers have passed.
void ParseWindow(const std::string& text, DesktopOptions& o) {
    auto x = text.find('x');
    if (x == std::string::npos) throw UsageError{"--window must be WIDTHxHEIGHT, e.g. 540x960"};
    long long w = ParseInteger("window", text.substr(0, x));
    long long h = ParseInteger("window", text.substr(x + 1));
    // 64 and 8192 are themselves allowed. The test runs on the long long values, so the casts
    // below cannot lose anything.
    if (w < 64 || h < 64 || w > 8192 || h > 8192) throw UsageError{"--window: size out of range"};
    o.width = static_cast<int>(w);
    o.height = static_cast<int>(h);
}

// The fields are in OptionSpec's order: name, takes a value, repeatable, placeholder, help.
// RunPlayCommand reads the options back by these names, so a name has to change in both places.
std::vector<OptionSpec> PlayOptions() {
    return {
        SceneOption(),
        {"window", true, false, "WxH", "the window's size in pixels (default: 540x960)"},
        {"fullscreen", false, false, "", "start in full screen"},
        DataDirOption(),
        SeedOption(),
        AdsOption(),
        {"frames", true, false, "N", "play N frames on the fixed 1/60 s clock, then close"},
        {"screenshot", true, false, "FILE.png", "with --frames: save the last frame as PNG"},
        {"skip-seconds", true, false, "S",
         "with --frames: play the first S seconds without drawing them, then draw the N frames"},
        {"frame-stats", false, false, "",
         "print the drawn frames' median and worst wall time and main-thread CPU time at the end"},
        {"bot", false, false, "",
         "the autoplaying bot plays, in the window, through the same input"}};
}

}  // namespace

Command PlayCommand() {
    return {"play",
            "",
            "Plays the game in a window.",
            "Drag anywhere to steer (a floating stick); the arrow keys steer too.\n"
            "Keys: Escape opens and closes a shop's settings, S hides the tutorial's trail and\n"
            "A draws it again, F11 full screen on/off, F3 frame time and counts, M adds 500\n"
            "cash (debug). Close the window to quit.\n"
            "Without a display it says so and exits 2 (SDL_VIDEODRIVER=dummy draws off-screen).",
            PlayOptions(),
            RunPlayCommand};
}

int RunPlayCommand(const ParsedArgs& a) {
    // play takes no operands, so a stray word is an error rather than being ignored.
    if (!a.positionals.empty()) throw UsageError{"unexpected argument " + a.positionals[0]};
    DesktopOptions desk;
    if (auto v = a.Value("window")) ParseWindow(*v, desk);
    if (auto v = a.Value("frames")) {
        desk.frames = static_cast<int>(ParseInteger("frames", *v));
        if (desk.frames < 1) throw UsageError{"--frames must be at least 1"};
    }
    if (auto v = a.Value("skip-seconds")) {
        const double seconds = ParseNumber("skip-seconds", *v);
        // Written as a negation so that NaN is refused too. At the upper limit the skip is
        // 60,000,000 frames, which still fits an int.
        if (!(seconds >= 0) || seconds > 1e6)
            throw UsageError{"--skip-seconds must be between 0 and 1000000"};
        // Relies on `--frames` having been read above; the order on the command line does not
        // matter.
        if (desk.frames < 1) throw UsageError{"--skip-seconds needs --frames N"};
        // Rounded to the nearest frame: 2.5 s is 150 frames, and 0.01 s (0.6 of a frame) becomes
        // 1.
        desk.skipFrames = static_cast<int>(std::lround(seconds * kFramesPerSecond));
    }
    desk.screenshot = a.Value("screenshot").value_or("");
    // Only a counted run has a known last frame to save.
    if (!desk.screenshot.empty() && desk.frames < 1)
        throw UsageError{"--screenshot needs --frames N"};
    desk.fullscreen = a.Has("fullscreen");
    desk.frameStats = a.Has("frame-stats");

    SessionOptions s;
    s.scene = a.Value("scene").value_or("");
    s.dataDir = ReadDataDir(a);
    if (auto v = a.Value("seed")) s.seed = ReadSeed(*v);
    if (auto v = a.Value("ads")) s.services.adsMode = ReadAdsMode(*v);
    // A fixed frame count runs on the fixed clock, so a screenshot is the
    // same from run to run; an open-ended game runs on the wall clock.
    s.headless = desk.frames > 0;
    // Before the save is opened: without a display there is nothing to play.
    SdlRuntime display;
    // `display` is declared outside the try block below, so it outlives the session and the bot.
    if (!display.ok()) {
        std::cerr
            << "shopfloor: " << display.error()
            << ". Run `shopfloor` (no command) for the headless demo, or set SDL_VIDEODRIVER=dummy "
               "to draw off-screen.\n";
        // A missing display counts as bad input (2), any other SDL failure as a runtime failure
        // (1).
        return display.noDisplay() ? 2 : 1;
    }
    try {
        GameSession session(s);
        // Null without `--bot`. Declared after the session, so it is destroyed before it.
        std::unique_ptr<Driver> bot = a.Has("bot") ? MakeBotDriver({}) : nullptr;
        long frames = 0;
        // The hook holds references to `session`, `bot` and `frames`, while `desk` outlives all
        // three, so it must not be called once this block is left.
        if (bot)
            desk.beforeTick = [&] {
                Engine& engine = session.engine();
                // Built anew for each tick so that it carries the current time. The first step
                // gets frame 0, the second frame 1.
                DriverContext context{engine, session.store(), session.services(),
                                      engine.world().time.unscaledTime, frames++};
                bot->Step(context);
            };
        const int code = RunDesktop(session.engine(), desk);
        // Stopped after the loop has ended but while the session still exists.
        if (bot) bot->Stop();
        return code;
    } catch (const SessionError& e) {
        std::cerr << "shopfloor: " << e.message << "\n";
        return e.exitCode;
    }
}

}  // namespace sf::app
