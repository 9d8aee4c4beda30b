// The sim: spreads across runs, the aggregate, the chart, and the command
// end to end with child processes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/sim/SimAggregate.h"
#include "app/sim/SimChart.h"
#include "app/sim/SimSummary.h"
#include "app/sim/Spread.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/XmlCheck.h"

namespace sf::app {
namespace {

using test::CheckXml;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

// Checks the numbers the sim reports from the bottom up: percentiles of a plain list, then the
// aggregate of many run reports, then the summary text and the chart made from it. Those tests
// work in process on hand-made reports, so the expected values can be worked out from the literals
// in Report and ThreeRuns. The command tests at the end start the built binary instead and read
// back its exit code, its output and the files it wrote.
struct SpreadCase {
    const char* name;
    std::vector<double> values;
    double median, p25, p75, min, max;
};
void PrintTo(const SpreadCase& c, std::ostream* os) {
    *os << c.name;
}

class SpreadOfValues : public ::testing::TestWithParam<SpreadCase> {};

// Quartiles are read at rank p * (count - 1) of the sorted values, interpolating between
// neighbours. For 4, 1, 3, 2 the p25 rank is 0.25 * 3 = 0.75, three quarters of the way from 1 to
// 2, hence 1.75.
TEST_P(SpreadOfValues, InterpolatesBetweenRanks) {
    const SpreadCase& c = GetParam();
    const Spread s = SpreadOf(c.values);
    EXPECT_EQ(s.count, static_cast<int>(c.values.size()));
    EXPECT_DOUBLE_EQ(s.median, c.median);
    EXPECT_DOUBLE_EQ(s.p25, c.p25);
    EXPECT_DOUBLE_EQ(s.p75, c.p75);
    EXPECT_DOUBLE_EQ(s.min, c.min);
    EXPECT_DOUBLE_EQ(s.max, c.max);
}

// Three cases are given out of order, so SpreadOf has to order the values itself. In the last one
// the outlier moves max to 100 but leaves the quartiles at 2, 3 and 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpreadOfValues,
    ::testing::Values(SpreadCase{"One", {7}, 7, 7, 7, 7, 7},
                      SpreadCase{"Two", {30, 10}, 20, 15, 25, 10, 30},
                      SpreadCase{"OddCount", {5, 1, 3}, 3, 2, 4, 1, 5},
                      SpreadCase{"EvenCount", {4, 1, 3, 2}, 2.5, 1.75, 3.25, 1, 4},
                      SpreadCase{"OutlierOnTop", {1, 2, 3, 4, 100}, 3, 2, 4, 1, 100}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty list has no median, so its JSON is null rather than a set of zeros that would read as
// real results.
TEST(SpreadOfValues, NoneIsNull) {
    EXPECT_EQ(SpreadOf({}).count, 0);
    EXPECT_TRUE(SpreadOf({}).ToJson().is_null());
}

// A null served count, the default, means the run could not observe it, which is not the same as
// zero. The wallet is written twice, as the final amount and as the last sample, so the two agree.
Json Report(int seed, int wallet, Json unlocks, Json served = nullptr) {
    return {{"seed", seed},
            {"wallet", wallet},
            {"customers", {{"spawned", 4}, {"left", 2}, {"served", served}}},
            {"cashNotesCollected", 6},
            {"unlocks", unlocks},
            {"walletSamples",
             Json::parse(R"([{"time":0,"wallet":0},{"time":10,"wallet":30},{"time":20,"wallet":)" +
                         std::to_string(wallet) + "}]")}};
}

// Run 2 never reaches the second unlock, so that unlock's spread has fewer values than there are
// runs. The key Choco&<2> holds characters that XML must escape, which the chart test relies on.
std::vector<Json> ThreeRuns() {
    return {
        Report(
            1, 100,
            Json::parse(
                R"([{"key":"Candy1","price":40,"time":50},{"key":"Choco&<2>","price":null,"time":90}])")),
        Report(2, 80, Json::parse(R"([{"key":"Candy1","price":40,"time":70}])")),
        Report(
            3, 120,
            Json::parse(
                R"([{"key":"Candy1","price":40,"time":60},{"key":"Choco&<2>","price":null,"time":80}])"))};
}

// Candy1 comes at 50, 70 and 60, so its quartiles fall halfway between ranks, at 55 and 65. The
// run that missed the second unlock lowers its reached count to 2 and adds no time: 90 and 80 give
// the median 85.
TEST(SimAggregate, UnlockTimesSpreadAcrossTheRunsThatReachedThem) {
    const Json agg = AggregateRuns(ThreeRuns());
    EXPECT_EQ(agg["runs"], 3);
    ASSERT_EQ(agg["unlocks"].size(), 2u);
    const Json& candy = agg["unlocks"][0];
    EXPECT_EQ(candy["key"], "Candy1");
    EXPECT_EQ(candy["reached"], 3);
    EXPECT_EQ(candy["price"], 40);
    EXPECT_EQ(
        candy["time"],
        Json::parse(R"({"count":3,"median":60.0,"min":50.0,"max":70.0,"p25":55.0,"p75":65.0})"));
    const Json& choco = agg["unlocks"][1];
    EXPECT_EQ(choco["reached"], 2);
    EXPECT_DOUBLE_EQ(choco["time"]["median"].get<double>(), 85);
    EXPECT_DOUBLE_EQ(agg["finalWallet"]["median"].get<double>(), 100);
    EXPECT_DOUBLE_EQ(agg["finalWallet"]["p25"].get<double>(), 90);
    EXPECT_TRUE(agg["customersServed"].is_null()) << "no run could observe it";
    EXPECT_EQ(agg["reports"].size(), 3u);
}

// The last purchase of a run is its last unlock or its last perk,
// whichever came later; a run that bought nothing has none.
TEST(SimAggregate, LastPurchaseTakesUnlocksAndPerksTogether) {
    // The first three runs give max(90, 120) = 120, max(70, 30) = 70, and 80 from the unlock
    // alone. The run without purchases gives no value; counted as 0, it would pull the median from
    // 80 down to 75.
    std::vector<Json> runs = ThreeRuns();
    runs[0]["perks"] = Json::parse(R"({"count":2,"lastTime":120})");  // after its last unlock (90)
    runs[1]["perks"] = Json::parse(R"({"count":1,"lastTime":30})");   // before it (70)
    runs.push_back(Report(4, 0, Json::array()));
    const Json agg = AggregateRuns(runs);
    EXPECT_EQ(
        agg["lastPurchase"],
        Json::parse(R"({"count":3,"median":80.0,"min":70.0,"max":120.0,"p25":75.0,"p75":100.0})"));
    // Only the two runs with a perks object count, with 2 and 1. Taking a missing object as 0
    // would give a median of 0.5.
    EXPECT_DOUBLE_EQ(agg["perkPurchases"]["median"].get<double>(), 1.5);
}

// The drive-thru's share is taken per run (its income over all it earned),
// then spread; a run that earned nothing has no share.
TEST(SimAggregate, DriveThruShareIsPerRunIncomeOverEarned) {
    // The shares are 100/400 = 0.25, 300/600 = 0.5 and 0/500 = 0. Pooling the money of these runs
    // first would give 400/1500, about 0.27, instead of the median 0.25.
    std::vector<Json> runs = ThreeRuns();
    const int incomes[] = {100, 300, 0}, earned[] = {400, 600, 500}, cars[] = {2, 5, 0};
    for (size_t i = 0; i < runs.size(); ++i) {
        runs[i]["driveThruIncome"] = incomes[i];
        runs[i]["earned"] = earned[i];
        runs[i]["carsServed"] = cars[i];
        // A null time means no helper was hired in that run. Both arms are Json so that the
        // conditional has one type.
        runs[i]["driveThruHelperHired"] = i == 1 ? Json(150.5) : Json();
    }
    // Earning 0 would make the share a division by zero, so this run is left out and the count
    // stays 3. It has no carsServed field either, and that median is taken over 0, 2 and 5 alone.
    runs.push_back(Report(4, 0, Json::array()));
    runs.back()["earned"] = 0;
    runs.back()["driveThruIncome"] = 0;
    const Json agg = AggregateRuns(runs);
    EXPECT_EQ(agg["driveThruShare"]["count"], 3);
    EXPECT_DOUBLE_EQ(agg["driveThruShare"]["median"].get<double>(), 0.25);
    EXPECT_DOUBLE_EQ(agg["driveThruShare"]["max"].get<double>(), 0.5);
    EXPECT_DOUBLE_EQ(agg["carsServed"]["median"].get<double>(), 2);
    EXPECT_EQ(agg["driveThruHelperHired"]["count"], 1);
    const std::string text = SimSummaryText({"S", 60, 4, 1, 0.5}, agg);
    EXPECT_THAT(text, HasSubstr("cars served"));
    EXPECT_THAT(text, HasSubstr("  drive-thru share   0.25 (p25 0.125"));
    EXPECT_THAT(text, HasSubstr("  drive-thru helper  1/4 runs hired, time 150.5"));
}

// Per shop, the completion times spread over the runs that completed it
// and the time in it from entering; the chain's time is each run's last
// shop entered, when that one was completed.
TEST(SimAggregate, ShopsAndTheChainSpreadOverTheRunsThatGotThere) {
    std::vector<Json> runs = ThreeRuns();
    // Makes one run's list of shops. A null chocoEntered leaves the second shop out of the list
    // altogether; a null chocoDone keeps it as entered, with neither a completion nor a time in
    // the shop.
    auto shops = [](double candyDone, Json chocoEntered, Json chocoDone) {
        Json choco = {{"scene", "ChocoShop"},
                      {"entered", chocoEntered},
                      {"completed", chocoDone},
                      {"timeInShop", chocoDone.is_number() ? Json(chocoDone.get<double>() -
                                                                  chocoEntered.get<double>())
                                                           : Json()},
                      {"completeAtStart", false}};
        Json candy = {{"scene", "CandyShop-Gameplay"},
                      {"entered", 30},
                      {"completed", candyDone},
                      {"timeInShop", candyDone - 30},
                      {"completeAtStart", false}};
        return chocoEntered.is_null() ? Json::array({candy}) : Json::array({candy, choco});
    };
    runs[0]["shops"] = shops(1830, 1900, 4900);
    runs[0]["chainComplete"] = 4900;
    runs[1]["shops"] = shops(2430, 2500, nullptr);  // still in the second shop
    runs[1]["chainComplete"] = nullptr;
    runs[2]["shops"] = shops(2130, nullptr, nullptr);  // the first shop done, not yet left
    runs[2]["chainComplete"] = 2130;
    const Json agg = AggregateRuns(runs);
    ASSERT_EQ(agg["shops"].size(), 2u);
    const Json& candy = agg["shops"][0];
    EXPECT_EQ(candy["scene"], "CandyShop-Gameplay");
    EXPECT_EQ(candy["entered"], 3);
    EXPECT_EQ(candy["completed"], 3);
    EXPECT_DOUBLE_EQ(candy["completeTime"]["median"].get<double>(), 2130);
    EXPECT_DOUBLE_EQ(candy["timeInShop"]["min"].get<double>(), 1800);
    const Json& choco = agg["shops"][1];
    EXPECT_EQ(choco["entered"], 2);
    EXPECT_EQ(choco["completed"], 1);
    EXPECT_DOUBLE_EQ(choco["timeInShop"]["median"].get<double>(), 3000);
    EXPECT_EQ(agg["chainComplete"]["count"], 2);
    EXPECT_DOUBLE_EQ(agg["chainComplete"]["max"].get<double>(), 4900);

    // The text turns seconds into minutes: the median 2130 s is 35.5, and p25, halfway between
    // 1830 and 2130, is 1980 s or 33.0. Shop lines count against the runs that entered, so
    // ChocoShop reads 1/2, while the chain line counts against all 3. Its median of 2130 and 4900
    // is 3515 s, or 58.6.
    const std::string text = SimSummaryText({"S", 6000, 3, 1, 0.5}, agg);
    EXPECT_THAT(text, HasSubstr("  shop CandyShop-Gameplay  3/3 runs that entered it completed it, "
                                "at 35.5 (p25 33.0, p75 38.0, min 30.5, max 40.5) min, in the shop "
                                "35.0 (p25 32.5, p75 37.5, min 30.0, max 40.0) min\n"));
    EXPECT_THAT(text, HasSubstr("  shop ChocoShop           1/2 runs that entered it completed it, "
                                "at 81.7 (p25 81.7"));
    EXPECT_THAT(text, HasSubstr("  chain complete           2/3 runs, at 58.6 (p25 47.0, p75 70.1, "
                                "min 35.5, max 81.7) min\n"));
    // The longest label, the one of CandyShop-Gameplay, sets the width this shorter one is padded
    // to.
    EXPECT_THAT(text, HasSubstr("  unlock Candy1            3/3 runs")) << "one column for all";
}

// Late comes first in the input, so input order alone would fail here. These unlocks also have no
// price field, which the aggregation has to accept.
TEST(SimAggregate, OrdersUnlocksByMedianTime) {
    std::vector<Json> runs = {
        Report(1, 0, Json::parse(R"([{"key":"Late","time":300},{"key":"Early","time":10}])"))};
    const Json agg = AggregateRuns(runs);
    EXPECT_EQ(agg["unlocks"][0]["key"], "Early");
    EXPECT_EQ(agg["unlocks"][1]["key"], "Late");
}

// The title holds quotes, an ampersand and angle brackets, and one unlock key holds the last two
// kinds, so the SVG is well-formed only if both texts are escaped.
TEST(SimChart, IsWellFormedSvgWithALinePerRunAndADotPerUnlock) {
    const std::vector<Json> runs = ThreeRuns();
    const std::string svg =
        SimChartSvg({"a \"quoted\" & <odd> title", 120, runs, AggregateRuns(runs)});
    EXPECT_EQ(CheckXml(svg), "");
    EXPECT_THAT(svg, HasSubstr("<svg xmlns=\"http://www.w3.org/2000/svg\""));
    // Matches the start of a tag whatever attributes follow, so a grid line or legend drawn with
    // the same element would change the counts below.
    auto count = [&](const std::string& what) {
        size_t n = 0;
        for (size_t at = svg.find(what); at != std::string::npos; at = svg.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("<polyline"), 3u);
    // ThreeRuns holds 2 + 1 + 2 = 5 unlocks.
    EXPECT_EQ(count("<circle"), 2u * 5u) << "each unlock on its wallet line and in its row";
    EXPECT_THAT(svg, HasSubstr("Choco&amp;&lt;2&gt;"));
}

TEST(SimChart, NoRunsStillMakesADocument) {
    EXPECT_EQ(CheckXml(SimChartSvg({"empty", 60, {}, AggregateRuns({})})), "");
}

// CheckXml returns an empty string for a well-formed document. The bad samples each break one
// rule: an unclosed element, an unquoted attribute, an undefined entity, a second root. If it
// accepted these, the chart tests would prove little.
TEST(XmlCheck, CatchesWhatItShould) {
    EXPECT_EQ(CheckXml("<a><b/></a>"), "");
    EXPECT_NE(CheckXml("<a><b></a>"), "");
    EXPECT_NE(CheckXml("<a x=1/>"), "");
    EXPECT_NE(CheckXml("<a>&bogus;</a>"), "");
    EXPECT_NE(CheckXml("<a/><b/>"), "");
}

// Pointing TMPDIR at the test's own folder puts the sim's working files where the last check can
// see them. That folder must end with 2 entries, the report and the chart.
TEST(SimCommand, TwoRunsOnTwoJobsGiveTheAggregateAndTheChart) {
    test::TempDir dir;
    const test::Outcome o = test::RunShopfloor(
        {"sim", "--scene", test::FixturePath("walk.json"), "--runs", "2", "--jobs", "2",
         "--seconds", "25", "--report", dir / "sim.json", "--chart", dir / "sim.svg"},
        {"TMPDIR=" + dir.path().string()});
    ASSERT_EQ(o.exitCode, 0) << o.err << o.out;
    const Json agg = test::ReadJson(dir / "sim.json");
    ASSERT_TRUE(agg.is_object());
    EXPECT_EQ(agg["runs"], 2);
    EXPECT_EQ(agg["jobs"], 2);
    EXPECT_EQ(agg["failedRuns"], Json::array());
    // The reports must be in seed order, whichever of the two parallel jobs ends first.
    ASSERT_EQ(agg["reports"].size(), 2u);
    EXPECT_EQ(agg["reports"][0]["seed"], 1);
    EXPECT_EQ(agg["reports"][1]["seed"], 2);
    for (const Json& r : agg["reports"]) {
        EXPECT_EQ(r["bot"], true);
        // 25 s at 60 frames a second.
        EXPECT_EQ(r["frames"], 1500);
        EXPECT_EQ(r["walletSamples"].size(), 3u);  // 0, 10 and 20 s
    }
    EXPECT_TRUE(agg["finalWallet"].is_object());
    const std::string svg = test::ReadText(dir / "sim.svg");
    EXPECT_EQ(CheckXml(svg), "");
    EXPECT_THAT(svg, HasSubstr("<polyline"));
    EXPECT_THAT(o.out, HasSubstr("sim: 2 runs of"));
    // Nothing left behind after a sim that went well.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

// The sim itself exits with 1; the 2 is the exit code of each failed run. The report is still
// written, and its runs field counts only those that succeeded, hence 0.
TEST(SimCommand, AFailingRunFailsTheSim) {
    test::TempDir dir;
    // The failed runs' folders are kept for a look: in our scratch folder.
    const test::Outcome o =
        test::RunShopfloor({"sim", "--scene", "NoSuchScene", "--runs", "2", "--jobs", "1",
                            "--seconds", "5", "--report", dir / "s.json"},
                           {"TMPDIR=" + dir.path().string()});
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_THAT(o.err, HasSubstr("2 of 2 runs failed"));
    EXPECT_THAT(o.err, HasSubstr("kept in " + dir.path().string()));
    const Json agg = test::ReadJson(dir / "s.json");
    ASSERT_EQ(agg["failedRuns"].size(), 2u);
    EXPECT_EQ(agg["failedRuns"][0]["exitCode"], 2);
    EXPECT_EQ(agg["runs"], 0);
}

TEST(SimCommand, BadOptionsExitTwo) {
    EXPECT_EQ(test::RunShopfloor({"sim", "--runs", "0"}).exitCode, 2);
    EXPECT_EQ(test::RunShopfloor({"sim", "--runs", "2", "--jobs", "x"}).exitCode, 2);
    EXPECT_EQ(test::RunShopfloor({"sim", "--runs", "2", "--seconds", "inf"}).exitCode, 2);
    const test::Outcome unknownGoal =
        test::RunShopfloor({"sim", "--runs", "2", "--bot-skip", "dance"});
    EXPECT_EQ(unknownGoal.exitCode, 2);
    EXPECT_THAT(unknownGoal.err, HasSubstr("--bot-skip: the bot has no goal \"dance\""));
    // The bot does have an upgrade goal, so this refusal comes from the lack of --bot and not from
    // the name.
    EXPECT_EQ(test::RunShopfloor({"run", "--headless", "--bot-skip", "upgrade"}).exitCode, 2)
        << "needs --bot";
}

// --data-dir, as every command takes it: the runs' folders go there and stay.
TEST(SimCommand, RunsFoldersGoIntoTheGivenDataFolder) {
    test::TempDir dir;
    // Nothing has made this folder yet, so the sim has to. Each run gets a subfolder named after
    // its seed.
    const std::string runs = dir / "runs";
    const test::Outcome o =
        test::RunShopfloor({"sim", "--scene", test::FixturePath("walk.json"), "--runs", "1",
                            "--seconds", "2", "--data-dir", runs});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_TRUE(fs::exists(fs::path(runs) / "seed-1/report.json"));
    EXPECT_TRUE(fs::is_directory(fs::path(runs) / "seed-1/data"));
    // Used again it would not start fresh: refused, and nothing is run.
    const test::Outcome again = test::RunShopfloor({"sim", "--runs", "1", "--data-dir", runs});
    EXPECT_EQ(again.exitCode, 2);
    EXPECT_THAT(again.err, HasSubstr("must be a new or empty folder"));
    EXPECT_EQ(test::RunShopfloor({"sim", "--runs", "1", "--data-dir", ""}).exitCode, 2);
}

// A goal left out is left out of every run: here the perk stations.
TEST(SimCommand, BotSkipReachesEveryRun) {
    test::TempDir dir;
    const test::Outcome o =
        test::RunShopfloor({"sim", "--runs", "1", "--seconds", "240", "--bot-skip", "upgrade",
                            "--report", dir / "s.json"});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    // The aggregate shows that the sim took the option, and the perk count in the run's own report
    // shows that it got through to the run.
    const Json agg = test::ReadJson(dir / "s.json");
    EXPECT_EQ(agg["botSkip"], Json::parse(R"(["upgrade"])"));
    EXPECT_EQ(agg["reports"][0]["perks"]["count"], 0);
}

}  // namespace
}  // namespace sf::app
