// Analytics events as JSON lines on disk.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/services/JsonlAnalytics.h"

namespace sf {
namespace fs = std::filesystem;
namespace {

// Records events through JsonlAnalytics into a folder of the test's own, then reads the file back
// to judge the result. Setup also sends log lines to a vector, so tests can count complaints as
// well as events. Lines parses every line by itself, so a malformed record throws and fails the
// test. An event is accepted only between StartDataCollection and StopDataCollection.
class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run side by side out of each other's files.
        dir = fs::temp_directory_path() /
              ("sf-analytics-" + std::to_string(::getpid()) + "-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // The service appends to an existing file, so leftovers from an earlier run would upset
        // the line counts.
        fs::remove_all(dir);
        Log::SetSink([this](LogLevel, std::string_view line) { logged.emplace_back(line); });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it has to go before the fixture does.
        Log::SetSink({});
        fs::remove_all(dir);
    }
    // Uses ordered_json because the plain json type sorts its keys, which would hide the order in
    // which parameters were written.
    std::vector<nlohmann::ordered_json> Lines() const {
        std::ifstream in(dir / JsonlAnalytics::kFileName);
        std::vector<nlohmann::ordered_json> out;
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::ordered_json::parse(line));
        return out;
    }

    fs::path dir;
    std::vector<std::string> logged;
    std::shared_ptr<ManualServiceClock> clock = std::make_shared<ManualServiceClock>();
};

TEST_F(AnalyticsTest, EachEventIsOneJsonLineWithItsParametersInOrder) {
    JsonlAnalytics analytics(dir, clock);
    analytics.StartDataCollection();
    clock->Advance(12.5);
    ASSERT_TRUE(analytics.RecordEvent(AnalyticsEvent("level_progression")
                                          .Add("Shop_number", 2)
                                          .Add("progression_type", "Progression Ended")
                                          .Add("duration", 300.0f)
                                          .Add("currency_balance", 970)));
    ASSERT_TRUE(analytics.RecordEvent(AnalyticsEvent("flags").Add("on", true)));
    // Written and flushed while the service is still open.
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    const auto& e = lines[0];
    EXPECT_EQ(e["event"], "level_progression");
    EXPECT_EQ(e["seq"], 1);
    EXPECT_DOUBLE_EQ(e["time"].get<double>(), 12.5);
    // Comparing the dumped text checks order and number form together: 300.0f has to come back as
    // 300.0, while 2 and 970 stay integers.
    EXPECT_EQ(e["params"].dump(),
              R"({"Shop_number":2,"progression_type":"Progression Ended","duration":300.0,"currency_balance":970})");
    EXPECT_TRUE(e["params"]["Shop_number"].is_number_integer());
    // A bool has to stay a JSON true and not turn into the number 1.
    EXPECT_EQ(lines[1]["params"]["on"], true);
}

TEST_F(AnalyticsTest, AwkwardTextAndNumbersStayValidJson) {
    JsonlAnalytics analytics(dir, clock);
    analytics.StartDataCollection();
    const std::string awkward = "quote\" back\\ new\nline tab\t ctrl\x01 é 🍩";
    // The same text serves as key and value, so escaping is tested in both places.
    ASSERT_TRUE(analytics.RecordEvent(AnalyticsEvent("text\"name").Add(awkward, awkward)));
    // The bytes ff and fe never occur in valid UTF-8. Only the leading "ok" is checked later,
    // which leaves open what stands in for them.
    ASSERT_TRUE(analytics.RecordEvent(AnalyticsEvent("bad").Add("utf8", std::string("ok\xff\xfe"))));
    ASSERT_TRUE(analytics.RecordEvent(AnalyticsEvent("nums").Add("nan", std::nan("")).Add("inf", HUGE_VAL)));
    const auto lines = Lines();  // every line parses
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "text\"name");
    EXPECT_EQ(lines[0]["params"][awkward], awkward);
    EXPECT_EQ(lines[1]["params"]["utf8"].get<std::string>().substr(0, 2), "ok");
    // JSON has no way to write NaN or infinity, so null takes their place.
    EXPECT_TRUE(lines[2]["params"]["nan"].is_null());
    EXPECT_TRUE(lines[2]["params"]["inf"].is_null());
}

TEST_F(AnalyticsTest, EventsBeforeCollectionStartsAreDroppedAndLoggedOnce) {
    JsonlAnalytics analytics(dir, clock);
    EXPECT_FALSE(analytics.RecordEvent(AnalyticsEvent("early")));
    EXPECT_FALSE(analytics.RecordEvent(AnalyticsEvent("early")));
    // Two events were refused but only one line was logged, so a game that records too early
    // doesn't flood its log.
    EXPECT_EQ(logged.size(), 1u);
    analytics.StartDataCollection();
    EXPECT_TRUE(analytics.RecordEvent(AnalyticsEvent("late")));
    analytics.StopDataCollection();
    EXPECT_FALSE(analytics.RecordEvent(AnalyticsEvent("after")));
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0]["event"], "late");
}

TEST_F(AnalyticsTest, AppendsToAnExistingFile) {
    {
        // The inner scope destroys the first service before the second opens the same file, as a
        // restart of the game would.
        JsonlAnalytics first(dir, clock);
        first.StartDataCollection();
        first.RecordEvent(AnalyticsEvent("one"));
    }
    JsonlAnalytics second(dir, clock);
    second.StartDataCollection();
    second.RecordEvent(AnalyticsEvent("two"));
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[1]["event"], "two");
}

TEST_F(AnalyticsTest, UnwritableFolderFailsWithOneErrorLine) {
    fs::create_directories(dir);
    // An ordinary file takes the place of the folder, so nothing can be created beneath it. Unlike
    // removed write permission, this also fails for a privileged user.
    std::ofstream(dir / "not-a-folder") << "x";
    JsonlAnalytics analytics(dir / "not-a-folder", clock);
    analytics.StartDataCollection();
    EXPECT_FALSE(analytics.RecordEvent(AnalyticsEvent("lost")));
    EXPECT_FALSE(analytics.RecordEvent(AnalyticsEvent("lost")));
    EXPECT_EQ(logged.size(), 1u);
}

}  // namespace
}  // namespace sf
