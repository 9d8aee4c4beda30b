/*
 * Plays a number of seeds as child processes and turns their reports into a summary, a JSON file
 * and a chart. RunSimCommand reads the options, checks the output paths, picks a root folder, has
 * Plan lay out a folder and arguments per seed, and hands the plan to RunChildren. Afterwards it
 * finds each report again by the seed in the folder's name, so Plan and the collecting loop must
 * agree on that layout. The count of failed runs decides both the exit code and whether the
 * folders stay. Progress and errors go to stderr, the summary to stdout.
 */
#include "app/sim/SimCommand.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <optional>
#include <string>

#include "app/GameSession.h"
#include "app/cli/CommonOptions.h"
#include "app/headless/RunReport.h"
#include "app/sim/ChildRuns.h"
#include "app/sim/SimAggregate.h"
#include "app/sim/SimChart.h"
#include "app/sim/SimSummary.h"
#include "platform/services/ServiceSettings.h"

namespace sf::app {
namespace {

namespace fs = std::filesystem;

// The help text in SimCommand spells this out as 600, so change both together.
constexpr double kDefaultSeconds = 600;

// Also written out in the help text of --jobs.
constexpr int kDefaultJobs = 4;

// The options after checking: Read leaves runs within 1 to 10000 and jobs within 1 to 256. An
// empty chart or report means that output isn't wanted.
struct SimOptionValues {
    std::string scene;  // empty: the build's first, as `run` starts
    std::string shown;  // what the summary calls it
    int runs = 1;
    int jobs = 1;
    double seconds = kDefaultSeconds;
    std::string ads = "fill";
    std::vector<std::string> botSkip;
    std::string chart;
    std::string report;
    bool keep = false;
    bool verbose = false;
    std::string dataDir;  // empty: a temporary folder
};

// Throws UsageError for values it rejects and touches nothing on disk.
SimOptionValues Read(const ParsedArgs& a) {
    if (!a.positionals.empty()) throw UsageError{"sim: unexpected argument " + a.positionals[0]};
    SimOptionValues o;
    o.scene = a.Value("scene").value_or("");
    o.shown = o.scene.empty() ? "the game from its launch" : o.scene;
    if (auto v = a.Value("runs")) o.runs = static_cast<int>(ParseInteger("runs", *v));
    if (o.runs < 1 || o.runs > 10000) throw UsageError{"--runs must be 1 to 10000"};
    // Must come after runs is known, since the default depends on it: 2 runs get 2 jobs, 100 runs
    // get 4. A --jobs given by the user replaces this and is not capped at the number of runs.
    o.jobs = std::min(o.runs, kDefaultJobs);
    if (auto v = a.Value("jobs")) o.jobs = static_cast<int>(ParseInteger("jobs", *v));
    if (o.jobs < 1 || o.jobs > 256) throw UsageError{"--jobs must be 1 to 256"};
    if (auto v = a.Value("seconds"))
        o.seconds = ReadGameSeconds("seconds", *v, /*zeroAllowed=*/false);
    if (auto v = a.Value("ads")) {
        // The result is dropped and the word itself is kept, because Plan hands it to the runs as
        // text.
        ReadAdsMode(*v);
        o.ads = *v;
    }
    o.botSkip = ReadBotSkip(a);
    o.chart = a.Value("chart").value_or("");
    o.report = a.Value("report").value_or("");
    o.keep = a.Has("keep");
    o.verbose = a.Has("verbose");
    o.dataDir = ReadDataDir(a).value_or("");
    return o;
}

// Six significant digits, for the chart's title; ExactText is the one for values that must survive
// unchanged.
std::string Text(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Exact, for passing on to the runs.
std::string ExactText(double v) {
    // 17 significant digits bring back the same double when parsed. With %g, 1234567.5 would reach
    // the runs as 1.23457e+06, a different length.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// mkdtemp replaces the X's in place and creates the folder under that unique name, so it needs the
// string's own writable buffer. An empty path means failure.
fs::path MakeTempRoot() {
    std::string pattern = (fs::temp_directory_path() / "shopfloor-sim-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

// The given folder for the runs' folders: new or empty, since a run's
// data folder must start fresh. Kept afterwards.
fs::path OwnRoot(const std::string& dir, std::string* problem) {
    // On the refusals below it returns an empty path and sets *problem; the caller uses that text
    // to tell a bad --data-dir from a failed temporary folder.
    std::error_code ec;
    if (fs::exists(dir, ec) && (!fs::is_directory(dir, ec) || !fs::is_empty(dir, ec))) {
        *problem = "--data-dir " + dir + " must be a new or empty folder";
        return {};
    }
    // create_directories returns false for a folder that already exists as well as for an error,
    // so ec has to be checked too.
    if (!fs::create_directories(dir, ec) && ec) {
        *problem = "cannot make " + dir + ": " + ec.message();
        return {};
    }
    return fs::absolute(dir, ec);
}

// Gives each seed root/seed-N with data, run.log and report.json in it. Runs share no folder, so
// they can go on side by side.
std::vector<ChildRun> Plan(const SimOptionValues& o, const fs::path& root) {
    std::vector<ChildRun> runs;
    for (int seed = 1; seed <= o.runs; ++seed) {
        const fs::path dir = root / ("seed-" + std::to_string(seed));
        // Makes seed-N along with data, so the log and report have a folder to go into. It throws
        // on failure, which RunSimCommand catches around the call.
        fs::create_directories(dir / "data");
        ChildRun r;
        // Comes back as the result's id, from which RunSimCommand rebuilds the folder name.
        r.id = seed;
        r.log = dir / "run.log";
        r.args = {"run",
                  "--headless",
                  "--bot",
                  "--seconds",
                  ExactText(o.seconds),
                  "--seed",
                  std::to_string(seed),
                  "--ads",
                  o.ads,
                  "--data-dir",
                  (dir / "data").string(),
                  "--report",
                  (dir / "report.json").string()};
        // Without a scene the option is left out altogether, so the run starts as the game's
        // launch does.
        if (!o.scene.empty()) r.args.insert(r.args.end(), {"--scene", o.scene});
        // The option is repeated once per goal.
        for (const std::string& goal : o.botSkip) r.args.insert(r.args.end(), {"--bot-skip", goal});
        runs.push_back(std::move(r));
    }
    return runs;
}

// Gives nullopt for a file that is missing, isn't valid JSON or holds something other than an
// object, so a run cut off while writing is handled like one that wrote nothing.
std::optional<Json> ReadReport(const fs::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    Json j = Json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    return j;
}

// Why `file` could not be written, "" if it can. Nothing is created.
std::string UnwritableReason(const std::string& file) {
    if (file.empty()) return "";
    std::error_code ec;
    // Made absolute so that a bare name such as out.json has a parent folder to check below.
    const fs::path path = fs::absolute(file, ec);
    if (ec) return ec.message();
    if (fs::is_directory(path, ec)) return "it is a folder";
    // An existing file must be writable itself; for a new one, it is the folder that must be.
    if (fs::exists(path, ec)) return access(path.c_str(), W_OK) == 0 ? "" : std::strerror(errno);
    const fs::path dir = path.parent_path();
    if (!fs::is_directory(dir, ec)) return "no folder " + dir.string();
    return access(dir.c_str(), W_OK) == 0 ? "" : std::strerror(errno);
}

bool WriteText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    // Closing flushes the buffer, so a full disk shows in the stream's state before it is tested.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

// Read looks options up by the names in this table, so a renamed option has to change in both
// places.
Command SimCommand() {
    return {"sim",
            "",
            "Plays seeds 1..N of a scene with the bot, in parallel, and sums up the balance.",
            "Each run is `shopfloor run --headless --bot` in its own temporary data folder.\n"
            "Prints the final wallet, the customers served and each unlock's time as\n"
            "median (p25, p75, min, max). Exit 0 when every run succeeded, 1 when any failed.",
            {{"scene", true, false, "NAME",
              "the scene to play (default: the game from its launch, as a new player meets it)"},
             {"runs", true, false, "N", "how many seeds to play, 1 to 10000 (default: 1)"},
             {"jobs", true, false, "J", "runs at a time, 1 to 256 (default: 4, at most N)"},
             {"seconds", true, false, "S", "simulated seconds per run (default: 600)"},
             AdsOption(),
             BotSkipOption(),
             {"chart", true, false, "FILE.svg", "draw each run's wallet and unlocks as SVG"},
             {"report", true, false, "FILE", "write the summed-up report as JSON"},
             {"keep", false, false, "", "keep the runs' folders (data, report, log)"},
             {"data-dir", true, false, "DIR",
              "put the runs' folders (seed-N: data, report, log) in DIR, a new or empty folder, "
              "and keep them (default: a temporary folder)"},
             {"verbose", false, false, "", "print each run's last line"}},
            RunSimCommand};
}

// Returns 2 when an output path or --data-dir is unusable, 1 when a run or a later step fails, and
// 0 otherwise.
int RunSimCommand(const ParsedArgs& args) {
    const SimOptionValues o = Read(args);
    // An output that can't be written fails now, not after the runs.
    for (const std::string* out : {&o.chart, &o.report})
        if (const std::string problem = UnwritableReason(*out); !out->empty() && !problem.empty()) {
            std::fprintf(stderr, "shopfloor: sim: cannot write %s: %s\n", out->c_str(),
                         problem.c_str());
            return 2;
        }
    const fs::path self = SelfExecutable();
    if (self.empty()) {
        std::fprintf(stderr, "shopfloor: sim: cannot find this program's executable\n");
        return 1;
    }
    std::string rootProblem;
    const fs::path root = o.dataDir.empty() ? MakeTempRoot() : OwnRoot(o.dataDir, &rootProblem);
    if (root.empty()) {
        std::fprintf(stderr, "shopfloor: sim: %s\n",
                     rootProblem.empty() ? "cannot make a temporary folder" : rootProblem.c_str());
        // Only OwnRoot sets rootProblem, so 2 stands for a folder the user chose and 1 for a
        // temporary one that could not be made.
        return rootProblem.empty() ? 1 : 2;
    }
    std::vector<ChildRun> plan;
    try {
        plan = Plan(o, root);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "shopfloor: sim: cannot prepare the run folders in %s: %s\n",
                     root.c_str(), e.what());
        return 1;
    }
    const auto wallStart = std::chrono::steady_clock::now();
    // Plain ints changed inside the callback, so calls to it must not overlap.
    int finished = 0;
    int failed = 0;
    const std::vector<ChildResult> results =
        RunChildren(self, plan, o.jobs, [&](const ChildResult& r) {
            ++finished;
            if (r.exitCode != 0) ++failed;
            // The text built for a failed run is a temporary that lives until the whole call ends,
            // so its c_str() is valid here. The last line is shown for failures even without
            // --verbose.
            std::fprintf(stderr, "sim: %d/%d done: seed %d %s%s%s\n", finished, o.runs, r.id,
                         r.exitCode == 0
                             ? "ok"
                             : ("failed (exit " + std::to_string(r.exitCode) + ")").c_str(),
                         o.verbose || r.exitCode != 0 ? ": " : "",
                         o.verbose || r.exitCode != 0 ? r.lastLine.c_str() : "");
        });
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

    std::vector<Json> reports;
    Json failedRuns = Json::array();
    for (const ChildResult& r : results) {
        std::optional<Json> report =
            ReadReport(root / ("seed-" + std::to_string(r.id)) / "report.json");
        // A run counts when it both exited with 0 and left a readable report; a report from a
        // failed run is not folded in.
        if (r.exitCode == 0 && report) {
            reports.push_back(std::move(*report));
            continue;
        }
        // The callback has already counted the non-zero exits, so just the remaining case is
        // added. If of 5 runs one exits with 3 and one exits with 0 but has no report, failed
        // becomes 1 + 1 = 2 and three reports are summed up.
        if (r.exitCode == 0) ++failed;  // ran but left no readable report
        failedRuns.push_back({{"seed", r.id}, {"exitCode", r.exitCode}, {"message", r.lastLine}});
    }

    Json agg = AggregateRuns(reports);
    // Null stands for a sim that began at the game's launch.
    agg["scene"] = o.scene.empty() ? Json() : Json(o.scene);
    agg["seconds"] = o.seconds;
    agg["jobs"] = o.jobs;
    agg["ads"] = o.ads;
    agg["botSkip"] = o.botSkip;
    // Kept beside the aggregate's own count of reports, so a reader of the JSON can see how many
    // runs are absent from the figures.
    agg["requestedRuns"] = o.runs;
    agg["wallSeconds"] = wall;
    agg["failedRuns"] = failedRuns;
    std::fputs(SimSummaryText({o.shown, o.seconds, o.runs, o.jobs, wall}, agg).c_str(), stdout);

    // An output that fails below sets the code to 1 but doesn't stop the other output from being
    // written.
    int code = failed > 0 ? 1 : 0;
    std::string error;
    if (!o.report.empty() && !WriteJsonFile(o.report, agg, &error)) {
        std::fprintf(stderr, "shopfloor: sim: %s\n", error.c_str());
        code = 1;
    }
    if (!o.chart.empty()) {
        // The title counts the reports that were summed up, which is fewer than --runs when some
        // failed.
        ChartInput chart{"shopfloor sim: " + o.shown + ", " + std::to_string(reports.size()) +
                             " runs of " + Text(o.seconds) + " s",
                         o.seconds, reports, agg};
        if (!WriteText(o.chart, SimChartSvg(chart))) {
            std::fprintf(stderr, "shopfloor: sim: cannot write %s\n", o.chart.c_str());
            code = 1;
        }
    }
    // The reports were read into memory above, so the folders are no longer needed by this point.
    if (failed > 0 || o.keep || !o.dataDir.empty()) {
        std::fprintf(stderr, "sim: run folders (data, report, log) kept in %s\n", root.c_str());
    } else {
        std::error_code ec;
        // With ec given, a folder that can't be removed neither throws nor changes the exit code.
        fs::remove_all(root, ec);
    }
    // failedRuns follows the order of results, so the seed named is the first failure in that
    // order.
    if (failed > 0)
        std::fprintf(stderr, "shopfloor: sim: %d of %d runs failed (first: seed %d)\n", failed,
                     o.runs, failedRuns.empty() ? 0 : failedRuns[0]["seed"].get<int>());
    return code;
}

}  // namespace sf::app
