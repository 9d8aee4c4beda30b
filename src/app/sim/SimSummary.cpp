/*
 * Lays the aggregate out as aligned text, one line per measure. SimSummaryText first finds the
 * widest label among the fixed ones, the unlocks and the shops, then appends the lines in a set
 * order with that width. The final wallet, the customers served and the unlocks are expected in
 * the aggregate; the other measures get a line when they are present and hold a Spread. Most
 * counts are set against the runs asked for, so failed runs lower them.
 */
#include "app/sim/SimSummary.h"

#include <algorithm>
#include <cstdio>

namespace sf::app {
namespace {

// Drops trailing zeros and keeps six significant digits: 120.50 becomes 120.5, and 1234567 becomes
// 1.23457e+06.
std::string Text(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// A null Spread reads "n/a". An object must have all five numbers, since none of them is checked.
std::string SpreadText(const Json& s) {
    if (!s.is_object()) return "n/a";
    return Text(s["median"].get<double>()) + " (p25 " + Text(s["p25"].get<double>()) + ", p75 " +
           Text(s["p75"].get<double>()) + ", min " + Text(s["min"].get<double>()) + ", max " +
           Text(s["max"].get<double>()) + ")";
}

// A Spread of seconds, as minutes to a tenth.
std::string MinutesText(const Json& s) {
    if (!s.is_object()) return "n/a";
    // Looks up one figure and divides it by 60, so 754 s is shown as 12.6.
    auto m = [&](const char* key) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.1f", s[key].get<double>() / 60);
        return std::string(buf);
    };
    return m("median") + " (p25 " + m("p25") + ", p75 " + m("p75") + ", min " + m("min") +
           ", max " + m("max") + ") min";
}

// The test comes before the subtraction because sizes are unsigned: a text longer than width would
// otherwise ask for a huge number of spaces. "final wallet" at width 17 gets 5 spaces.
std::string Padded(const std::string& text, size_t width) {
    return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

}  // namespace

std::string SimSummaryText(const SimSummaryInput& sim, const Json& agg) {
    char head[256];
    std::snprintf(head, sizeof head,
                  "sim: %d runs of %s, %s simulated s each, %d at a time, in %.1f wall s\n",
                  sim.runs, sim.scene.c_str(), Text(sim.seconds).c_str(), sim.jobs,
                  sim.wallSeconds);
    std::string text = head;
    const Json& unlocks = agg["unlocks"];
    // The minimum width of 17. A new fixed label longer than this needs to take its place here, or
    // its values will stand out of line.
    size_t width = std::string("drive-thru helper").size();  // the longest fixed label
    // Has to run over the unlocks and shops before the first line is written, as one long name
    // widens them all. A key of 15 characters makes the width 7 + 15 = 22.
    for (const Json& u : unlocks)
        width = std::max(width, ("unlock " + u["key"].get<std::string>()).size());
    // An aggregate without shops gives an empty array, so both shop loops do nothing.
    const Json shops = agg.contains("shops") ? agg["shops"] : Json::array();
    for (const Json& shop : shops)
        width = std::max(width, ("shop " + shop["scene"].get<std::string>()).size());
    // Printed without a check, so a sim in which no run could be summed up still shows this line,
    // as "n/a" if the Spread is null.
    text += "  " + Padded("final wallet", width) + "  " + SpreadText(agg["finalWallet"]) + "\n";
    text +=
        "  " + Padded("customers served", width) + "  " + SpreadText(agg["customersServed"]) + "\n";
    // The count comes from the Spread and is set against the runs requested: 7 completions in 10
    // runs read "7/10 runs".
    if (agg.contains("tutorialComplete") && agg["tutorialComplete"].is_object())
        text += "  " + Padded("tutorial complete", width) + "  " +
                std::to_string(agg["tutorialComplete"]["count"].get<int>()) + "/" +
                std::to_string(sim.runs) + " runs, time " + SpreadText(agg["tutorialComplete"]) +
                " s\n";
    if (agg.contains("earnedPerMinute") && agg["earnedPerMinute"].is_object())
        text += "  " + Padded("earned per minute", width) + "  " +
                SpreadText(agg["earnedPerMinute"]) + "\n";
    if (agg.contains("perkPurchases") && agg["perkPurchases"].is_object())
        text +=
            "  " + Padded("perk purchases", width) + "  " + SpreadText(agg["perkPurchases"]) + "\n";
    if (agg.contains("carsServed") && agg["carsServed"].is_object())
        text += "  " + Padded("cars served", width) + "  " + SpreadText(agg["carsServed"]) + "\n";
    // Shown as the plain ratio, so a quarter reads 0.25 and not 25 %.
    if (agg.contains("driveThruShare") && agg["driveThruShare"].is_object())
        text += "  " + Padded("drive-thru share", width) + "  " +
                SpreadText(agg["driveThruShare"]) + " of income\n";
    if (agg.contains("driveThruHelperHired") && agg["driveThruHelperHired"].is_object())
        text += "  " + Padded("drive-thru helper", width) + "  " +
                std::to_string(agg["driveThruHelperHired"]["count"].get<int>()) + "/" +
                std::to_string(sim.runs) + " runs hired, time " +
                SpreadText(agg["driveThruHelperHired"]) + " s\n";
    if (agg.contains("lastPurchase") && agg["lastPurchase"].is_object())
        text +=
            "  " + Padded("last purchase", width) + "  " + SpreadText(agg["lastPurchase"]) + " s\n";
    // Here the second number is the runs that entered the shop, not the runs requested. With 20
    // runs of which 10 entered and 7 completed, the line says 7/10.
    for (const Json& shop : shops)
        text += "  " + Padded("shop " + shop["scene"].get<std::string>(), width) + "  " +
                std::to_string(shop["completed"].get<int>()) + "/" +
                std::to_string(shop["entered"].get<int>()) +
                " runs that entered it completed it, at " + MinutesText(shop["completeTime"]) +
                ", in the shop " + MinutesText(shop["timeInShop"]) + "\n";
    // Back to the runs requested as the second number, with the times in minutes like those of the
    // shops.
    if (agg.contains("chainComplete") && agg["chainComplete"].is_object())
        text += "  " + Padded("chain complete", width) + "  " +
                std::to_string(agg["chainComplete"]["count"].get<int>()) + "/" +
                std::to_string(sim.runs) + " runs, at " + MinutesText(agg["chainComplete"]) + "\n";
    // Keeps the aggregate's order, so the list reads the same way as the rows of the chart.
    for (const Json& u : unlocks)
        text += "  " + Padded("unlock " + u["key"].get<std::string>(), width) + "  " +
                std::to_string(u["reached"].get<int>()) + "/" + std::to_string(sim.runs) +
                " runs, time " + SpreadText(u["time"]) + " s\n";
    if (unlocks.empty()) text += "  no unlocks\n";
    return text;
}

}  // namespace sf::app
