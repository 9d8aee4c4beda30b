// The game manager on a small gameplay screen (tests/fixtures/flow/gm_shop.json:
// every panel, a wallet, a sound player, background music, an on-video buy
// point and a rewarded-video manager on the local ad simulator). Buttons are
// pressed by path, so the operation names the scene binds are exercised too.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "ads/AdMediationManager.h"
#include "flow/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/services/AdsSdk.h"
#include "platform/services/LocalServices.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPress.h"
#include "progression/BuyPointKeys.h"
#include "progression/BuyPointZoneRule.h"
#include "state/AudioManager.h"
#include "state/CoinsManager.h"
#include "tests/game/StateTestSupport.h"

namespace sf {
namespace {

using Raises = std::vector<std::string>;

// Gives the full path of a file in the flow fixtures folder. Tests hand it to LoadNow and
// SetBuildList, so scenes are found by file here and not by scene name.
std::string GmFixture(const std::string& name) { return (FixtureAssets() / "flow" / name).string(); }

// A rewarded ad that reports every earned reward twice, as a faulty SDK might.
class EchoingAd final : public FullScreenAd {
public:
    // Callers see only this wrapper, so the inner ad's closed and failedToOpen events are raised
    // again on the wrapper's own events. Both subscriptions use `this` as their key, which is what
    // the destructor removes them by.
    EchoingAd(std::shared_ptr<FullScreenAd> inner, std::atomic<int>& reports)
        : inner_(std::move(inner)), reports_(reports) {
        inner_->events.closed.Subscribe(this, [this] { events.closed.Raise(); });
        inner_->events.failedToOpen.Subscribe(this, [this](const AdError& e) { events.failedToOpen.Raise(e); });
    }
    // The inner ad is shared and may outlive the wrapper. Without these two calls a late event
    // would run a lambda that holds a dead `this`.
    ~EchoingAd() override {
        inner_->events.closed.Unsubscribe(this);
        inner_->events.failedToOpen.Unsubscribe(this);
    }
    AdFormat format() const override { return inner_->format(); }
    const std::string& adUnitId() const override { return inner_->adUnitId(); }
    bool CanShowAd() const override { return inner_->CanShowAd(); }
    void Show(RewardCallback onReward) override {
        // The lambda captures the counter's address and a copy of the callback, not `this`, so a
        // reward may arrive after the wrapper is gone. The counter itself must still exist then.
        // One earned reward adds 2 to it and calls onReward twice.
        inner_->Show([reports = &reports_, onReward](const Reward& reward) {
            for (int i = 0; i < 2; ++i) {
                ++*reports;
                onReward(reward);
            }
        });
    }
    void Destroy() override { inner_->Destroy(); }
    std::string ResponseInfo() const override { return inner_->ResponseInfo(); }

private:
    std::shared_ptr<FullScreenAd> inner_;
    // Refers to the counter inside the EchoingAdsSdk that made this ad, so that SDK has to live
    // longer than the last reward report.
    std::atomic<int>& reports_;
};

// Passes each call on to the wrapped SDK unchanged, except that loaded rewarded ads come back
// inside an EchoingAd. App-open ads are left as they are. The inner SDK is borrowed, not owned.
class EchoingAdsSdk final : public AdsSdk {
public:
    explicit EchoingAdsSdk(AdsSdk& inner) : inner_(inner) {}
    void Initialize(InitCallback onComplete) override { inner_.Initialize(std::move(onComplete)); }
    void SetPauseAppWhileFullScreen(bool pause) override { inner_.SetPauseAppWhileFullScreen(pause); }
    void LoadRewardedAd(const std::string& unit, const AdRequest& request, LoadCallback onLoaded) override {
        // The answer comes later and uses `this` for the counter, so the wrapper must stay alive
        // until a pending load has answered.
        inner_.LoadRewardedAd(unit, request,
                              [this, onLoaded](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
                                  // A failed load delivers no ad. The null pointer then goes on
                                  // unwrapped together with its error, so the caller sees the same
                                  // failure as it would without the wrapper.
                                  if (ad) ad = std::make_shared<EchoingAd>(std::move(ad), reports);
                                  onLoaded(std::move(ad), std::move(error));
                              });
    }
    void LoadAppOpenAd(const std::string& unit, const AdRequest& request, LoadCallback onLoaded) override {
        inner_.LoadAppOpenAd(unit, request, std::move(onLoaded));
    }
    ServiceSignal<void(AppState)>& appStateChanged() override { return inner_.appStateChanged(); }

