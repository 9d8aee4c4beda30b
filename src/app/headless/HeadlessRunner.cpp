/*
 * Runs the game without a window, as fast as it can or in real time, and turns the outcome into an
 * exit code. RunHeadless sets the log level and maps exceptions to codes; HeadlessRun opens the
 * session, hooks the collectors to the store and runs the loop. Each pass steps the driver, checks
 * the limits, ticks the engine and lets the collectors look at the result. After the loop the
 * store is flushed, and the summary and report are written while the session is still alive. The
 * collectors belong to HeadlessRun, so they outlive the session whose writes they receive.
 */
#include "app/headless/HeadlessRunner.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <thread>

#include "app/headless/AdCounts.h"
#include "app/headless/BotDriver.h"
#include "app/headless/CountSamples.h"
#include "app/headless/DriveThruStats.h"
#include "app/headless/FlowStats.h"
#include "app/headless/PerkStats.h"
#include "app/headless/PrefTrace.h"
#include "app/headless/RunFailure.h"
#include "app/headless/RunProgress.h"
#include "app/headless/RunReport.h"
#include "app/headless/RunStats.h"
#include "app/headless/ScriptPlayer.h"
#include "app/headless/ShopStats.h"
#include "app/headless/StopSignals.h"
#include "app/headless/TimeReached.h"
#include "platform/engine/Engine.h"
#include "platform/engine/World.h"
#include "platform/log/Log.h"
#include "platform/services/LocalServices.h"
#include "platform/store/PrefStore.h"
#include "state/SharedState.h"

namespace sf::app {
namespace {

using WallClock = std::chrono::steady_clock;

double WallSeconds(WallClock::time_point since) {
    return std::chrono::duration<double>(WallClock::now() - since).count();
}

// Simulated seconds since `engine` began (0 without one: the session is
// still being made, or going).
double Elapsed(const Engine* engine) {
    return engine ? engine->world().time.unscaledTime : 0.0;
}

// %g drops needless zeros: 600.0 reads "600" and 2.5 reads "2.5".
std::string RunSecondsText(double seconds) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", seconds);
    return buf;
}

// The served count can be unknown; "?" keeps that apart from a real 0.
std::string Served(const RunStats& stats) {
    const std::optional<int> served = stats.customersServed();
    return served ? std::to_string(*served) : std::string("?");
}

void PrintSummary(const HeadlessOptions& o, const RunSummary& s, const RunStats& stats,
                  const DriveThruStats& driveThru) {
    std::fprintf(stderr,
                 "%s: %s, %.0f simulated s in %.2f wall s (%.0fx), %ld frames, wallet %d, "
                 "customers %d spawned / %s served / %d left, %d notes collected, %zu unlocks, "
                 "%d cars served (drive-thru income %lld)\n",
                 o.title.c_str(), s.scene.c_str(), s.simulatedSeconds, s.wallSeconds, s.speed(),
                 s.frames, stats.wallet(), stats.customersSpawned(), Served(stats).c_str(),
                 stats.customersLeft(), stats.notesCollected(), stats.unlocks().size(),
                 driveThru.carsServed(), driveThru.income());
}

// Validates what can be checked before anything is opened.
std::unique_ptr<ScriptPlayer> LoadScriptPlayer(const HeadlessOptions& o) {
    if (o.scriptFile.empty()) return nullptr;
    if (o.bot)
        throw RunFailure{2, "--script and --bot cannot be combined: both would steer the player"};
    return std::make_unique<ScriptPlayer>(LoadScript(o.scriptFile), o.watch,
                                          o.verbose ? stderr : nullptr);
}

// Expects at least one failed save. Failures that a later save made good are still reported, with
// the second ending.
std::string SaveTroubleText(const PrefStore::Trouble& t) {
    return "saving failed " + std::to_string(t.failedSaves) + " times (first: " + t.firstReason +
           ")" +
           (t.unsaved ? "; " + std::to_string(t.unsaved) + " changes are not saved"
                      : "; every change was saved in the end");
}

const char* SignalName(int sig) {
    return sig == SIGTERM ? "SIGTERM" : sig == SIGINT ? "SIGINT" : "a signal";
}

class HeadlessRun {
  public:
    explicit HeadlessRun(const HeadlessOptions& o) : o_(o) {}

