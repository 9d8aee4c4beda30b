/*
 * Folds the JSON reports of many runs into one summary. For each figure it gathers the values the
 * reports hold and passes them to SpreadOf, whose ToJson goes into the output. A report that lacks
 * a field, or holds something other than a number there, is left out of that figure instead of
 * counting as zero, so figures of one summary can rest on different numbers of runs. Unlocks are
 * pooled by key and shops by scene name across the reports.
 */
#include "app/sim/SimAggregate.h"

#include <algorithm>
#include <map>
#include <string>

#include "app/sim/Spread.h"

namespace sf::app {
namespace {

// The numeric values of `field` (a JSON pointer) across the reports.
Spread SpreadOfField(const std::vector<Json>& reports, const Json::json_pointer& field) {
    // contains comes before at in the test, since at throws on a pointer that leads nowhere.
    std::vector<double> values;
    for (const Json& r : reports)
        if (r.contains(field) && r.at(field).is_number())
            values.push_back(r.at(field).get<double>());
    return SpreadOf(std::move(values));
}

struct UnlockTimes {
    std::vector<double> times;
    Json price;  // the first price any run reported
};

// Per run, what it earned per simulated minute.
std::vector<double> EarnedPerMinute(const std::vector<Json>& reports) {
    // 300 earned in 120 simulated seconds gives 150. Runs of no length are skipped, which also
    // keeps the division from zero.
    std::vector<double> out;
    for (const Json& r : reports)
        if (r.contains("earned") && r["earned"].is_number() && r.contains("simulatedSeconds") &&
            r["simulatedSeconds"].is_number() && r["simulatedSeconds"].get<double>() > 0)
            out.push_back(r["earned"].get<double>() * 60 / r["simulatedSeconds"].get<double>());
    return out;
}

// Per run, the share of what it earned that came through the drive-thru
// (runs that earned nothing, or could not tell, left out).
std::vector<double> DriveThruShares(const std::vector<Json>& reports) {
    // A share from 0.25 for 50 out of 200. A report without the drive-thru field adds nothing,
    // while one that holds 0 there adds a share of 0.
    std::vector<double> out;
    for (const Json& r : reports)
        if (r.contains("driveThruIncome") && r["driveThruIncome"].is_number() &&
            r.contains("earned") && r["earned"].is_number() && r["earned"].get<double>() > 0)
            out.push_back(r["driveThruIncome"].get<double>() / r["earned"].get<double>());
    return out;
}

// Per run, the time of its last purchase of any kind (an unlock or a perk):
// when the bot had bought everything, in a run that bought it all.
std::vector<double> LastPurchases(const std::vector<Json>& reports) {
    std::vector<double> out;
    for (const Json& r : reports) {
        // Below any real time, so a purchase at time 0 still counts and a run without purchases is
        // told apart and left out.
        double last = -1;
        if (r.contains("unlocks") && r["unlocks"].is_array())
            for (const Json& u : r["unlocks"])
                if (u.contains("time") && u["time"].is_number())
                    last = std::max(last, u["time"].get<double>());
        // Unlocks at 40 and 90 with the last perk at 120 give 120; either source may be missing.
        const Json::json_pointer perk("/perks/lastTime");
        if (r.contains(perk) && r.at(perk).is_number())
            last = std::max(last, r.at(perk).get<double>());
        if (last >= 0) out.push_back(last);
    }
    return out;
}

// One shop's figures pooled over the runs. The two lists are filled independently, so they may
// differ in length and their entries need not pair up.
struct ShopTimes {
    std::string scene;
    int entered = 0;
    std::vector<double> completed, inShop;
};

// Per shop, in the order the reports list them (road order): the runs
// that entered it, its completion times and the times spent in it from
// entering to completion, over the runs that completed it.
Json ShopsJson(const std::vector<Json>& reports) {
    // A vector searched by name, not a map, because a map would sort the shops by name and lose
    // their order. A shop first seen in a later report goes to the end.
    std::vector<ShopTimes> shops;
    for (const Json& r : reports) {
        if (!r.contains("shops") || !r["shops"].is_array()) continue;
        for (const Json& s : r["shops"]) {
            if (!s.contains("scene") || !s["scene"].is_string()) continue;
            const std::string scene = s["scene"].get<std::string>();
            auto at = std::find_if(shops.begin(), shops.end(),
                                   [&](const ShopTimes& t) { return t.scene == scene; });
            if (at == shops.end()) {
                // Growing the vector may move its elements, so `at` is taken anew from insert.
                at = shops.insert(shops.end(), ShopTimes{});
                at->scene = scene;
            }
            // Only the presence of a number matters here: it adds one to the count, whatever its
            // value.
            if (s.contains("entered") && s["entered"].is_number()) ++at->entered;
            if (s.contains("completed") && s["completed"].is_number())
                at->completed.push_back(s["completed"].get<double>());
            if (s.contains("timeInShop") && s["timeInShop"].is_number())
                at->inShop.push_back(s["timeInShop"].get<double>());
        }
    }
    Json out = Json::array();
    // Braced initializers are evaluated left to right, so the size of `completed` is read before
    // the list is moved away. Keep that entry above completeTime.
    for (ShopTimes& t : shops)
        out.push_back({{"scene", t.scene},
                       {"entered", t.entered},
                       {"completed", t.completed.size()},
                       {"completeTime", SpreadOf(std::move(t.completed)).ToJson()},
                       {"timeInShop", SpreadOf(std::move(t.inShop)).ToJson()}});
    return out;
}

}  // namespace

Json AggregateRuns(const std::vector<Json>& reports) {
    std::map<std::string, UnlockTimes> unlocks;
    for (const Json& r : reports) {
        if (!r.contains("unlocks") || !r["unlocks"].is_array()) continue;
        for (const Json& u : r["unlocks"]) {
            // An entry without a usable key or time is dropped whole, its price included.
            if (!u.contains("key") || !u["key"].is_string() || !u.contains("time") ||
                !u["time"].is_number())
                continue;
            UnlockTimes& t = unlocks[u["key"].get<std::string>()];
            t.times.push_back(u["time"].get<double>());
            // Stays null until a report brings a price; later prices for the same key are ignored.
            if (t.price.is_null() && u.contains("price")) t.price = u["price"];
        }
    }
    struct Row {
        std::string key;
        Spread time;
        Json price;
    };
    std::vector<Row> rows;
    for (auto& [key, t] : unlocks) rows.push_back({key, SpreadOf(t.times), t.price});
    // Earliest median first, then by key: medians b 30, a 30, c 10 come out as c, a, b. Keys are
    // unique in the map, so no two rows tie completely.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return a.time.median != b.time.median ? a.time.median < b.time.median : a.key < b.key;
    });
    Json unlockJson = Json::array();
    for (const Row& row : rows)
        unlockJson.push_back({{"key", row.key},
                              {"reached", row.time.count},
                              {"price", row.price},
                              {"time", row.time.ToJson()}});

    Json out;
    // Counts all reports, also those that some figures below leave out, so it is the number to
    // hold a row's `reached` against.
    out["runs"] = reports.size();
    out["finalWallet"] = SpreadOfField(reports, Json::json_pointer("/wallet")).ToJson();
    out["customersSpawned"] =
        SpreadOfField(reports, Json::json_pointer("/customers/spawned")).ToJson();
    out["customersServed"] =
        SpreadOfField(reports, Json::json_pointer("/customers/served")).ToJson();
    out["cashNotesCollected"] =
        SpreadOfField(reports, Json::json_pointer("/cashNotesCollected")).ToJson();
    out["tutorialComplete"] =
        SpreadOfField(reports, Json::json_pointer("/tutorial/completeTime")).ToJson();
    out["earnedPerMinute"] = SpreadOf(EarnedPerMinute(reports)).ToJson();
    out["perkPurchases"] = SpreadOfField(reports, Json::json_pointer("/perks/count")).ToJson();
    out["lastPurchase"] = SpreadOf(LastPurchases(reports)).ToJson();
    out["carsServed"] = SpreadOfField(reports, Json::json_pointer("/carsServed")).ToJson();
    out["driveThruIncome"] =
        SpreadOfField(reports, Json::json_pointer("/driveThruIncome")).ToJson();
    out["driveThruShare"] = SpreadOf(DriveThruShares(reports)).ToJson();
    // Goes through the same number test, so a report with null or a boolean here adds no value.
    out["driveThruHelperHired"] =
        SpreadOfField(reports, Json::json_pointer("/driveThruHelperHired")).ToJson();
    out["unlocks"] = unlockJson;
    out["shops"] = ShopsJson(reports);
    out["chainComplete"] = SpreadOfField(reports, Json::json_pointer("/chainComplete")).ToJson();
    // Copies every report whole, in the order given, so a figure can be traced back to its runs.
    out["reports"] = reports;
    return out;
}

}  // namespace sf::app
