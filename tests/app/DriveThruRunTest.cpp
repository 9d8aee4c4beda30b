// The drive-thru of the first shop played through the command line, as a
// person would: a shop with its first parking place bought is reopened,
// the player watches the four videos on the drive-thru staff pad and the
// drive-thru helper then serves the cars alone; the next launch brings the
// helper back without a video.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/AppTestSupport.h"

namespace sf::app::test {
namespace {

constexpr const char* kCounter = "Canvas/DriveThruWindow/Card/Counter";
constexpr const char* kStack = "DriveThru/DriveThruCashStack";

void SetPref(const fs::path& data, const std::string& key, const std::string& type,
             const std::string& value) {
    const Outcome o = RunShopfloor({"prefs", "set", key, type, value, "--data-dir", data});
    ASSERT_EQ(o.exitCode, 0) << o.err;
}

TEST(DriveThruRun, FourVideosHireTheDriveThruHelperWhoServesTheCarsAndComesBack) {
    TempDir dir;
    const fs::path data = dir / "d";
    // A returning player whose first parking place is bought.
    struct Pref {
        std::string key, type, value;
    };
    for (const Pref& p : std::vector<Pref>{{"IsFirstSession", "int", "1"},
                                           {"CurrentScene", "string", "CandyShop-Gameplay"},
                                           {"IsTutorialComplete", "string", "true"},
                                           {"IsCustomerStartingPhase", "string", "true"},
                                           {"IsFirstPurchaseComplete", "string", "true"},
                                           {"TutorialIndex", "int", "8"},
                                           {"CandyParkingSlot113Unlocked", "string", "True"}})
        SetPref(data, p.key, p.type, p.value);

    std::string script =
        "wait 8\npress \"Canvas/StartPanel\"\n"
        "walk-to DriveThru/DriveThruOpen1/DriveThruStaff/Zone\nstand 1\n";
    for (int video = 1; video <= 4; ++video) {
        script += "press Canvas/DriveThruWindow/Card/WatchButton\nstand 40\n";
        script += "expect watch[\"" + std::string(kCounter) + "\"].components.Text.text == \"" +
                  std::to_string(video) + " / 4\"\n";
        script += std::string("expect watch[\"DriveThruHelper\"] ") + (video < 4 ? "==" : "!=") +
                  " null\n";
    }
    // The player walks off to the desk; the cars' pay piles up all the same.
    script += "walk-to Checkout/CashierSpot\nstand 60\n";
    script += "expect watch[\"" + std::string(kStack) +
              "\"].components.MoneyStackManager.money[11] != null\n";
    WriteText(dir / "hire.txt", script);
    const Outcome hire = RunShopfloor({"run", "--headless", "--data-dir", data, "--script",
                                       dir / "hire.txt", "--seconds", "400", "--watch", kCounter,
                                       "--watch", "DriveThruHelper", "--watch", kStack});
    ASSERT_EQ(hire.exitCode, 0) << hire.err;
    const Outcome count =
        RunShopfloor({"prefs", "get", "DeliveryGuyCandyShop-Gameplay", "--data-dir", data});
    EXPECT_EQ(count.out, "4\n");

    // Next launch: the shop opens between 3 and 4 s in (after the splash);
    // the helper comes 5 s after that, not before.
    WriteText(dir / "back.txt",
              "wait 4\nexpect scene == \"CandyShop-Gameplay\"\nexpect watch[\"DriveThruHelper\"] "
              "== null\n"
              "wait 4\nexpect watch[\"DriveThruHelper\"] == null\n"
              "wait 1.5\nexpect watch[\"DriveThruHelper\"] != null\n");
    const Outcome back = RunShopfloor({"run", "--headless", "--data-dir", data, "--script",
                                       dir / "back.txt", "--watch", "DriveThruHelper"});
    EXPECT_EQ(back.exitCode, 0) << back.err;
}

}  // namespace
}  // namespace sf::app::test
