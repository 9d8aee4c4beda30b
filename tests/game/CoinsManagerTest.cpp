// The wallet: label and saved balance after every change, through the loop.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/input/Input.h"
#include "platform/ui/Text.h"
#include "state/CoinsManager.h"
#include "tests/game/StateTestSupport.h"

namespace sf {
namespace {

// Drives the wallet component through the frame loop and compares three views of one balance: the
// collectedMoney field, the label text and the stored MoneyAmount value. StartWallet loads the
// scene and runs one frame so that Start reads the store, which means an opening balance has to be
// written before that call. After it, tests change the wallet directly or by a key press and
// expect all three to agree.
class CoinsManagerTest : public GameTest {
protected:
    void StartWallet() {
        ASSERT_EQ(Load("wallet.json"), "");
        wallet = scene().FindObjectOfType<CoinsManager>();
        label = scene().FindObject("MoneyLabel")->GetComponent<Text>();
        ASSERT_TRUE(wallet && label);
        engine().Tick();  // Start
    }
    // The fallback is a balance none of these tests reach, so a missing key cannot pass for a
    // saved zero.
    int Saved() { return store().GetInt("MoneyAmount", -999999); }

    CoinsManager* wallet = nullptr;
    Text* label = nullptr;
};

TEST_F(CoinsManagerTest, FreshInstallShowsZero) {
    StartWallet();
    EXPECT_EQ(label->text, "$0");
    EXPECT_EQ(wallet->collectedMoney, 0);
}

TEST_F(CoinsManagerTest, StartShowsTheSavedBalance) {
    store().SetInt("MoneyAmount", 1234);
    StartWallet();
    EXPECT_EQ(label->text, "$1234");
    EXPECT_EQ(wallet->collectedMoney, 1234);
}

struct Change {
    const char* name;
    std::function<void(CoinsManager&)> apply;
    int balance;
    const char* text;
};

TEST_F(CoinsManagerTest, EveryChangeIsShownAndSavedAtOnce) {
    store().SetInt("MoneyAmount", 1234);
    StartWallet();
    // The cases share one wallet, so each expected balance builds on the one before and their
    // order matters: 1234 + 5 = 1239, then 0, -5, -15 and, after adding 1000015, 1000000.
    const Change changes[] = {
        {"AddMoney(5)", [](CoinsManager& w) { w.AddMoney(5); }, 1239, "$1239"},
        {"LessMoney(1239)", [](CoinsManager& w) { w.LessMoney(1239); }, 0, "$0"},
        {"LessMoney(5) below zero", [](CoinsManager& w) { w.LessMoney(5); }, -5, "$-5"},
        {"LessMoneyinBulk(10)", [](CoinsManager& w) { w.LessMoneyinBulk(10); }, -15, "$-15"},
        {"direct change + ShowAndSave",
         [](CoinsManager& w) {
             w.collectedMoney += 1000015;
             w.ShowAndSave();
         },
         1000000, "$1000000"},
    };
    for (const Change& c : changes) {
        c.apply(*wallet);
        EXPECT_EQ(wallet->collectedMoney, c.balance) << c.name;
        EXPECT_EQ(label->text, c.text) << c.name;
        EXPECT_EQ(Saved(), c.balance) << c.name;
    }
}

TEST_F(CoinsManagerTest, KeyMAddsFiveHundredOncePerPress) {
    StartWallet();
    world().input().FeedKey(Key::M, true);
    engine().Tick();
    engine().Tick();  // held: no second grant
    EXPECT_EQ(wallet->collectedMoney, 500);
    EXPECT_EQ(label->text, "$500");
    EXPECT_EQ(Saved(), 500);
}

TEST_F(CoinsManagerTest, MissingLabelStillSaves) {
    auto* w = scene().CreateObject("Bare")->AddComponent<CoinsManager>();
    engine().Tick();
    w->AddMoney(7);
    EXPECT_EQ(Saved(), 7);
}

TEST_F(CoinsManagerTest, BalanceStopsAtTheIntLimitsInsteadOfWrapping) {
    // Two below the top of int, so adding 5 has to stop at 2147483647.
    store().SetInt("MoneyAmount", 2147483647 - 2);
    StartWallet();
    wallet->AddMoney(5);
    EXPECT_EQ(wallet->collectedMoney, 2147483647);
    EXPECT_EQ(Saved(), 2147483647);
    wallet->collectedMoney = -2147483647;
    wallet->LessMoney(5);
    EXPECT_EQ(wallet->collectedMoney, -2147483647 - 1);
    // This amount has no positive counterpart in int, so negating it first would overflow;
    // subtracting it from an equal balance must give exactly 0.
    wallet->LessMoney(-2147483647 - 1);  // taking a negative amount adds it
    EXPECT_EQ(wallet->collectedMoney, 0);
    EXPECT_EQ(label->text, "$0");
}

TEST(MoneyTextTest, DollarSignThenPlainDecimal) {
    EXPECT_EQ(CoinsManager::MoneyText(0), "$0");
    EXPECT_EQ(CoinsManager::MoneyText(-5), "$-5");
    EXPECT_EQ(CoinsManager::MoneyText(2147483647), "$2147483647");
    EXPECT_EQ(CoinsManager::MoneyText(-2147483647 - 1), "$-2147483648");
}

}  // namespace
}  // namespace sf
