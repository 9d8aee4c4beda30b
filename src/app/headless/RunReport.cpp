/*
 * Builds the report as one JSON object out of the statistics and the run's summary, and writes
 * JSON to disk. The statistics come first, the summary's own values are set on top, and the two
 * groups of extra keys are merged last, so on an equal name the later one wins.
 */
#include "app/headless/RunReport.h"

#include <fstream>

#include "app/headless/ReportedTime.h"
#include "app/headless/RunStats.h"

namespace sf::app {

Json RunReportJson(const RunSummary& s, const RunStats& stats) {
    Json report = stats.ToJson();
    report["scene"] = s.scene;
    report["seed"] = s.seed;
    report["ads"] = s.ads;
    report["script"] = s.script.empty() ? Json() : Json(s.script);
    report["bot"] = s.bot;
    report["simulatedSeconds"] = ReportedSeconds(s.simulatedSeconds);
    report["wallSeconds"] = s.wallSeconds;
    report["speed"] = s.speed();
    report["frames"] = s.frames;
    report["exitCode"] = s.exitCode;
    report["failure"] = s.failure.empty() ? Json() : Json(s.failure);
    report["adCounts"] = s.adCounts;
    report["tutorial"] = s.tutorial;
    report["pickups"] = s.pickups;
    report["perks"] = s.perks;
    report["countSamples"] = s.countSamples;
    for (const Json* merged : {&s.driveThru, &s.shops})
        if (merged->is_object())
            for (const auto& [key, value] : merged->items()) report[key] = value;
    return report;
}

bool WriteJsonFile(const std::filesystem::path& file, const Json& json, std::string* error) {
    std::ofstream out(file);
    if (out) out << json.dump(2) << "\n";
    // Closing before the test flushes the buffer, so a failure that shows up only then, such as a
    // full disk, is still reported.
    out.close();
    if (!out) {
        *error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace sf::app
