// The player's upgrades through the real loop: the upgrade zone opens and
// closes its window, cash and video purchases of a carrying place and of a
// unit of walking speed (price +100 each, saved per shop), the window's two
// rows (level bars, full at 8 places or at maxSpeed) and a speed purchase
// during a skateboard ride.
//
// upgrade_shop.json ("UpgradeShop"): the player (3 places, minimum 3;
// first prices 100 for a place, 150 for speed; walking speed from the
// store, default 5; ride speed 9; defaultSpeed 5; no gravity, so a frame's
// step is speed × frame time), the stick, the wallet, a sound player that
// knows no clip (every "Upgrade" leaves one log line), the rewarded-video
// manager, the zone tagged "PlayerUpgrade" and its window (maxSpeed 8;
// 3 speed bars, 5 capacity bars), and a zone of another tag that also
// carries a PlayerUpgrade.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "ads/AdMediationManager.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/LocalServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPress.h"
#include "player/Player.h"
#include "player/PlayerController.h"
#include "player/PlayerManager.h"
#include "player/PlayerUpgrade.h"
#include "player/PlayerUpgradeHandler.h"
#include "player/PlayerUpgradeKeys.h"
#include "state/CoinsManager.h"
#include "tests/game/StateTestSupport.h"
#include "tests/game/ads/AdsTestSupport.h"

namespace sf {
namespace {

constexpr const char* kShop = "upgrade_shop.json";
// The name the saved values are kept under, separate from the layout file's name: the walking
// speed, for example, is stored as "UpgradeShopSpeed".
constexpr const char* kShopName = "UpgradeShop";
// Length of one frame in seconds. A step is speed times this, so 9 gives 0.15 and 6 gives 0.1.
constexpr float kFrame = 1.0f / 60.0f;

enum class Kind { Capacity, Speed };

// What one row of the window and the values behind it show.
struct RowView {
    float level;        // carrying places, or the walking speed
    int price;          // the player's next price
    std::string label;  // the player's price label
    int litBars;
    bool full;  // full marker shown, cash button hidden, video button locked
    // Compares field by field, the level exactly. That works for the rows compared here because
    // their levels are whole numbers.
    bool operator==(const RowView&) const = default;
};
void PrintTo(const RowView& v, std::ostream* os) {
    *os << "{level " << v.level << ", price " << v.price << ", label \"" << v.label << "\", bars "
        << v.litBars << (v.full ? ", full}" : ", open}");
}

// A test first puts wallet, levels and prices into the store, then opens the shop, because the
// player reads them in its first frame; values saved later are not seen until the next opening. It
// then opens the window, presses the buttons by their scene paths, and compares a row's View with
// what the store holds.
class PlayerUpgradeTest : public WithLocalVideos<GameTest> {
  protected:
    // Loads the shop, under another name if asked (the same layout as
    // another shop scene), and runs its first frame (all Starts).
    void OpenShop(const std::string& sceneName = kShopName) {
        ASSERT_EQ(Load(kShop), "");
        // The rename has to come between the load and the tick: the first frame reads the saved
        // values under the scene's name, so a later rename would leave the shop with the other
        // name's values.
        scene().SetName(sceneName);
        engine().Tick();
    }
    // The app closes and opens again on the same store.
    void Restart() {
        RestartGame();
        OpenShop();
    }
    // Changes the stored amount, not a running wallet, so it has to be called before the shop is
    // opened.
    void Wallet(int amount) { store().SetInt("MoneyAmount", amount); }
    void SaveCapacity(int places) {
        store().SetInt(PlayerUpgradeKeys::Capacity(kShopName), places);
    }
    void SaveSpeed(float speed) { prefs().SetPlayerSpeed(kShopName, speed); }

