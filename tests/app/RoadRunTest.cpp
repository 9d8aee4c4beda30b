// The way from the first shop onto the road and along it, through the built
// binary: the player walks onto the road pad of a completed shop, the truck
// is held forward to the second shop's place, and the road reopened from
// the second shop puts the truck there.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/app/AppTestSupport.h"

namespace sf::app::test {
namespace {

using ::testing::HasSubstr;

// The road's second shop place (path point 5) lies 40 units north of the
// first (point 0, the origin); the truck drives 6 units a second.
constexpr const char* kTruckAtFirstShop = "expect watch[\"Truck\"].position[2] == 0\n";
constexpr const char* kTruckAtSecondShop =
    "expect watch[\"Truck\"].position[2] > 39.99\n"
    "expect watch[\"Truck\"].position[2] < 40.01\n"
    "expect watch[\"Truck\"].position[0] == 0\n";

void SetPref(const TempDir& dir, const char* key, const char* value) {
    ASSERT_EQ(
        RunShopfloor({"--data-dir", dir / "data", "prefs", "set", key, "string", value}).exitCode,
        0);
}

Outcome RunScene(const TempDir& dir, const char* scene, const std::string& script) {
    WriteText(dir / "script.txt", script);
    return RunShopfloor({"run",        "--headless",
                         "--scene",    scene,
                         "--data-dir", dir / "data",
                         "--script",   dir / "script.txt",
                         "--watch",    "Truck",
                         "--watch",    "Canvas/LockedPanel",
                         "--watch",    "Canvas/LockedPanel/Heading",
                         "--watch",    "NextShop/RoadPortal",
                         "--watch",    "Canvas/Forward1",
                         "--watch",    "Canvas/Backward1"});
}

// The first shop's way on: a sign while the shop is not complete, the
// next-shop buy point once it is, the pad to the road once that is bought.
struct WayOnCase {
    const char* name;
    bool complete;
    bool bought;
    bool sign, buyPoint, pad;
};

class FirstShopWayOn : public ::testing::TestWithParam<WayOnCase> {};

INSTANTIATE_TEST_SUITE_P(States, FirstShopWayOn,
                         ::testing::Values(WayOnCase{"InProgress", false, false, true, false,
                                                     false},
                                           WayOnCase{"Complete", true, false, false, true, false},
                                           WayOnCase{"Bought", true, true, false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(FirstShopWayOn, ShowsWhatFitsTheShopsState) {
    const WayOnCase& c = GetParam();
    TempDir dir;
    SetPref(dir, "CurrentScene", "CandyShop-Gameplay");
    if (c.complete) SetPref(dir, "CandyShopComplete", "true");
    if (c.bought) SetPref(dir, "CandyNextShop15Unlocked", "True");
    // Not shown: hidden, or gone (a bought buy point is removed at start).
    auto shown = [](const char* path, bool on) {
        return "expect watch[\"" + std::string(path) + "\"].activeInHierarchy " +
               (on ? "==" : "!=") + " true\n";
    };
    WriteText(dir / "script.txt", "wait 0.5\n" + shown("NextShop/NextShopLocked", c.sign) +
                                      shown("NextShop/BuyPoint15 NextShop", c.buyPoint) +
                                      shown("NextShop/RoadPortal", c.pad));
    const Outcome o = RunShopfloor(
        {"run", "--headless", "--scene", "CandyShop-Gameplay", "--data-dir", dir / "data",
         "--script", dir / "script.txt", "--watch", "NextShop/NextShopLocked", "--watch",
         "NextShop/BuyPoint15 NextShop", "--watch", "NextShop/RoadPortal"});
    EXPECT_EQ(o.exitCode, 0) << o.out << o.err;
}

TEST(RoadRun, CompletedShopLeadsOntoTheRoadAndTheTruckDrivesToTheNextShop) {
    TempDir dir;
    SetPref(dir, "CurrentScene", "CandyShop-Gameplay");
    SetPref(dir, "CandyShopComplete", "true");
    SetPref(dir, "CandyNextShop15Unlocked", "True");
    const Outcome o = RunScene(dir, "CandyShop-Gameplay",
                               // The shop opens behind its start panel.
                               "wait 8\n"
                               "press \"Canvas/StartPanel\"\n"
                               "wait 1\n"
                               "expect watch[\"NextShop/RoadPortal\"].active == true\n"
                               "walk-to \"NextShop/RoadPortal\" 60\n"
                               "wait 0.5\n"
                               "expect scene == \"Road\"\n" +
                                   std::string(kTruckAtFirstShop) +
                                   "expect watch[\"Canvas/LockedPanel\"].active == false\n"
                                   // 40 units at 6 a second: the truck reaches the second
                                   // shop's zone, whose portal opens that shop.
                                   "hold \"Canvas/Forward2\" 6.8\n"
                                   "wait 0.5\n"
                                   "expect scene == \"ChocoShop\"\n");
    EXPECT_EQ(o.exitCode, 0) << o.out << o.err;
}

// Beside the road pad, the shop map opens the shop panel, whose GO button
// loads the shop it names.
TEST(RoadRun, TheShopMapOfACompletedShopOpensTheNextShop) {
    TempDir dir;
    SetPref(dir, "CurrentScene", "CandyShop-Gameplay");
    SetPref(dir, "CandyShopComplete", "true");
    SetPref(dir, "CandyNextShop15Unlocked", "True");
    WriteText(dir / "script.txt",
              "wait 8\n"
              "press \"Canvas/StartPanel\"\n"
              "wait 1\n"
              "expect watch[\"Canvas/ShopPanel\"].activeInHierarchy != true\n"
              "walk-to \"NextShop/ShopMap\" 60\n"
              "wait 0.5\n"
              "expect watch[\"Canvas/ShopPanel\"].activeInHierarchy == true\n"
              "press \"Canvas/ShopPanel/ChocoShopRow/Go\"\n"
              "wait 0.5\n"
              "expect scene == \"ChocoShop\"\n");
    const Outcome o =
        RunShopfloor({"run", "--headless", "--scene", "CandyShop-Gameplay", "--data-dir",
                      dir / "data", "--script", dir / "script.txt", "--watch", "Canvas/ShopPanel"});
    EXPECT_EQ(o.exitCode, 0) << o.out << o.err;
}

// Driven past the second shop's place before the first shop's way on is
// bought, the truck meets the locked-shop panel, not a portal.
TEST(RoadRun, ALaterShopStaysClosedUntilTheShopBeforeItIsComplete) {
    TempDir dir;
    SetPref(dir, "CurrentScene", "CandyShop-Gameplay");
    const Outcome o =
        RunScene(dir, "Road",
                 "hold \"Canvas/Forward2\" 6.8\n"
                 "wait 0.5\n"
                 "expect scene == \"Road\"\n"
                 "expect watch[\"Canvas/LockedPanel\"].active == true\n"
                 "expect watch[\"Canvas/LockedPanel/Heading\"].components.Text.text == "
                 "\"CHOCO SHOP: CLOSED\"\n");
    EXPECT_EQ(o.exitCode, 0) << o.out << o.err;
}

TEST(RoadRun, ReopenedFromTheSecondShopTheTruckStandsAtItsPlace) {
    TempDir dir;
    SetPref(dir, "CurrentScene", "ChocoShop");
    const Outcome o = RunScene(dir, "Road",
                               "wait 0.5\n" + std::string(kTruckAtSecondShop) +
                                   "expect scene == \"Road\"\n"
                                   "expect watch[\"Canvas/Forward1\"].active == false\n"
                                   "expect watch[\"Canvas/Backward1\"].active == true\n");
    EXPECT_EQ(o.exitCode, 0) << o.out << o.err;
}

TEST(RoadRun, DrivenBackToTheFirstShopTheTruckOpensIt) {
    TempDir dir;
    SetPref(dir, "CurrentScene", "CandyShop-Gameplay");
    const Outcome o = RunScene(dir, "Road",
                               "expect watch[\"Canvas/Backward1\"].active == false\n"
                               "hold \"Canvas/Forward2\" 2\n"
                               "expect watch[\"Canvas/Backward1\"].active == true\n"
                               "hold \"Canvas/Backward1\" 3\n"
                               "wait 0.5\n"
                               "expect scene == \"CandyShop-Gameplay\"\n");
    EXPECT_EQ(o.exitCode, 0) << o.out << o.err;
}

// The lamps' buy point lies 20 units up the road: stopping on it pays it
// from the wallet shown on the road, and the lamps stay at the next start.
TEST(RoadRun, StoppingOnARoadBuyPointBuysWhatItUnlocks) {
    TempDir dir;
    SetPref(dir, "CurrentScene", "CandyShop-Gameplay");
    ASSERT_EQ(
        RunShopfloor({"--data-dir", dir / "data", "prefs", "set", "MoneyAmount", "int", "1000"})
            .exitCode,
        0);
    const std::string lamps = "expect watch[\"Lamps\"].activeInHierarchy == true\n";
    WriteText(dir / "script.txt",
              "expect watch[\"Lamps\"].activeInHierarchy != true\n"
              "hold \"Canvas/Forward2\" 3.3\n"
              "wait 10\n" +
                  lamps +
                  "expect wallet == 850\n"
                  "expect watch[\"Canvas/Money/Amount\"].components[\"Text\"].text == \"$850\"\n");
    Outcome o = RunShopfloor({"run", "--headless", "--scene", "Road", "--data-dir", dir / "data",
                              "--script", dir / "script.txt", "--watch", "Lamps", "--watch",
                              "Canvas/Money/Amount"});
    ASSERT_EQ(o.exitCode, 0) << o.out << o.err;
    WriteText(dir / "script.txt", "wait 0.5\n" + lamps);
    o = RunShopfloor({"run", "--headless", "--scene", "Road", "--data-dir", dir / "data",
                      "--script", dir / "script.txt", "--watch", "Lamps"});
    EXPECT_EQ(o.exitCode, 0) << o.out << o.err;
}

TEST(RoadRun, HoldingAHiddenControlFails) {
    TempDir dir;
    SetPref(dir, "CurrentScene", "CandyShop-Gameplay");
    const Outcome o = RunScene(dir, "Road", "hold \"Canvas/Backward1\" 1\n");
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_THAT(o.err + o.out, HasSubstr("is not shown"));
}

}  // namespace
}  // namespace sf::app::test