    // Shared by all the ads this SDK wraps, so it adds up over a test: two watched videos with one
    // reward each bring it to 4.
    std::atomic<int> reports{0};

private:
    AdsSdk& inner_;
};

// Fixture for the game manager tests. Launch comes first, because the helpers that use local_ or
// look into the scene depend on it. EchoRewards, when wanted, goes between Launch and InitAndLoad,
// since only ads loaded through the wrapper are doubled. A test then opens an offer, presses its
// Watch button and lets WatchVideo run the clock until the reward has been applied.
class GameManagerTest : public GameTest {
public:
    // The waits in the helpers are computed from these latencies, so changing one here keeps them
    // in step. Launch hands the settings to the simulators, so a test that needs other values sets
    // them before calling it.
    GameManagerTest() {
        settings.initLatencySeconds = 0.1;
        settings.loadLatencySeconds = 0.5;
        settings.showDurationSeconds = 2.0;
    }
    ~GameManagerTest() override {
        // The services hold a plain pointer to the wrapper, and echo_ is destroyed before the
        // GameTest base is torn down. Putting the simulator's own SDK back first keeps the base
        // from reaching a dead object.
        if (echo_) world().services().Install(SetWithAds(&local_->ads()));
    }

    // The simulators, the start-up hooks (the main-thread queue), the scene.
    void Launch() {
        local_ = &engine().Install<LocalServices>(settings, std::filesystem::temp_directory_path(),
                                                  std::make_shared<ManualServiceClock>());
        game().RunStartupHooks();
        // The scene is loaded after the services and the start-up hooks, so its objects already
        // find both when they wake. The Tick that follows runs the scene's first frame.
        ASSERT_EQ(engine().Scenes().LoadNow(GmFixture("gm_shop.json")), "");
        engine().Tick();
    }
    // From now on every earned reward is reported twice.
    void EchoRewards() {
        echo_ = std::make_unique<EchoingAdsSdk>(local_->ads());
        // Only the ads entry changes; the other services in the set remain the ones Launch
        // installed.
        world().services().Install(SetWithAds(echo_.get()));
    }
    void InitAndLoad() {
        shared().AdMediationManager.Instance->InitilizedSDKs(true);
        // Initialisation and loading happen one after the other, so their latencies are added: 0.1
        // s and 0.5 s, plus 0.1 s to spare. The assertion below stops the helper if no video
        // became ready.
        RunSeconds(settings.initLatencySeconds + settings.loadLatencySeconds + 0.1);
        ASSERT_TRUE(shared().AdMediationManager.Instance->isRewardedVideoAvailable());
    }
    // Long enough for a video to play, its reward to cross and be applied.
    void WatchVideo() { RunSeconds(settings.showDurationSeconds + 0.5); }
    // Rounds up to whole frames at 60 per second and adds one more, so an answer due exactly at
    // the end is still handled. For WatchVideo's 2.5 s that is 150 + 1 = 151 frames.
    void RunSeconds(double seconds) { engine().Run(static_cast<int>(std::ceil(seconds * 60)) + 1); }

    void Press(const std::string& path) { ASSERT_TRUE(UiPress::ByPath(scene(), path)) << path; }
    // Looks the manager up anew on each call and dereferences the result, so it may be used only
    // while the loaded scene has a GameManager.
    GameManager& gm() { return *scene().FindObjectOfType<GameManager>(); }
    int Wallet() { return scene().FindObjectOfType<CoinsManager>()->collectedMoney; }
    bool Active(const std::string& path) {
        SceneObject* o = UiPress::FindByPath(scene(), path);
        // A path that finds nothing counts as inactive. An expected false therefore does not show
        // that the object exists.
        return o && o->activeSelf();
    }
    std::string Message() { return gm().text_cashReward->text; }
    // Counts rewarded videos from the simulator's own event record, which covers the whole test.
    // Displays of other ad formats are left out.
    int Displayed() const {
        int n = 0;
        for (const AdEventRecord& r : local_->ads().events().Records())
            if (r.kind == AdEventKind::Displayed && r.format == AdFormat::Rewarded) ++n;
        return n;
    }