    // ---- the shop's parts ----
    SceneObject* Obj(const std::string& path) { return UiPress::FindByPath(scene(), path); }
    Player& player() { return *Obj("Player")->GetComponent<Player>(); }
    PlayerManager& stack() { return *Obj("Player")->GetComponent<PlayerManager>(); }
    PlayerController& controller() { return *Obj("Player")->GetComponent<PlayerController>(); }
    CoinsManager& wallet() { return *Obj("Wallet")->GetComponent<CoinsManager>(); }
    SceneObject& window() { return *Obj("Canvas/UpgradeWindow"); }
    PlayerUpgradeHandler& handler() { return *window().GetComponent<PlayerUpgradeHandler>(); }
    // Returns the handler's own row, not a copy, so a test can shorten its bars or clear its
    // references.
    PlayerPerks& Row(Kind k) {
        return k == Kind::Capacity ? handler()._playerCapacity : handler()._playerSpeed;
    }
    static std::string RowPath(Kind k) {
        return k == Kind::Capacity ? "Canvas/UpgradeWindow/Capacity/"
                                   : "Canvas/UpgradeWindow/Speed/";
    }

    void OpenWindow() { window().SetActive(true); }
    // Returns false when the press does not get through, as with the hidden cash button or the
    // locked video button of a full row.
    bool Press(Kind k, const char* button) {
        return static_cast<bool>(UiPress::ByPath(scene(), RowPath(k) + button));
    }

    RowView View(Kind k) {
        const bool capacity = k == Kind::Capacity;
        PlayerPerks& row = Row(k);
        int lit = 0;
        // Entries may be empty handles, so each one is tested before it is asked whether it is
        // active.
        for (const Ref<SceneObject>& bar : row.fillBars)
            if (bar && bar->activeSelf()) ++lit;
        const Button* cash = row.cashBuyBtn.Get();
        const Button* video = row.videoBuyBtn.Get();
        // A row counts as full only if all four signs agree. A half-changed row is neither full
        // here nor open in Open, so a test that checks both notices it.
        const bool full = row.perkFull->activeSelf() && !cash->gameObject()->activeSelf() &&
                          !video->interactable && video->sprite == "video_locked";
        // The level is WalkingSpeed() rather than speed, because speed holds the ride's value
        // while the player is on the skateboard.
        return {
            capacity ? static_cast<float>(stack().maxItemPlayerCarry) : controller().WalkingSpeed(),
            capacity ? player().playerCapacityBuyAmount : player().playerSpeedBuyAmount,
            (capacity ? player().playerCapaciyText : player().playerSpeedText)->text, lit, full};
    }
    // An open row: both buttons usable with their usable looks.
    bool Open(Kind k) {
        const Button& cash = *Row(k).cashBuyBtn;
        const Button& video = *Row(k).videoBuyBtn;
        return cash.gameObject()->activeSelf() && cash.interactable &&
               cash.sprite == "buy_unlocked" && video.interactable &&
               video.sprite == "video_unlocked" && !Row(k).perkFull->activeSelf();
    }
    // What the store holds for the row in `scene` (-1: nothing).
    float SavedLevel(Kind k, const std::string& scene = kShopName) {
        return k == Kind::Capacity
                   ? static_cast<float>(store().GetInt(PlayerUpgradeKeys::Capacity(scene), -1))
                   : store().GetFloat(scene + "Speed", -1);
    }
    int SavedPrice(Kind k, const std::string& scene = kShopName) {
        return store().GetInt(k == Kind::Capacity ? PlayerUpgradeKeys::CapacityBuyAmount(scene)
                                                  : PlayerUpgradeKeys::SpeedBuyAmount(scene),
                              -1);
    }
    // Counts the requests for the upgrade sound. A completed purchase makes exactly one, so this
    // also tells how many purchases went through.
    int Upgrades() const { return Requests("Upgrade"); }

