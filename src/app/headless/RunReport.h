#pragma once
// The JSON report of a headless run (`--report FILE`):
//   { "scene", "seed", "ads", "script" (file or null), "bot",
//     "simulatedSeconds", "wallSeconds", "speed" (simulated ÷ wall), "frames",
//     "exitCode", "failure" (message or null), "adCounts" (AdCounts.h),
//     "countSamples" (CountSamples.h),
//     ...RunStats::ToJson(): "wallet", "customers", "cashNotesCollected",
//     "unlocks", "walletSamples",
//     ...DriveThruStats::AddTo: "carsServed", "driveThruIncome", ...,
//     ...ShopStats::AddTo: "shops", "chainComplete" }
// Two runs with the same scene, seed and inputs give the same report but
// for wallSeconds and speed.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/scene/FieldCodec.h"

namespace sf::app {

class RunStats;

struct RunSummary {
    std::string scene;
    uint64_t seed = 0;
    std::string ads;
    std::string script;  // empty: none
    bool bot = false;
    double simulatedSeconds = 0;
    double wallSeconds = 0;
    long frames = 0;
    int exitCode = 0;
    std::string failure;  // empty: none
    Json adCounts;        // AdCountsJson of the run's ads
    Json tutorial;        // FlowStats::TutorialJson
    Json pickups;         // FlowStats::PickupsJson
    Json perks;           // PerkStats::ToJson
    Json countSamples;    // CountSamples::ToJson
    Json driveThru;       // DriveThruStats::AddTo's keys, merged into the report
    Json shops;           // ShopStats::AddTo's keys, merged likewise

    double speed() const { return wallSeconds > 0 ? simulatedSeconds / wallSeconds : 0.0; }
};

Json RunReportJson(const RunSummary& summary, const RunStats& stats);

// Writes `json` (indented) to `file`; false with `error` filled on failure.
bool WriteJsonFile(const std::filesystem::path& file, const Json& json, std::string* error);

}  // namespace sf::app