    // Records the raises of the slots the manager's rewards raise elsewhere.
    void WatchRewardSlots() {
        // Each raise is appended as text in the order it happens. Tests compare the whole list, so
        // a missing, repeated or reordered raise fails them.
        SharedState& s = shared();
        s.PickupSpawner.a_ToggleCashBagObject.Subscribe(
            this, [this](bool show) { raises.push_back(std::string("ToggleCashBag ") + (show ? "on" : "off")); });
        s.PickupSpawner.a_ToggleSkateboardObject.Subscribe(
            this, [this](bool show) { raises.push_back(std::string("ToggleSkateboard ") + (show ? "on" : "off")); });
        s.PickupSpawner.a_OnPickup.Subscribe(this, [this] { raises.push_back("OnPickup"); });
        s.PlayerController.a_EnableSkateboard.Subscribe(this, [this] { raises.push_back("EnableSkateboard"); });
        s.TrashCleaner.a_EnableCleaner.Subscribe(this, [this] { raises.push_back("EnableCleaner"); });
    }

    ServiceSettings settings;
    Raises raises;

private:
    // Copies the current services and swaps in the given ads SDK. The values are matched by
    // position, so their order here must follow the fields of ServiceSet.
    ServiceSet SetWithAds(AdsSdk* ads) {
        Services& s = world().services();
        return ServiceSet{ads,          s.Consent(),      s.Publisher(), s.Online(), s.Analytics(),
                          s.Reachability(), s.Settings(), s.Clock()};
    }

    // Set by Launch and not owned by the fixture; null until then.
    LocalServices* local_ = nullptr;
    // Stays empty unless EchoRewards is called, and the destructor uses that to tell whether the
    // services need to be restored.
    std::unique_ptr<EchoingAdsSdk> echo_;
};

// ---- menu ----

TEST_F(GameManagerTest, TheStartScreenIsLeftOnceAndASecondStartDoesNothing) {
    Launch();
    EXPECT_EQ(world().time.targetFrameRate, 60);
    Press("Canvas/StartPanel/Play");
    EXPECT_FALSE(Active("Canvas/StartPanel"));
    EXPECT_TRUE(Active("Canvas/GamePanel"));
    EXPECT_EQ(Requests("Click"), 1);

    // The panel is shown again by hand so that a second StartGame that did any work would be
    // noticed by hiding it.
    gm().startPanel->SetActive(true);
    gm().StartGame();
    EXPECT_TRUE(Active("Canvas/StartPanel")) << "the second start touches no panel";
    EXPECT_EQ(Requests("Click"), 1) << "not even the click sound";
}

TEST_F(GameManagerTest, SettingsSoundAndSceneButtonsClickThenAct) {
    Launch();
    Press("Canvas/StartPanel/Play");
    Press("Canvas/GamePanel/Settings");
    EXPECT_TRUE(Active("Canvas/SettingsPanel"));

    AudioManager& sound = *shared().AudioManager.Instance;
    Press("Canvas/SettingsPanel/Sound");
    EXPECT_FALSE(sound.soundToggle);
    EXPECT_TRUE(sound.audioSource->mute);
    EXPECT_TRUE(store().HasKey("Sound"));
    // The same toggle reached through the slot instead of the button. The "Sound" key exists only
    // while sound is off, so switching it back on removes the key.
    shared().GameManager.a_OnToggleSound.Raise();  // the settings panel's switch
    EXPECT_TRUE(sound.soundToggle);
    EXPECT_FALSE(store().HasKey("Sound"));

    // The scene button opens by build index, so the list needs the current scene at 0 and the next
    // one at 1.
    engine().Scenes().SetBuildList({GmFixture("gm_shop.json"), GmFixture("gm_next.json")});
    Press("Canvas/SettingsPanel/Next");
    // Checked before the Tick, because the scene is replaced during the next frame. After that
    // there is no GameManager left, so gm() can no longer be used.
    EXPECT_EQ(Requests("Click"), 5) << "start, settings, sound twice, scene";
    engine().Tick();
    EXPECT_NE(scene().FindObject("NextShopMarker"), nullptr) << "build index 1 replaced the scene";
    EXPECT_EQ(scene().FindObjectOfType<GameManager>(), nullptr);
}

// ---- background music ----

struct MusicCase {
    std::string name;
    int saved;  // -1: never saved
    bool muted;
};

class GameManagerMusicTest : public GameManagerTest, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(GameManagerMusicTest, FollowsTheSavedSettingFromTheMomentItIsEnabled) {
    const MusicCase& c = GetParam();
    // The -1 case writes nothing, which tests the default for a missing setting: the music plays.
    if (c.saved >= 0) prefs().SetMusicStatus(c.saved);
    ASSERT_EQ(engine().Scenes().LoadNow(GmFixture("gm_shop.json")), "");  // enabled, no frame yet
    EXPECT_EQ(gm().as_bg->mute, c.muted);