    int Run() {
        std::unique_ptr<ScriptPlayer> script = LoadScriptPlayer(o_);
        if (!o_.tracePrefsFile.empty()) {
            std::string error;
            if (!trace_.Open(o_.tracePrefsFile, &error)) throw RunFailure{1, error};
        }
        SessionOptions so = o_.session;
        // Nobody watches a headless ad: a video shown plays to its end at
        // once, and the game goes on in the same frame.
        so.services.showDurationSeconds = 0;
        // The observer is set as soon as the store is open, so the writes made while the session
        // is being constructed are recorded too.
        so.storeOpened = [this](PrefStore& store) {
            store.SetWriteObserver([this](const PrefStore::Entry& e) {
                stats_.OnWrite(e, Elapsed(engine_));
                flow_.OnWrite(e, Elapsed(engine_));
                perks_.OnWrite(e, Elapsed(engine_));
                driveThru_.OnWrite(e, Elapsed(engine_));
                shops_.OnWrite(e, Elapsed(engine_));
                trace_.OnWrite(e);
            });
        };
        int code = 0;
        {
            GameSession session(so);
            // Ownership moves to driver on the next line, but Loop needs the script itself as
            // well, for its position in messages and because a script changes how a run ends. The
            // plain pointer stays valid as long as driver does.
            ScriptPlayer* player = script.get();
            std::unique_ptr<Driver> driver = std::move(script);
            // LoadScriptPlayer has refused a script together with the bot, so this never replaces
            // a loaded script. With neither, driver stays null and the game runs unattended.
            if (o_.bot) driver = MakeBotDriver({o_.verbose, o_.botSkip});
            // Writes made while the session starts come at time 0: nothing has
            // run yet. Those made while it shuts down are still traced; the
            // report is written by then, so their time no longer counts, and
            // the engine is let go of before it goes (also on an exception).
            engine_ = &session.engine();
            struct Unwatch {
                const Engine*& engine;
                ~Unwatch() { engine = nullptr; }
            } unwatch{engine_};
            code = Loop(session, driver.get(), player);
        }
        // Checked after the session's block has closed, so that failures on its last writes count.
        // An exit code already set by the run is kept.
        if (!trace_.ok()) {
            std::fprintf(stderr, "shopfloor: writing the prefs trace %s failed\n",
                         o_.tracePrefsFile.c_str());
            if (code == 0) code = 1;
        }
        return code;
    }

  private:
    int Loop(GameSession& session, Driver* driver, const ScriptPlayer* script) {
        Engine& engine = session.engine();
        stats_.Begin(session.store(), engine.ActiveScene());
        driveThru_.Begin(session.store());
        shops_.Begin(session.store(), engine.ActiveScene());
        flow_.Attach(engine.world().shared<SharedState>());
        // The slots belong to the session's world, which is gone by the time flow_ is destroyed.
        // Detaching on leaving Loop, by an exception too, clears its pointer, so the later call
        // from the destructor does nothing.
        struct Detach {
            FlowStats& flow;
            ~Detach() { flow.Detach(); }
        } detach{flow_};
        // --seconds wins when given. Without it a script runs until it finishes, while a bot or an
        // unattended run stops at kDefaultSeconds.
        const std::optional<double> limit =
            o_.seconds ? o_.seconds
                       : (script ? std::nullopt : std::optional(HeadlessOptions::kDefaultSeconds));
        RunProgress progress(limit, o_.title, stderr);
        const auto wallStart = WallClock::now();
        long frames = 0;
        std::optional<RunFailure> failure;
        size_t unlocksShown = 0;
        try {
            for (;;) {
                DriverContext context{engine, session.store(), session.services(), Elapsed(&engine),
                                      frames};
                const bool finished = driver && driver->Step(context) == DriverState::Finished;
                // Tested before the limit, so a script that finishes just as the time runs out
                // still succeeds. A bot that reports Finished does not end the run; the limit
                // does.
                if (script && finished) break;
                // For a script, reaching the limit means it did not finish, which is a failure;
                // for other runs it is the normal end.
                if (limit && TimeReached(Elapsed(&engine), *limit)) {
                    if (script)
                        throw RunFailure{1, script->WhereNow() + ": still running when the " +
                                                RunSecondsText(*limit) +
                                                " simulated seconds of --seconds ran out"};
                    break;
                }
                // Looked at once per pass, between frames, so a signal never cuts a tick short.
                // The exit code follows the shell convention: SIGINT, 2, gives 130.
                if (const int sig = stop_.Take())
                    throw RunFailure{128 + sig, std::string("stopped by ") + SignalName(sig)};
                engine.Tick();
                ++frames;
                // The collectors run after the tick and are given the time the frame ended at,
                // while the driver was given the time before it.
                stats_.AfterFrame(engine.ActiveScene(), Elapsed(&engine));
                flow_.AfterFrame(engine.ActiveScene());
                driveThru_.AfterFrame(engine.ActiveScene());
                shops_.AfterFrame(engine.ActiveScene(), Elapsed(&engine));
                counts_.AfterFrame(engine, Elapsed(&engine));
                progress.Update(Elapsed(&engine));
                if (o_.verbose) ShowNewUnlocks(progress, unlocksShown);
                // Waits for a point counted from the start, not for a fixed time per frame, so a
                // slow frame is made up by shorter waits. A frame that is already late does not
                // wait.
                if (o_.realtime)
                    std::this_thread::sleep_until(wallStart +
                                                  std::chrono::duration<double>(Elapsed(&engine)));
            }
        } catch (const RunFailure& f) {
            // Only a RunFailure is held back here, so that a failed or interrupted run still gets
            // its summary and report. Other exceptions leave Loop at once and reach RunHeadless
            // without either.
            failure = f;
        }
        if (driver) driver->Stop();
        progress.Finish();
        counts_.Finish(engine, Elapsed(&engine));
        // The game never noticed a failing save; the run's outcome must.
        session.store().Flush();
        // Read after the flush, so that trouble in this last save counts as well. An earlier
        // failure keeps its own code and message, being the first thing that went wrong.
        if (const PrefStore::Trouble t = session.store().SaveTrouble();
            t.failedSaves > 0 && !failure)
            failure = RunFailure{1, SaveTroubleText(t)};

        RunSummary s;
        s.scene = engine.Scenes().ActiveSceneName();
        s.seed = o_.session.seed;
        s.ads = std::string(AdsModeName(o_.session.services.adsMode));
        s.script = o_.scriptFile;
        s.bot = o_.bot;
        s.simulatedSeconds = Elapsed(&engine);
        s.wallSeconds = WallSeconds(wallStart);
        s.frames = frames;
        s.adCounts = AdCountsJson(session.services().ads().events());
        s.tutorial = flow_.TutorialJson();
        s.pickups = flow_.PickupsJson();
        s.perks = perks_.ToJson();
        s.countSamples = counts_.ToJson();
        s.driveThru = Json::object();
        driveThru_.AddTo(s.driveThru);
        s.shops = Json::object();
        shops_.AddTo(s.shops);
        if (failure) {
            s.exitCode = failure->exitCode;
            s.failure = failure->message;
        }
        // Printed for failed runs too, before the reason for the failure.
        PrintSummary(o_, s, stats_, driveThru_);
        if (failure) std::fprintf(stderr, "shopfloor: %s\n", failure->message.c_str());
        if (!o_.reportFile.empty()) {
            std::string error;
            if (!WriteJsonFile(o_.reportFile, RunReportJson(s, stats_), &error)) {
                std::fprintf(stderr, "shopfloor: %s\n", error.c_str());
                // A report that cannot be written fails a run that was good until now, but does
                // not hide an earlier exit code.
                if (s.exitCode == 0) s.exitCode = 1;
            }
        }
        return s.exitCode;
    }