    // ---- zones ----
    void StepOn(const char* zone) {
        Obj("Player")->SetPosition(Obj(zone)->position());
        // Moving the player alone does not trigger a zone; the physics has to step before entering
        // or leaving is noticed.
        PhysicsSteps(2);
    }
    void StepOff() {
        Obj("Player")->SetPosition(Vec3(0, 0, -10));
        PhysicsSteps(2);
    }
    void PhysicsSteps(int n) {
        // A frame can run no fixed step or several, so the steps are added up instead of counting
        // frames. The limit of 10 frames per wanted step ends the loop even if no step is run: for
        // 2 steps it gives up after 20 frames.
        for (int done = 0, frames = 0; done < n && frames < 10 * n; ++frames) {
            engine().Tick();
            done += engine().LastFixedSteps();
        }
    }

    // ---- walking: the stick held straight up, one frame's step ----
    float WalkedInOneFrame() {
        // The finger goes down and is moved in separate frames, so the first position becomes the
        // point the drag is measured from.
        world().input().FeedPointer(true, {500, 900});
        engine().Tick();
        world().input().FeedPointer(true, {500, 950});
        engine().Tick();
        // Measured only after the frame that took in the drag, because the controller acts on the
        // stick one frame later.
        const Vec3 before = Obj("Player")->position();
        engine().Tick();
        const Vec3 step = Obj("Player")->position() - before;
        // The finger is lifted and one more frame run, so that the next call starts from a stick
        // at rest.
        world().input().FeedPointer(false, {500, 950});
        engine().Tick();
        return std::sqrt(step.x * step.x + step.z * step.z);
    }
};

std::string KindName(Kind k) {
    return k == Kind::Capacity ? "Capacity" : "Speed";
}

// ---- the zone ----

TEST_F(PlayerUpgradeTest, TheZoneOpensTheWindowWhileThePlayerStandsInIt) {
    Wallet(1000);
    OpenShop();
    ASSERT_FALSE(window().activeSelf());
    StepOn("UpgradeZone");
    EXPECT_TRUE(window().activeSelf());
    EXPECT_TRUE(Open(Kind::Capacity));
    EXPECT_TRUE(Open(Kind::Speed));
    // The window's handler subscribes to both events when it is enabled. Each must have one
    // subscriber while the window is open and none once it is closed, or repeated openings would
    // pile them up.
    EXPECT_EQ(shared().PlayerUpgradeHandler.a_OnCheckCapacity.Count(), 1u);
    EXPECT_EQ(shared().PlayerUpgradeHandler.a_OnCheckSpeed.Count(), 1u);

    StepOff();
    EXPECT_FALSE(window().activeSelf());
    EXPECT_EQ(shared().PlayerUpgradeHandler.a_OnCheckCapacity.Count(), 0u)
        << "unsubscribed when disabled";
    EXPECT_EQ(shared().PlayerUpgradeHandler.a_OnCheckSpeed.Count(), 0u);

    StepOn("OtherZone");  // a PlayerUpgrade on a zone of another tag
    EXPECT_FALSE(window().activeSelf());
    // Standing in a zone costs nothing; money is taken only by a purchase.
    EXPECT_EQ(wallet().collectedMoney, 1000);
}

TEST_F(PlayerUpgradeTest, AZoneWithoutItsWindowDoesNothing) {
    OpenShop();
    // With the reference cleared, entering and leaving must both pass over the window: it stays
    // closed and no error is logged.
    Obj("UpgradeZone")->GetComponent<PlayerUpgrade>()->window = nullptr;
    StepOn("UpgradeZone");
    StepOff();
    EXPECT_FALSE(window().activeSelf());
    EXPECT_TRUE(ErrorLines().empty());
}

// ---- cash purchases ----

struct CashCase {
    std::string name;
    Kind kind;
    int wallet;
    bool buys;
};
void PrintTo(const CashCase& c, std::ostream* os) {
    *os << c.name;
}

class PlayerUpgradeCashTest : public PlayerUpgradeTest,
                              public ::testing::WithParamInterface<CashCase> {};

TEST_P(PlayerUpgradeCashTest, APurchaseTakesThePriceAddsALevelAndRaisesThePriceBy100) {
    const CashCase& c = GetParam();
    Wallet(c.wallet);
    OpenShop();
    OpenWindow();
    // Taken before the press, so the expected values below are derived from what the row showed
    // instead of being repeated for each kind.
    const RowView before = View(c.kind);
    ASSERT_TRUE(Press(c.kind, "Cash"));

    if (!c.buys) {
        EXPECT_EQ(View(c.kind), before);
        EXPECT_EQ(wallet().collectedMoney, c.wallet);
        EXPECT_EQ(Upgrades(), 0) << "not even the sound";
        // A refused purchase must not write either; -1 means the store still has no entry for this
        // row.
        EXPECT_EQ(SavedLevel(c.kind), -1);
        EXPECT_EQ(SavedPrice(c.kind), -1);
        return;
    }
    const RowView after = View(c.kind);
    EXPECT_EQ(wallet().collectedMoney, c.wallet - before.price);
    // The store is checked as well as the running wallet: the new amount is written with the
    // purchase, not at some later save.
    EXPECT_EQ(store().GetInt("MoneyAmount", -1), c.wallet - before.price);
    EXPECT_EQ(Upgrades(), 1);
    // For a place this is 3 to 4, the price 100 to 200 and the label "200"; for speed 5 to 6, 150
    // to 250 and "250". One level above the start lights one bar, and the row stays open for the
    // next purchase.
    EXPECT_EQ(after, (RowView{before.level + 1, before.price + 100,
                              std::to_string(before.price + 100), 1, false}));
    EXPECT_TRUE(Open(c.kind));
    EXPECT_EQ(SavedLevel(c.kind), after.level);
    EXPECT_EQ(SavedPrice(c.kind), after.price);
    const Kind other = c.kind == Kind::Capacity ? Kind::Speed : Kind::Capacity;
    EXPECT_EQ(SavedLevel(other), -1) << "the other upgrade is untouched";
}

// Exactly the price is enough and leaves the wallet at 0; one less is refused. The pair around
// each first price fixes the comparison as "at least".
INSTANTIATE_TEST_SUITE_P(
    Purchases, PlayerUpgradeCashTest,
    ::testing::Values(CashCase{"CapacityWithExactlyThePrice", Kind::Capacity, 100, true},
                      CashCase{"CapacityOneShort", Kind::Capacity, 99, false},
                      CashCase{"SpeedWithExactlyThePrice", Kind::Speed, 150, true},
                      CashCase{"SpeedOneShort", Kind::Speed, 149, false}),
    [](const auto& info) { return info.param.name; });

class PlayerUpgradeLastLevelTest : public PlayerUpgradeTest,
                                   public ::testing::WithParamInterface<Kind> {};

TEST_P(PlayerUpgradeLastLevelTest, TheLastPurchaseTurnsTheRowFullAtOnce) {
    const Kind k = GetParam();
    // Both rows start one level below their limits of 8, so a single purchase fills the chosen
    // one.
    SaveCapacity(7);
    SaveSpeed(7);
    Wallet(1000);
    OpenShop();
    OpenWindow();
    ASSERT_TRUE(Open(k));
    ASSERT_TRUE(Press(k, "Cash"));
    const RowView after = View(k);
    EXPECT_TRUE(after.full) << "in the purchase's own frame";
    // Bars lit are the level less the starting level: 8 - 3 = 5 places and 8 - 5 = 3 units of
    // speed, which is the whole of each row.
    EXPECT_EQ(after.litBars, k == Kind::Capacity ? 5 : 3);
    EXPECT_FALSE(Press(k, "Cash")) << "the cash button is gone";
    EXPECT_FALSE(Press(k, "Video")) << "the video button is locked";
    // The two presses that did not get through must not count as purchases.
    EXPECT_EQ(Upgrades(), 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, PlayerUpgradeLastLevelTest,
                         ::testing::Values(Kind::Capacity, Kind::Speed),
                         [](const auto& info) { return KindName(info.param); });

// ---- the rows, from saved values ----

struct RowCase {
    std::string name;
    Kind kind;
    float saved;   // < 0: nothing saved
    int keptBars;  // < 0: the fixture's bars
    int litBars;
    bool full;
    float defaultSpeed = 5;
};
void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.name;
}

class PlayerUpgradeRowTest : public PlayerUpgradeTest,
                             public ::testing::WithParamInterface<RowCase> {};

TEST_P(PlayerUpgradeRowTest, BarsAndFullStateFollowTheSavedLevel) {
    const RowCase& c = GetParam();
    if (c.saved >= 0)
        c.kind == Kind::Capacity ? SaveCapacity(static_cast<int>(c.saved)) : SaveSpeed(c.saved);
    OpenShop();
    // Set after the first frame and before the window opens, because opening the window is what
    // works out the bars from the current values.
    controller().defaultSpeed = c.defaultSpeed;
    // Shortens the row from its end, leaving fewer bars than the level would light.
    if (c.keptBars >= 0) Row(c.kind).fillBars.resize(static_cast<size_t>(c.keptBars));
    OpenWindow();
    const RowView v = View(c.kind);
    EXPECT_EQ(v.litBars, c.litBars);
    EXPECT_EQ(v.full, c.full);
    // Besides the full marker, the buttons must agree: each case has to be either completely full
    // or completely open.
    EXPECT_EQ(Open(c.kind), !c.full);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PlayerUpgradeRowTest,
    ::testing::Values(RowCase{"CapacityFresh", Kind::Capacity, -1, -1, 0, false},
                      RowCase{"CapacityBelowItsMinimum", Kind::Capacity, 2, -1, 0, false},
                      RowCase{"CapacitySeven", Kind::Capacity, 7, -1, 4, false},
                      RowCase{"CapacityEight", Kind::Capacity, 8, -1, 5, true},
                      // Saved above the limit: full, not for sale for ever.
                      RowCase{"CapacityAboveTheLimit", Kind::Capacity, 11, -1, 5, true},
                      RowCase{"CapacityFewerBarsThanLevels", Kind::Capacity, 8, 2, 2, true},
                      RowCase{"SpeedFresh", Kind::Speed, -1, -1, 0, false},
                      RowCase{"SpeedJustBelowMax", Kind::Speed, 7.9f, -1, 2, false},
                      RowCase{"SpeedAtMax", Kind::Speed, 8, -1, 3, true},
                      RowCase{"SpeedAboveMax", Kind::Speed, 12, -1, 3, true},
                      RowCase{"SpeedFewerBarsThanLevels", Kind::Speed, 8, 1, 1, true},
                      // Whole parts taken each: 7 - 5, not the whole part of 1.7.
                      RowCase{"SpeedWholePartsTakenBeforeSubtracting", Kind::Speed, 7.2f, -1, 2,
                              false, 5.5f}),
    [](const auto& info) { return info.param.name; });

TEST_F(PlayerUpgradeTest, AWindowOpenFromTheSceneStartShowsTheLoadedValues) {
    SaveCapacity(8);
    SaveSpeed(8);
    // OpenShop cannot be used here: it runs the first frame before returning, and the window has
    // to be open before that frame. The rows drawn at opening must then be brought up to date once
    // the player has loaded.
    ASSERT_EQ(Load(kShop), "");
    OpenWindow();  // enabled before any Start: the player has not loaded yet
    engine().Tick();
    EXPECT_TRUE(View(Kind::Capacity).full);
    EXPECT_TRUE(View(Kind::Speed).full);
}

// ---- the skateboard ----

TEST_F(PlayerUpgradeTest, SpeedBoughtDuringARideRaisesTheWalkingSpeedForAfterTheRide) {
    Wallet(150);
    OpenShop();
    shared().PlayerController.a_EnableSkateboard.Raise();
    ASSERT_FLOAT_EQ(controller().speed, 9);
    OpenWindow();
    ASSERT_TRUE(Press(Kind::Speed, "Cash"));

    EXPECT_FLOAT_EQ(controller().speed, 9) << "the ride keeps its speed";
    // During a ride the purchase goes to the kept walking speed, 5 + 1 = 6, and that is also what
    // is saved. Raising the ride's 9 would lose the purchase at the end of the ride or save 10 as
    // the walking speed.
    EXPECT_FLOAT_EQ(controller().tempSpeed, 6);
    EXPECT_FLOAT_EQ(prefs().GetPlayerSpeed(kShopName), 6);
    EXPECT_EQ(View(Kind::Speed).litBars, 1) << "the row counts the walking speed, not the ride's";
    EXPECT_NEAR(WalkedInOneFrame(), 9 * kFrame, 1e-5f);

    // Together with the frames already walked this is longer than the ride, so it is over and the
    // bought speed applies.
    engine().RunFor(30);
    ASSERT_FALSE(controller().isUsingSkateboard);
    EXPECT_FLOAT_EQ(controller().speed, 6);
    EXPECT_NEAR(WalkedInOneFrame(), 6 * kFrame, 1e-5f);

    Restart();
    EXPECT_FLOAT_EQ(controller().speed, 6);
}

// ---- saved per shop ----

TEST_F(PlayerUpgradeTest, ARestartBringsBackTheRaisedCapacitySpeedAndPrices) {
    Wallet(1000);
    OpenShop();
    OpenWindow();
    ASSERT_TRUE(Press(Kind::Capacity, "Cash"));
    ASSERT_TRUE(Press(Kind::Speed, "Cash"));
    ASSERT_TRUE(Press(Kind::Capacity, "Cash"));

    Restart();
    // Each purchase pays the price left by the one before it in its own row: 100 and then 200 for
    // places, 150 for speed, leaving 550. The next place then costs 300, and 3 + 2 = 5 places
    // light 2 bars.
    EXPECT_EQ(wallet().collectedMoney, 1000 - 100 - 150 - 200);
    EXPECT_FLOAT_EQ(controller().speed, 6);
    OpenWindow();
    EXPECT_EQ(View(Kind::Capacity), (RowView{5, 300, "300", 2, false}));
    EXPECT_EQ(View(Kind::Speed), (RowView{6, 250, "250", 1, false}));
}

TEST_F(PlayerUpgradeTest, AnotherShopSeesNoneOfThisShopsUpgrades) {
    Wallet(1000);
    OpenShop();
    OpenWindow();
    ASSERT_TRUE(Press(Kind::Capacity, "Cash"));
    ASSERT_TRUE(Press(Kind::Speed, "Cash"));

    // The game is not restarted: the same store and layout are used under another name, so only
    // the name in the keys keeps the two shops apart.
    OpenShop("ChocoShop");
    OpenWindow();
    EXPECT_EQ(View(Kind::Capacity), (RowView{3, 100, "100", 0, false}));
    EXPECT_EQ(View(Kind::Speed), (RowView{5, 150, "150", 0, false}));

    // The wallet is shared by the shops. 1000 - 100 - 150 = 750 is left, enough for this shop's
    // first price of 100.
    ASSERT_TRUE(Press(Kind::Capacity, "Cash"));
    EXPECT_EQ(SavedLevel(Kind::Capacity, "ChocoShop"), 4);
    EXPECT_EQ(SavedPrice(Kind::Capacity, "ChocoShop"), 200);
    EXPECT_EQ(SavedLevel(Kind::Speed, "ChocoShop"), -1);
    // Without a name the helpers read the first shop, whose level and price must be as its own
    // purchase left them.
    EXPECT_EQ(SavedLevel(Kind::Capacity), 4) << "the first shop keeps its own";
    EXPECT_EQ(SavedPrice(Kind::Capacity), 200);
}

// ---- rewarded videos ----

class PlayerUpgradeVideoTest : public PlayerUpgradeTest,
                               public ::testing::WithParamInterface<Kind> {};

TEST_P(PlayerUpgradeVideoTest, AWatchedVideoRaisesTheLevelForFreeAndThePriceBy100) {
    const Kind k = GetParam();
    InstallAds();
    // 50 is below both first prices, so a raised level cannot have come from a cash purchase; the
    // amount must be the same at the end.
    Wallet(50);
    OpenShop();
    LoadVideo();
    OpenWindow();
    const RowView before = View(k);
    ASSERT_TRUE(Press(k, "Video"));
    EXPECT_EQ(View(k), before) << "nothing before the video has played";

    WatchVideo();
    // The price goes up by 100 although nothing was paid, so a video also makes the next cash
    // purchase of this row dearer.
    EXPECT_EQ(View(k), (RowView{before.level + 1, before.price + 100,
                                std::to_string(before.price + 100), 1, false}));
    EXPECT_EQ(SavedLevel(k), before.level + 1);
    EXPECT_EQ(SavedPrice(k), before.price + 100);
    EXPECT_EQ(wallet().collectedMoney, 50);
    EXPECT_EQ(Upgrades(), 1);
}

TEST_P(PlayerUpgradeVideoTest, OfflineTheVideoButtonGrantsNothing) {
    const Kind k = GetParam();
    // Set before the ads are installed, so the manager is offline from its first moment.
    settings.internetReachable = false;
    InstallAds();
    OpenShop();
    OpenWindow();
    const RowView before = View(k);
    // Being offline does not lock the button, only a full row does. The press gets through and
    // brings up the no-internet panel instead of a video.
    ASSERT_TRUE(Press(k, "Video"));
    // Gives a reward the chance to arrive, so the unchanged row shows that none was granted rather
    // than that none had come yet.
    WatchVideo();
    EXPECT_TRUE(Obj("AdMediationManager/NoInternetPanel")->activeSelf());
    EXPECT_EQ(View(k), before);
    EXPECT_EQ(Upgrades(), 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, PlayerUpgradeVideoTest,
                         ::testing::Values(Kind::Capacity, Kind::Speed),
                         [](const auto& info) { return KindName(info.param); });

// ---- missing references ----

TEST_F(PlayerUpgradeTest, MissingReferencesNeverCrashAndCashIsNeverTakenForNothing) {
    Wallet(1000);
    OpenShop();
    // A fresh PlayerPerks clears the row's references, buttons and full marker included. The
    // capacity row then gets two empty bar handles, so that the code lighting the bars meets
    // missing objects and not just an empty list.
    for (Kind k : {Kind::Capacity, Kind::Speed}) Row(k) = PlayerPerks{};
    handler()._playerCapacity.fillBars = {Ref<SceneObject>(), Ref<SceneObject>()};
    player().playerCapaciyText = nullptr;
    player().playerSpeedText = nullptr;
    OpenWindow();
    // Called directly rather than through the buttons, as the rows no longer refer to them.
    player().IncreasePlayerCapacity();
    player().BuySpeed();
    EXPECT_EQ(stack().maxItemPlayerCarry, 4) << "a purchase needs no label";
    EXPECT_FLOAT_EQ(controller().speed, 6);
    // Both purchases went through without their labels: 1000 - 100 - 150 = 750.
    EXPECT_EQ(wallet().collectedMoney, 750);

    player()._PlayerManager = nullptr;
    player()._controller = nullptr;
    // Now there is nothing to raise, so the same calls must leave the money alone and ask for no
    // sound; the count stays at the 2 purchases made above.
    player().IncreasePlayerCapacity();
    player().BuySpeed();
    EXPECT_EQ(wallet().collectedMoney, 750) << "no stack or controller to raise: no charge";
    EXPECT_EQ(Upgrades(), 2);

    handler()._player = nullptr;
    handler()._controller = nullptr;
    handler().CheckCapacity();
    handler().CheckSpeed();
    // Closing and opening runs the handler's disabling and enabling without a player or
    // controller. There is nothing to compare afterwards: getting through these calls is the test.
    window().SetActive(false);
    window().SetActive(true);
}

}  // namespace
}  // namespace sf
