// The first shop's tutorial played from a fresh install: the bot follows
// the pointer through every step to "TUTORIAL COMPLETE!!", then takes the
// pickups and tries the settings; a restarted game resumes at the saved
// step with the done steps checked.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/app/AppTestSupport.h"

namespace sf::app::test {
namespace {

using ::testing::HasSubstr;

constexpr const char* kPanel = "Canvas/GamePanel/InstructionPanel";

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (const std::string& l : Lines(text)) n += l.find(part) != std::string::npos ? 1 : 0;
    return n;
}

TEST(TutorialRun, TheBotFollowsEveryStepToTheEndThenTakesPickupsAndTriesTheSettings) {
    TempDir dir;
    const Outcome o = RunShopfloor({"run", "--headless", "--bot", "--verbose", "--seconds", "180", "--data-dir",
                                    dir / "d", "--report", dir / "r.json"});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    const Json r = ReadJson(dir / "r.json");

    // Each of the 8 steps reached in turn, the last by the first sale.
    const Json& steps = r["tutorial"]["steps"];
    ASSERT_EQ(steps.size(), 8u) << steps;
    double before = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i]["index"], static_cast<int>(i) + 1);
        EXPECT_GE(steps[i]["time"].get<double>(), before);
        before = steps[i]["time"].get<double>();
    }
    ASSERT_TRUE(r["tutorial"]["completeTime"].is_number());
    EXPECT_DOUBLE_EQ(r["tutorial"]["completeTime"].get<double>(), before);
    EXPECT_LT(r["unlocks"][0]["time"].get<double>(), 120) << "the first unlock within two minutes";

    // Led by what the screen said, not by the shop's state.
    for (const char* message : {"TOUCH THE MACHINE TO PICK UP CANDIES", "PICK UP YOUR STARTING CASH",
                                "BUY THE LOLLIPOP MACHINE", "GO TO THE DESK TO SERVE YOUR CUSTOMERS"})
        EXPECT_THAT(o.err, HasSubstr(message));
    EXPECT_GE(Count(o.err, "] tutorial: "), 5);
    EXPECT_THAT(o.err, HasSubstr("leave the start screen"));

    // After it: the pickups shown, walked into and paid for.
    const Json& bag = r["pickups"]["cashBag"];
    EXPECT_GE(bag["shown"].get<int>(), 1);
    EXPECT_GE(bag["rewarded"].get<int>(), 1);
    EXPECT_EQ(bag["rewarded"].get<int>(), Count(o.err, "cash bag received"));
    EXPECT_GE(r["pickups"]["skateboard"]["shown"].get<int>(), 1);

    // A setting changed and changed back: saved as it began.
    for (const char* tap : {"open the settings", "switch the sound off", "switch the sound on again",
                            "close the settings"})
        EXPECT_EQ(Count(o.err, std::string("] ") + tap), 1) << tap;
    const Outcome sound = RunShopfloor({"prefs", "get", "SoundStatus", "--data-dir", dir / "d"});
    EXPECT_EQ(sound.out, "1\n");
}

TEST(TutorialRun, ARestartResumesAtTheSavedStepWithTheDoneStepsChecked) {
    TempDir dir;
    const Outcome first = RunShopfloor({"run", "--headless", "--bot", "--seconds", "25", "--data-dir", dir / "d",
                                        "--report", dir / "r.json"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const Json report = ReadJson(dir / "r.json");
    const Json& steps = report["tutorial"]["steps"];
    ASSERT_FALSE(steps.empty());
    const int done = steps.back()["index"].get<int>();
    ASSERT_GE(done, 2);
    ASSERT_LT(done, 8) << "the run ends in the middle of the tutorial";

    // The next launch reopens the shop; its tutorial comes back 2 s later.
    std::string script = "wait 8\npress \"Canvas/StartPanel\"\nwait 3\n";
    script += "expect watch[\"" + std::string(kPanel) + "/Counter\"].components.Text.text == \"" +
              std::to_string(done) + " / 8\"\n";
    std::vector<std::string> args = {"run", "--headless", "--data-dir", dir / "d", "--script", dir / "s.txt",
                                     "--watch", std::string(kPanel) + "/Counter"};
    for (int i = 0; i < 8; ++i) {
        const std::string check = std::string(kPanel) + "/Checkmarks/Check" + std::to_string(i);
        // Done: opaque white; to do: still the scene's faint tint.
        script += "expect watch[\"" + check + "\"].components.Image.color[3] " + (i < done ? "== 1" : "< 1") + "\n";
        args.push_back("--watch");
        args.push_back(check);
    }
    WriteText(dir / "s.txt", script);
    const Outcome second = RunShopfloor(args);
    EXPECT_EQ(second.exitCode, 0) << second.err;
    const Outcome index = RunShopfloor({"prefs", "get", "TutorialIndex", "--data-dir", dir / "d"});
    EXPECT_EQ(index.out, std::to_string(done) + "\n") << "standing still advances nothing";
}

}  // namespace
}  // namespace sf::app::test