    // shown is the number of unlocks already printed and is kept by Loop between frames, so each
    // is printed once even when several arrive in one frame.
    void ShowNewUnlocks(RunProgress& progress, size_t& shown) {
        const auto& unlocks = stats_.unlocks();
        for (; shown < unlocks.size(); ++shown) {
            const RunStats::Unlock& u = unlocks[shown];
            progress.Done();
            std::fprintf(stderr, "%s: [%9.2f s] unlocked %s (price %s)\n", o_.title.c_str(), u.time,
                         u.key.c_str(), u.price ? std::to_string(*u.price).c_str() : "unknown");
        }
    }

    // A reference, so the options must outlive the run; RunHeadless's caller holds them for the
    // whole call.
    const HeadlessOptions& o_;
    // First, so that the session's threads start with the signals blocked.
    StopSignals stop_;
    // The session's engine while the loop runs, for the times of store writes.
    const Engine* engine_ = nullptr;
    // Declared before the session they observe, so they outlive its last write.
    RunStats stats_;
    FlowStats flow_;
    PerkStats perks_;
    DriveThruStats driveThru_;
    ShopStats shops_;
    CountSamples counts_;
    PrefTrace trace_;
};

}  // namespace

int RunHeadless(const HeadlessOptions& options) {
    // The game's info lines (ads loading, banners, ad breaks) only with
    // --verbose; its error lines always.
    Log::SetMinLevel(options.verbose ? LogLevel::Info : LogLevel::Error);
    // Its destructor runs after the handlers below, so the chosen level holds for the whole run,
    // the session's shutdown included.
    struct RestoreLevel {
        ~RestoreLevel() { Log::SetMinLevel(LogLevel::Info); }
    } restore;
    try {
        return HeadlessRun(options).Run();
    } catch (const RunFailure& f) {
        // Reached for failures thrown outside the loop, such as a refused option pair or a trace
        // file that does not open. Those from the loop have already become an exit code in Loop.
        std::fprintf(stderr, "shopfloor: %s\n", f.message.c_str());
        return f.exitCode;
    } catch (const SessionError& e) {
        std::fprintf(stderr, "shopfloor: %s\n", e.message.c_str());
        return e.exitCode;
    } catch (const std::exception& e) {
        // Other standard exceptions carry no exit code of their own, so they end the run with 1.
        std::fprintf(stderr, "shopfloor: run failed: %s\n", e.what());
        return 1;
    }
}

}  // namespace sf::app