    // Saves the opposite of the case's setting, then switches the object off and on. In the "Off"
    // case this writes 1, so the music must end up unmuted.
    prefs().SetMusicStatus(c.muted ? 1 : 0);
    SceneObject* manager = gm().gameObject();
    manager->SetActive(false);
    manager->SetActive(true);
    EXPECT_EQ(gm().as_bg->mute, !c.muted) << "read again at every enable";
}

INSTANTIATE_TEST_SUITE_P(Settings, GameManagerMusicTest,
                         ::testing::Values(MusicCase{"Off", 0, true}, MusicCase{"On", 1, false},
                                           MusicCase{"NeverSaved", -1, false}),
                         [](const auto& info) { return info.param.name; });

// ---- offers and their video rewards ----

struct OfferCase {
    std::string name;
    // Opens the offer the way the game does in that case: by buttons, by the pickup slot or by a
    // direct call on the manager.
    std::function<void(GameManagerTest&, GameManager&)> open;
    std::string panel;  // the offer, under Canvas
    int cash;            // added to the wallet
    std::string message; // shown on the success panel; empty: the panel stays shut
    Raises raises;
    int skateRides;
};

// The list is built on first use, so both parameterised suites can read it while the program is
// still setting up its static objects.
const std::vector<OfferCase>& Offers() {
    static const std::vector<OfferCase> offers = {
        {"FreeCash",
         [](GameManagerTest& t, GameManager&) {
             t.Press("Canvas/StartPanel/Play");
             t.Press("Canvas/GamePanel/FreeCash");
         },
         "Coins150Panel", 100, "CONGRATULATIONS!\r\nYOU GOT 100 CASH.", {}, 0},
        {"CashBag",
         [](GameManagerTest&, GameManager& m) { Shared(m).GameManager.a_PickupTrigger.Raise(PickupType::CashBag); },
         "CashPickupPanel", 200, "CONGRATULATIONS!\r\nYOU GOT 200 CASH.", {"ToggleCashBag off", "OnPickup"}, 0},
        {"Skateboard",
         [](GameManagerTest&, GameManager& m) {
             Shared(m).GameManager.a_PickupTrigger.Raise(PickupType::Skateboard);
         },
         "SkatePickupPanel", 0, "", {"EnableSkateboard", "ToggleSkateboard off", "OnPickup"}, 1},
        {"Cleaner", [](GameManagerTest&, GameManager& m) { m.ToggleCleanerPanel(true); }, "CleanerPanel", 0, "",
         {"EnableCleaner"}, 0},
    };
    return offers;
}

class GameManagerOfferTest : public GameManagerTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(GameManagerOfferTest, AWatchedVideoGrantsTheRewardAndClosesTheOffer) {
    const OfferCase& c = GetParam();
    Launch();
    // A video has to be ready before Watch is pressed; otherwise the no-video panel would open and
    // nothing would be granted.
    InitAndLoad();
    WatchRewardSlots();
    const int before = Wallet();
    c.open(*this, gm());
    ASSERT_TRUE(Active("Canvas/" + c.panel));
    Press("Canvas/" + c.panel + "/Watch");
    EXPECT_EQ(Wallet(), before) << "nothing is granted before the video has played";
    WatchVideo();

