// Spending at a buy point through the real loop: 5 cash per step at the
// buy point's rate while the player stands on it, the remainder kept
// across stepping off and across restarts, a short wallet never driven
// below zero, and the unlock with everything it sets off.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/ParticleEffect.h"
#include "platform/tween/Tweens.h"
#include "state/PrefKeys.h"
#include "tests/game/BuyPointWorld.h"

namespace sf {
namespace {

class BuyPointTest : public BuyPointWorld {
protected:
    // Runs until the buy point is removed (true) or `seconds` have passed.
    bool RunUntilGone(const char* point, double seconds) {
        const double end = world().time.time + seconds;
        while (Obj(point) && world().time.time < end) engine().Tick();
        return Obj(point) == nullptr;
    }
    void RunUntilRemaining(const char* point, int remaining, double seconds) {
        const double end = world().time.time + seconds;
        while (Point(point)->purchaseAmount != remaining && world().time.time < end) engine().Tick();
        ASSERT_EQ(Point(point)->purchaseAmount, remaining);
    }
    std::optional<int> SavedWallet() {
        if (!store().HasKey("MoneyAmount")) return std::nullopt;
        return store().GetInt("MoneyAmount");
    }
};

struct RateCase {
    const char* name;
    float countAnimSpeed;
    friend void PrintTo(const RateCase& c, std::ostream* os) { *os << c.name; }
};

class BuyPointRateTest : public BuyPointTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(BuyPointRateTest, PriceOfHundredIsPaidInTwentyStepsOfFiveAtTheBuyPointsRate) {
    const RateCase& c = GetParam();
    Wallet(1000);
    LoadShop();
    Point("DeskPoint")->countAnimSpeed = c.countAnimSpeed;
    std::vector<std::pair<double, int>> saves;  // (time, remaining) of every saved step
    const Time& time = world().time;
    store().SetWriteObserver([&saves, &time](const PrefStore::Entry& e) {
        if (e.key == "Desk1PurchaseAmount") saves.emplace_back(time.time, std::stoi(e.value));
    });

    playerObject()->SetPosition(Obj("DeskPoint")->position());
    for (int i = 0; i < 5 && !Point("DeskPoint")->IsSpending(); ++i) engine().Tick();
    ASSERT_TRUE(Point("DeskPoint")->IsSpending());
    const double start = world().time.time;
    std::vector<std::string> labels{Label("DeskPoint")};
    while (Obj("DeskPoint") && world().time.time - start < 3) {
        engine().Tick();
        if (Obj("DeskPoint") && Label("DeskPoint") != labels.back()) labels.push_back(Label("DeskPoint"));
    }
    store().SetWriteObserver({});

