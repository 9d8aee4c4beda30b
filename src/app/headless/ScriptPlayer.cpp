/*
 * Plays the commands one after another against the running engine and picks up an unfinished one
 * again on the next frame. Step logs and time-stamps a command once, calls Run, and goes on
 * through Advance as soon as Run returns true, so several commands can complete in one call. The
 * start time, held key, finger and walker belong to the command at next_; Advance clears them, and
 * Stop lets go of what is still held when a run ends midway. Failures leave as RunFailure, with
 * code 2 when the scene lacks what a command needs and code 1 when the command was tried and
 * didn't succeed.
 */
#include "app/headless/ScriptPlayer.h"

#include <cmath>
#include <fstream>

#include "app/headless/RunFailure.h"
#include "app/headless/StateDump.h"
#include "app/headless/TimeReached.h"
#include "platform/engine/Engine.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/services/LocalServices.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/HoldButton.h"
#include "platform/ui/UiPress.h"
#include "player/Joystick.h"

namespace sf::app {
namespace {

std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// For a path that names nothing but ends in a number: the number may have
// been meant as walk-to's time limit, which needs the path quoted.
std::string LimitHint(const std::string& path) {
    // For a missing object "Shop/Door 30" the last word is "30", so the hint suggests walk-to
    // "Shop/Door" 30. A last word with anything but digits and points gives no hint.
    const size_t space = path.find_last_of(' ');
    if (space == std::string::npos) return "";
    const std::string last = path.substr(space + 1);
    if (last.empty() || last.find_first_not_of("0123456789.") != std::string::npos) return "";
    return " (for a time limit, quote the path: walk-to \"" + path.substr(0, space) + "\" " + last +
           ")";
}

std::string OneDecimal(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

}  // namespace

ScriptPlayer::ScriptPlayer(Script script, std::vector<std::string> watch, std::FILE* log)
    : script_(std::move(script)), watch_(std::move(watch)), log_(log) {}

ScriptPlayer::~ScriptPlayer() = default;

// next_ moves only once a command is complete, so after a failure this still gives the line of the
// command that failed.
int ScriptPlayer::currentLine() const {
    return next_ < script_.commands.size() ? script_.commands[next_].line : 0;
}

DriverState ScriptPlayer::Step(DriverContext& context) {
    while (next_ < script_.commands.size()) {
        const ScriptCommand& c = script_.commands[next_];
        // Logged before Run, so a command that fails is already in the log.
        if (!started_ && log_)
            std::fprintf(log_, "[%9.2f s] %s: %s\n", context.elapsed, script_.Where(c.line).c_str(),
                         c.text.c_str());
        if (!started_) {
            started_ = true;
            // Durations count from the first step of the command. One that follows a finished wait
            // in the same call starts at that same elapsed time, so no frame is lost between them.
            startTime_ = context.elapsed;
        }
        if (!Run(c, context)) return DriverState::Running;
        Advance();
    }
    return DriverState::Finished;
}

// Drops the handles without letting go of anything: by the time Run returns true, the key, finger
// or walker has already been released.
void ScriptPlayer::Advance() {
    ++next_;
    started_ = false;
    keyHeldIn_ = nullptr;
    fingerOn_ = nullptr;
    fingerDown_ = false;
    walker_.reset();
}

// The key to lift is read from the command at next_, which is still the one that pressed it
// because Advance hasn't run. The handles are cleared afterwards, so a second call does nothing.
void ScriptPlayer::Stop() {
    if (walker_) walker_->Release();
    if (keyHeldIn_ && next_ < script_.commands.size())
        keyHeldIn_->FeedKey(script_.commands[next_].key, false);
    keyHeldIn_ = nullptr;
    if (HoldButton* held = fingerOn_.Get()) held->PointerUp();
    fingerOn_ = nullptr;
}

bool ScriptPlayer::Run(const ScriptCommand& c, DriverContext& context) {
    using Kind = ScriptCommand::Kind;
    switch (c.kind) {
        case Kind::Stand:  // nothing holds the stick between commands: the player stays put
        case Kind::Wait:
            return TimeReached(context.elapsed - startTime_, c.seconds);
        case Kind::WalkTo:
            return RunWalk(c, context);
        case Kind::Press:
            RunPress(c, context);
            return true;
        case Kind::Hold:
            return RunHold(c, context);
        case Kind::Key:
            // The pointer doubles as the phase. The first step sends the key down and returns
            // false, so that a frame runs with it held; the next step sends it up to the same
            // input.
            if (!keyHeldIn_) {
                keyHeldIn_ = &context.engine.world().input();
                keyHeldIn_->FeedKey(c.key, true);
                return false;
            }
            keyHeldIn_->FeedKey(c.key, false);
            return true;
        case Kind::SetAds:
            SetAds(c, context);
            return true;
        case Kind::Dump:
            RunDump(c, context);
            return true;
        case Kind::Expect:
            RunExpect(c, context);
            return true;
    }
    return true;
}

bool ScriptPlayer::RunWalk(const ScriptCommand& c, DriverContext& context) {
    Scene& scene = context.engine.ActiveScene();
    // The path is looked up on the first step only. After that the walker follows the object it
    // was given, even if another one would now match the path.
    if (!walker_) {
        SceneObject* target = UiPress::FindByPath(scene, c.target);
        if (!target) Fail(c, 2, "walk-to: no object " + Quoted(c.target) + LimitHint(c.target));
        SceneObject* player = StickWalker::FindPlayer(scene);
        if (!player)
            Fail(c, 2,
                 "walk-to: no player (an active object tagged Player with a PlayerController)");
        Joystick* stick = StickWalker::StickOf(*player);
        if (!stick) Fail(c, 2, "walk-to: the player's PlayerController has no joystick");
        walker_ = std::make_unique<StickWalker>(*player, *stick, *target, c.seconds);
        walkScene_ = scene.name();
    }
    // The walker lifts its finger before it returns anything but Walking, so the failing branches
    // have nothing to let go of.
    switch (walker_->Step(scene, context.elapsed)) {
        case StickWalker::Status::Walking:
            return false;
        case StickWalker::Status::Arrived:
            return true;
        case StickWalker::Status::TimedOut:
            Fail(c, 1,
                 "walk-to " + Quoted(c.target) + ": not reached within " + OneDecimal(c.seconds) +
                     " s (" + OneDecimal(walker_->distanceLeft()) + " units away)");
        case StickWalker::Status::Lost:
            // A walk onto a portal ends where its scene is left.
            if (scene.name() != walkScene_) return true;
            // Scenes are compared by name, so losing the player or target while the name stays the
            // same counts as a failure.
            Fail(c, 1, "walk-to " + Quoted(c.target) + ": the player or the target was destroyed");
    }
    return true;
}

void ScriptPlayer::RunPress(const ScriptCommand& c, DriverContext& context) {
    Scene& scene = context.engine.ActiveScene();
    SceneObject* o = UiPress::FindByPath(scene, c.target);
    if (!o) Fail(c, 2, "press: no object " + Quoted(c.target));
    // A wrong path or a missing Button is an error in the script and exits with 2; a press that
    // UiPress refuses exits with 1 and its reason.
    if (!o->GetComponent<Button>()) Fail(c, 2, "press: " + Quoted(c.target) + " has no Button");
    const UiPressResult result = UiPress::ByPath(scene, c.target);
    if (!result) Fail(c, 1, result.reason);
}

bool ScriptPlayer::RunHold(const ScriptCommand& c, DriverContext& context) {
    if (!fingerDown_) {
        SceneObject* o = UiPress::FindByPath(context.engine.ActiveScene(), c.target);
        if (!o) Fail(c, 2, "hold: no object " + Quoted(c.target));
        HoldButton* button = o->GetComponent<HoldButton>();
        if (!button) Fail(c, 2, "hold: " + Quoted(c.target) + " has no HoldButton");
        if (!o->activeInHierarchy()) Fail(c, 1, "hold: " + Quoted(c.target) + " is not shown");
        button->PointerDown();
        fingerOn_ = button;
        // Kept apart from fingerOn_, which goes empty when the button is destroyed. Without the
        // flag the next step would take that for a fresh start and press again.
        fingerDown_ = true;
    }
    // Also tested on the step that put the finger down, with the time counted from the start of
    // the command.
    if (!TimeReached(context.elapsed - startTime_, c.seconds)) return false;
    // A button hidden meanwhile has let go by itself, and one in a scene
    // that was left is gone.
    if (HoldButton* held = fingerOn_.Get()) held->PointerUp();
    return true;
}

void ScriptPlayer::SetAds(const ScriptCommand& c, DriverContext& context) {
    LocalServices& services = context.services;
    services.ads().SetMode(c.ads);
    // Leaving offline mode doesn't override the settings: if they have the internet off, "set-ads
    // fill" keeps it unreachable.
    services.reachability().SetReachable(services.settings().internetReachable &&
                                         c.ads != AdsMode::Offline);
}

void ScriptPlayer::RunDump(const ScriptCommand& c, DriverContext& context) {
    const Json state = DumpState(context.engine.ActiveScene(), context.store, watch_,
                                 {context.elapsed, context.frames});
    std::ofstream out(c.target);
    out << state.dump(2) << "\n";
    // Closing flushes the buffer, so the check below also catches errors that show up only then,
    // besides a file that couldn't be opened.
    out.close();
    if (!out) Fail(c, 1, "dump: cannot write " + c.target);
}

void ScriptPlayer::RunExpect(const ScriptCommand& c, DriverContext& context) {
    const Expectation& e = *c.expectation;
    // A copy, so that the paths this expression needs don't turn up in later dumps.
    std::vector<std::string> watch = watch_;
    for (const std::string& p : e.WatchedPaths()) watch.push_back(p);
    const Json state = DumpState(context.engine.ActiveScene(), context.store, watch,
                                 {context.elapsed, context.frames});
    const Expectation::Verdict v = e.Check(state);
    if (!v.passed) Fail(c, 1, "expect " + e.text() + " failed: " + v.actual);
}

void ScriptPlayer::Fail(const ScriptCommand& c, int exitCode, const std::string& message) const {
    throw RunFailure{exitCode, script_.Where(c.line) + ": " + message};
}

}  // namespace sf::app