    EXPECT_EQ(Displayed(), 1);
    EXPECT_FALSE(Active("Canvas/" + c.panel));
    EXPECT_EQ(Wallet(), before + c.cash);
    // The wallet's saved amount must match the one in memory, so the reward is stored as well as
    // shown.
    EXPECT_EQ(store().GetInt("MoneyAmount", 0), before + c.cash);
    EXPECT_EQ(Active("Canvas/RewardSuccessPanel"), !c.message.empty());
    // Offers without a message expect an empty text, which shows that the success panel was not
    // filled in either.
    EXPECT_EQ(Message(), c.message);
    EXPECT_EQ(raises, c.raises);
    EXPECT_EQ(prefs().GetSkateboardUseLifetime(), c.skateRides);
}

INSTANTIATE_TEST_SUITE_P(Offers, GameManagerOfferTest, ::testing::ValuesIn(Offers()),
                         [](const auto& info) { return info.param.name; });

// Offline, or online without a ready video: a generic panel, no video, no
// reward, and the offer stays open for a later try.
enum class NoVideo { Offline, NotReady };

class GameManagerNoVideoTest : public GameManagerTest,
                               public ::testing::WithParamInterface<std::tuple<OfferCase, NoVideo>> {};

// Offline is set before Launch, because the simulators take the settings there. NotReady needs no
// setting: InitAndLoad is left out, so no video has been loaded.
TEST_P(GameManagerNoVideoTest, OpensTheGenericPanelGrantsNothingAndKeepsTheOffer) {
    const auto& [c, why] = GetParam();
    if (why == NoVideo::Offline) settings.internetReachable = false;
    Launch();
    WatchRewardSlots();
    const int before = Wallet();
    c.open(*this, gm());
    Press("Canvas/" + c.panel + "/Watch");
    // Runs for as long as a video would take, so a reward granted late by mistake would still be
    // caught.
    WatchVideo();

    EXPECT_EQ(Active("AdMediationManager/NoInternetPanel"), why == NoVideo::Offline);
    EXPECT_EQ(Active("AdMediationManager/NoVideoPanel"), why == NoVideo::NotReady);
    EXPECT_EQ(Displayed(), 0);
    EXPECT_TRUE(Active("Canvas/" + c.panel));
    EXPECT_EQ(Wallet(), before);
    EXPECT_FALSE(Active("Canvas/RewardSuccessPanel"));
    EXPECT_EQ(raises, Raises{});
    EXPECT_EQ(prefs().GetSkateboardUseLifetime(), 0);
}

INSTANTIATE_TEST_SUITE_P(Offers, GameManagerNoVideoTest,
                         ::testing::Combine(::testing::ValuesIn(Offers()),
                                            ::testing::Values(NoVideo::Offline, NoVideo::NotReady)),
                         [](const auto& info) {
                             // Joins offer and reason, as in "FreeCashOffline", which keeps the
                             // names of the four offers times two reasons distinct.
                             return std::get<0>(info.param).name +
                                    (std::get<1>(info.param) == NoVideo::Offline ? "Offline" : "NotReady");
                         });

TEST_F(GameManagerTest, AVideoReportedTwiceGrantsItsRewardOnce) {
    Launch();
    EchoRewards();
    InitAndLoad();
    WatchRewardSlots();
    gm().Show150CoinsPanel();
    Press("Canvas/Coins150Panel/Watch");
    WatchVideo();
    // A shown ad is used up, so the second offer has to wait for the next load: 0.5 s plus 0.1 s
    // to spare.
    RunSeconds(settings.loadLatencySeconds + 0.1);  // the next ad
    shared().GameManager.a_PickupTrigger.Raise(PickupType::Skateboard);
    Press("Canvas/SkatePickupPanel/Watch");
    WatchVideo();

    EXPECT_EQ(Displayed(), 2);
    // An empty queue shows that no duplicate is still waiting to be applied after the checks
    // below.
    ASSERT_EQ(shared().Dispatcher.PendingCount(), 0u);
    // Proves that the duplicates really were sent: two videos with two reports each make 4.
    // Without this the single grants below would say nothing.
    EXPECT_GE(dynamic_cast<EchoingAdsSdk*>(world().services().Ads())->reports.load(), 4) << "two per video";
    EXPECT_EQ(Wallet(), 100);
    EXPECT_EQ(raises, (Raises{"EnableSkateboard", "ToggleSkateboard off", "OnPickup"}));
    EXPECT_EQ(prefs().GetSkateboardUseLifetime(), 1);
}

TEST_F(GameManagerTest, RewardActionsApplyTheirWorkInALaterFrame) {
    Launch();
    gm().GiveCoinsReward(100);
    // Both rewards wait for the next frame and are applied in call order. The wallet gets 100 +
    // 200 = 300, while the message keeps only the later text.
    gm().GivePickupCoinsReward(200);
    EXPECT_EQ(Wallet(), 0);
    EXPECT_FALSE(Active("Canvas/RewardSuccessPanel"));
    engine().Tick();
    EXPECT_EQ(Wallet(), 300);
    EXPECT_EQ(Message(), "CONGRATULATIONS!\r\nYOU GOT 200 CASH.");
}

TEST_F(GameManagerTest, SkateboardRidesAreCountedPerShopUnderTheCurrentSceneAndForLife) {
    Launch();
    prefs().SetSkateboardUseLifetime(5);
    prefs().SetSkateboardUsedPerShop("ChocoShop", 2);
    prefs().SetCurrentScene("ChocoShop");
    // The ride is counted under the current scene's name and in the lifetime total: 2 becomes 3
    // for ChocoShop and 5 becomes 6 overall. DonutShop below has no saved count and so starts at
    // 1.
    gm().GiveSkateReward();
    engine().Tick();
    EXPECT_EQ(prefs().GetSkateboardUsedPerShop("ChocoShop"), 3);
    EXPECT_EQ(prefs().GetSkateboardUseLifetime(), 6);

    prefs().SetCurrentScene("DonutShop");
    gm().GiveSkateReward();
    engine().Tick();
    EXPECT_EQ(prefs().GetSkateboardUsedPerShop("DonutShop"), 1);
    EXPECT_EQ(prefs().GetSkateboardUsedPerShop("ChocoShop"), 3);
    EXPECT_EQ(prefs().GetSkateboardUseLifetime(), 7);
    EXPECT_TRUE(store().HasKey("SkateboardUsedPerShopDonutShop"));
}

// ---- the pickup event ----

struct PickupCase {
    std::string name;
    PickupType type;
    bool cashOffer;
    bool skateOffer;
};

class GameManagerPickupTest : public GameManagerTest, public ::testing::WithParamInterface<PickupCase> {};

// Covers both known pickups and the value 7, which matches neither offer and must open no panel.
TEST_P(GameManagerPickupTest, OpensOnlyTheMatchingOffer) {
    const PickupCase& c = GetParam();
    Launch();
    shared().GameManager.a_PickupTrigger.Raise(c.type);
    EXPECT_EQ(Active("Canvas/CashPickupPanel"), c.cashOffer);
    EXPECT_EQ(Active("Canvas/SkatePickupPanel"), c.skateOffer);
    EXPECT_FALSE(Active("Canvas/Coins150Panel"));
    EXPECT_FALSE(Active("Canvas/CleanerPanel"));
}

INSTANTIATE_TEST_SUITE_P(Pickups, GameManagerPickupTest,
                         ::testing::Values(PickupCase{"CashBag", PickupType::CashBag, true, false},
                                           PickupCase{"Skateboard", PickupType::Skateboard, false, true},
                                           PickupCase{"NoSuchPickup", static_cast<PickupType>(7), false, false}),
                         [](const auto& info) { return info.param.name; });

// ---- the slots it listens to ----

TEST_F(GameManagerTest, ListensToItsFourSlotsOnlyWhileEnabled) {
    Launch();
    GameManagerSlots& slots = shared().GameManager;
    // Leaves out the parking slot, because its video request opens the same NoVideoPanel as the
    // buy point's. Raised together, they could not be told apart.
    auto raiseAll = [&] {
        slots.a_PickupTrigger.Raise(PickupType::CashBag);
        slots.a_OnToggleSound.Raise();
        slots.a_OnShowVideoForBuyPoint.Raise();
    };
    SceneObject* manager = gm().gameObject();
    manager->SetActive(false);
    raiseAll();
    slots.a_OnShowVideoForParkingSlot.Raise();
    EXPECT_FALSE(Active("Canvas/CashPickupPanel"));
    EXPECT_EQ(Requests("Click"), 0);
    EXPECT_FALSE(Active("AdMediationManager/NoVideoPanel"));

    manager->SetActive(true);
    raiseAll();
    EXPECT_TRUE(Active("Canvas/CashPickupPanel"));
    EXPECT_EQ(Requests("Click"), 1);
    EXPECT_FALSE(shared().AudioManager.Instance->soundToggle);
    EXPECT_TRUE(Active("AdMediationManager/NoVideoPanel")) << "the buy point's video went to the gate";
    // Closed by hand so that only the parking slot's own raise can open it again.
    UiPress::FindByPath(scene(), "AdMediationManager/NoVideoPanel")->SetActive(false);
    slots.a_OnShowVideoForParkingSlot.Raise();
    EXPECT_TRUE(Active("AdMediationManager/NoVideoPanel")) << "so did the parking slot's";
}

// ---- on-video buy points ----

TEST_F(GameManagerTest, AnOnVideoBuyPointIsUnlockedByTheVideoItOffers) {
    Launch();
    InitAndLoad();
    // Without a held buy point the queued reward must change nothing, not even a frame later.
    gm().GiveBuyPointReward();  // no buy point is held: nothing to complete
    engine().Tick();
    EXPECT_FALSE(Active("VideoThing"));

    // Entering the zone is enough to start the video, with no button press. Once it has been
    // watched, the thing appears, the unlock is saved and the buy point leaves the scene.
    BuyPointZoneRule::Enter(*scene().FindObject("VideoPoint"));  // the player steps on it
    EXPECT_EQ(Wallet(), 0);
    WatchVideo();
    EXPECT_EQ(Displayed(), 1);
    EXPECT_TRUE(Active("VideoThing"));
    EXPECT_TRUE(BuyPointKeys::IsUnlocked(store(), "GmVideo", 1));
    EXPECT_EQ(scene().FindObject("VideoPoint"), nullptr) << "the buy point is removed";
}

// ---- the names scene buttons call ----

TEST(GameManagerOps, EveryButtonOperationIsRegisteredWithItsArgument) {
    const TypeInfo& type = TypeRegistry::Of<GameManager>();
    // Scenes bind buttons by these exact strings, so a renamed operation would leave its button
    // without a target. Spellings such as "ToggeSettingsPanel" have to match as they stand. The
    // loop checks the listed names only; further registered operations do not fail it.
    const std::vector<std::pair<std::string, ArgKind>> ops = {
        {"StartGame", ArgKind::None},
        {"SoundToggle", ArgKind::None},
        {"CheckBgMusic", ArgKind::None},
        {"ToggeSettingsPanel", ArgKind::Bool},
        {"OpenScene", ArgKind::Int},
        {"Show150CoinsPanel", ArgKind::None},
        {"Hide150CoinsPanel", ArgKind::None},
        {"ToggleCashPickup", ArgKind::Bool},
        {"ToggleSkatePickup", ArgKind::Bool},
        {"ToggleCleanerPanel", ArgKind::Bool},
        {"ShowRewardVideoFor150Coins", ArgKind::None},
        {"ShowVideoForCashPickup", ArgKind::None},
        {"ShowVideoForSkatePickup", ArgKind::None},
        {"ShowVideoForCleaner", ArgKind::None},
        {"ShowRewardedVideoForBuyPoint", ArgKind::None},
        {"ShowRewardedVideoForParkingSlot", ArgKind::None},
        {"GiveCoinsReward", ArgKind::Int},
        {"GivePickupCoinsReward", ArgKind::Int},
        {"GiveSkateReward", ArgKind::None},
        {"GiveCleanerReward", ArgKind::None},
        {"GiveBuyPointReward", ArgKind::None},
        {"GiveParkingSlotReward", ArgKind::None},
    };
    for (const auto& [name, arg] : ops) {
        const OpInfo* op = type.FindOp(name);
        // Stops the test at a missing name, since the next line reads through the pointer.
        ASSERT_NE(op, nullptr) << name;
        EXPECT_EQ(op->arg, arg) << name;
    }
}

}  // namespace
}  // namespace sf