    ASSERT_EQ(saves.size(), 20u);
    for (size_t k = 0; k < saves.size(); ++k) {
        EXPECT_EQ(saves[k].second, 95 - 5 * static_cast<int>(k));
        EXPECT_NEAR(saves[k].first - start, static_cast<double>(k + 1) * c.countAnimSpeed, 0.5 / 60)
            << "step " << k + 1;
    }
    // The label counts down with every step; the buy point and its label
    // are gone at the end of the frame that showed 0.
    std::vector<std::string> expected;
    for (int r = 100; r > 0; r -= 5) expected.push_back(std::to_string(r));
    EXPECT_EQ(labels, expected);
    EXPECT_EQ(Obj("DeskPoint"), nullptr);
    EXPECT_EQ(wallet().collectedMoney, 900);
    EXPECT_EQ(SavedWallet(), 900);
    EXPECT_EQ(Requests("BuyPoint"), 20);
}

INSTANTIATE_TEST_SUITE_P(Rates, BuyPointRateTest,
                         ::testing::Values(RateCase{"Default", 0.1f}, RateCase{"Doubled", 0.05f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BuyPointTest, UnlockShowsTheObjectAndTheNextBuyPointAndBringsTwoCustomers) {
    Wallet(1000);
    LoadShop();
    StepOn("DeskPoint");
    ASSERT_TRUE(RunUntilGone("DeskPoint", 3));

    EXPECT_EQ(SavedUnlock("Desk", 1), "True");
    EXPECT_EQ(SavedRemaining("Desk", 1), 0);
    ASSERT_TRUE(Active("Desk"));
    EXPECT_TRUE(Tweens::IsTweening(Obj("Desk"))) << "the unlocked object is punched";
    EXPECT_TRUE(Active("ShelfPoint")) << "the companion shows the next buy point";
    EXPECT_EQ(Requests("Unlock"), 1);
    ASSERT_EQ(world().vibration().Pulses().size(), 1u);
    EXPECT_EQ(world().vibration().Pulses()[0].durationMs, 30);
    EXPECT_EQ(Customers(), 2);
    EXPECT_EQ(tutorialUpdates, 1);
    EXPECT_EQ(tutorialCompletes, 0);
    // The burst was detached before the buy point went, and plays on.
    SceneObject* burst = Obj("Burst");
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->parent(), nullptr);
    EXPECT_TRUE(burst->GetComponent<ParticleEffect>()->isPlaying());

    // The shown buy point sends the camera to itself half a second later.
    const Vec3 next = Obj("ShelfPoint")->position();
    engine().RunFor(0.4);
    EXPECT_FALSE(CameraWasSentTo(next));
    engine().RunFor(0.2);
    EXPECT_TRUE(CameraWasSentTo(next));
    EXPECT_EQ(Customers(), 2) << "customers come once, not per frame";
}

TEST_F(BuyPointTest, SteppingOffKeepsTheRemainderAlsoAcrossARestart) {
    Wallet(1000);
    LoadShop();
    StepOn("DeskPoint");
    RunUntilRemaining("DeskPoint", 85, 1);  // 0.3 s on it: the swell is over
    EXPECT_TRUE(Vec3::Approx(Obj("DeskPoint")->localScale(), Vec3(1.4f, 1, 1.4f), 1e-3f));
    RunUntilRemaining("DeskPoint", 65, 1);
    StepOff();  // within the 0.1 s before step 8
    engine().RunFor(1.0);
    EXPECT_FALSE(Point("DeskPoint")->IsSpending());
    EXPECT_EQ(Label("DeskPoint"), "65");
    EXPECT_EQ(SavedRemaining("Desk", 1), 65);
    EXPECT_EQ(wallet().collectedMoney, 965);
    EXPECT_TRUE(Vec3::Approx(Obj("DeskPoint")->localScale(), Vec3::One(), 1e-3f));

    StepOn("DeskPoint");  // on again: spending goes on from the remainder
    RunUntilRemaining("DeskPoint", 60, 1);
    StepOff();

    Restart();
    EXPECT_EQ(Label("DeskPoint"), "60");
    EXPECT_EQ(wallet().collectedMoney, 960);
    StepOn("DeskPoint");
    ASSERT_TRUE(RunUntilGone("DeskPoint", 2));
    EXPECT_EQ(wallet().collectedMoney, 900) << "the whole price, paid over two runs";
    EXPECT_EQ(SavedUnlock("Desk", 1), "True");
}

struct WalletCase {
    const char* name;
    int wallet;
    std::optional<int> savedRemaining;  // of the 100 price; none: nothing paid yet
    int remaining;                      // afterwards
    int walletAfter;
    bool unlocks;
    friend void PrintTo(const WalletCase& c, std::ostream* os) { *os << c.name; }
};

class BuyPointWalletTest : public BuyPointTest, public ::testing::WithParamInterface<WalletCase> {};

TEST_P(BuyPointWalletTest, StepsNeverTakeTheWalletBelowZero) {
    const WalletCase& c = GetParam();
    Wallet(c.wallet);
    if (c.savedRemaining) BuyPointKeys::SavePurchaseAmount(store(), "Desk", 1, *c.savedRemaining);
    LoadShop();
    int lowest = c.wallet;
    store().SetWriteObserver([&lowest](const PrefStore::Entry& e) {
        if (e.key == "MoneyAmount") lowest = std::min(lowest, std::stoi(e.value));
    });
    StepOn("DeskPoint");
    engine().RunFor(3);
    store().SetWriteObserver({});

    EXPECT_GE(lowest, 0);
    EXPECT_EQ(wallet().collectedMoney, c.walletAfter);
    EXPECT_EQ(SavedWallet(), c.walletAfter);
    EXPECT_EQ(BuyPointKeys::LoadPurchaseAmount(store(), "Desk", 1, 100), c.remaining);
    EXPECT_EQ(SavedUnlock("Desk", 1), c.unlocks ? "True" : "<absent>");
    if (!c.unlocks) {
        EXPECT_EQ(Label("DeskPoint"), std::to_string(c.remaining));
        EXPECT_FALSE(Point("DeskPoint")->IsSpending()) << "a short wallet stops the spending";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Wallets, BuyPointWalletTest,
    ::testing::Values(WalletCase{"ThirtyPaysSixSteps", 30, std::nullopt, 70, 0, false},
                      WalletCase{"OddCoinsStayInTheWallet", 33, std::nullopt, 70, 3, false},
                      WalletCase{"LessThanOneStep", 4, std::nullopt, 100, 4, false},
                      WalletCase{"Empty", 0, std::nullopt, 100, 0, false},
                      // A price changed to one that is not a multiple of 5:
                      // the last step takes the odd rest and ends at 0.
                      WalletCase{"OddRestEndsAtZero", 10, 3, 0, 7, true},
                      // Paid in full, but the app closed before the unlock was saved.
                      WalletCase{"PaidButNotUnlocked", 0, 0, 0, 0, true},
                      WalletCase{"OverpaidRemainder", 50, -5, -5, 50, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BuyPointTest, MoneyEarnedWhileStandingWaitsUntilThePlayerStepsOnAgain) {
    Wallet(30);
    LoadShop();
    StepOn("DeskPoint");
    engine().RunFor(1);
    ASSERT_EQ(Point("DeskPoint")->purchaseAmount, 70);
    wallet().AddMoney(100);
    engine().RunFor(1);
    EXPECT_EQ(Point("DeskPoint")->purchaseAmount, 70);
    EXPECT_EQ(wallet().collectedMoney, 100);

    StepOff();
    StepOn("DeskPoint");
    engine().RunFor(0.52);  // steps at 0.1 ... 0.5 s after stepping on
    EXPECT_EQ(Point("DeskPoint")->purchaseAmount, 45);
    EXPECT_EQ(wallet().collectedMoney, 75);
}

// The player and the truck (or two overlapping zones) start the same buy point.
TEST_F(BuyPointTest, StartingTwiceDoesNotDoubleTheRate) {
    Wallet(1000);
    LoadShop();
    Point("DeskPoint")->StartSpend();
    Point("DeskPoint")->StartSpend();
    engine().RunFor(1.05);
    EXPECT_EQ(Point("DeskPoint")->purchaseAmount, 50);
    EXPECT_EQ(wallet().collectedMoney, 950);
}

TEST_F(BuyPointTest, UnlockWithStoreLevelSavesTheCurrentShopsOrderLevel) {
    prefs().SetCurrentScene("DonutShop");
    BuyPointKeys::SaveUnlocked(store(), "Desk", 1);
    Wallet(50);
    LoadShop();
    ASSERT_TRUE(Active("ShelfPoint"));
    EXPECT_EQ(prefs().GetShopOrderLevel("DonutShop"), 1);
    StepOn("ShelfPoint");
    ASSERT_TRUE(RunUntilGone("ShelfPoint", 2));
    EXPECT_EQ(prefs().GetShopOrderLevel("DonutShop"), 3);
    EXPECT_EQ(wallet().collectedMoney, 0);
}

}  // namespace
}  // namespace sf
