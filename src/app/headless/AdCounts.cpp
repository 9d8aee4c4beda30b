/*
 * Tallies an ad event log into JSON by turning each record's format and kind into a pair of keys
 * and raising that counter.
 */
#include "app/headless/AdCounts.h"

namespace sf::app {
namespace {

// Null marks a kind that is not counted; failed loads and failed shows share one counter.
const char* CountKey(AdEventKind kind) {
    switch (kind) {
        case AdEventKind::Loaded: return "offered";
        case AdEventKind::Displayed: return "shown";
        case AdEventKind::RewardReceived: return "rewarded";
        case AdEventKind::LoadFailed:
        case AdEventKind::DisplayFailed: return "failed";
        default: return nullptr;
    }
}

const char* FormatKey(AdFormat format) { return format == AdFormat::Rewarded ? "rewarded" : "appOpen"; }

}  // namespace

Json AdCountsJson(const AdEventLog& events) {
    Json counts;
    // Every counter starts at zero, so a format without events still appears in full.
    for (AdFormat f : {AdFormat::Rewarded, AdFormat::AppOpen})
        counts[FormatKey(f)] = {{"offered", 0}, {"shown", 0}, {"rewarded", 0}, {"failed", 0}};
    for (const AdEventRecord& r : events.Records())
        if (const char* key = CountKey(r.kind)) {
            Json& n = counts[FormatKey(r.format)][key];
            n = n.get<int>() + 1;
        }
    return counts;
}

}  // namespace sf::app
