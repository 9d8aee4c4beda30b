/*
 * Turns button presses and raised slots into panel switches, scene loads and rewards. The slots
 * reach the manager from OnEnable until OnDisable. A reward takes two hops: a Show method hands
 * the gate a callback, and that callback calls a Give method, which wraps its work in Post to run
 * later from the main-thread queue. Awake has to run before a reward is posted, since Post drops
 * work while queue_ is null. Scene references are tested before use, so an unset panel, text or
 * wallet skips just its own step.
 */
#include "flow/GameManager.h"

#include <utility>

#include "ads/RewardedVideoGate.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Text.h"
#include "progression/BuyParkingSlot.h"
#include "progression/BuyPoint.h"
#include "state/AudioManager.h"
#include "state/CoinsManager.h"
#include "state/MainThreadQueue.h"
#include "state/PrefKeys.h"
#include "state/SharedState.h"

namespace sf {
namespace {

// A reference that yields null makes this a no-op, so callers can switch panels without checking
// them first.
void SetActiveIfSet(const Ref<SceneObject>& object, bool active) {
    if (SceneObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

// For 200 the second line reads YOU GOT 200 CASH. The number is printed as given, without grouping
// or a range check.
std::string GameManager::RewardMessage(int coins) {
    return "CONGRATULATIONS!\r\nYOU GOT " + std::to_string(coins) + " CASH.";
}

// ---- lifecycle ----

void GameManager::Awake() {
    world().time.targetFrameRate = kFrameRate;
    // Both members must be set before a reward is posted: with queue_ null the work is dropped,
    // and with self_ empty it would be queued but find no manager to act on.
    queue_ = &Shared(*this).Dispatcher;
    self_ = this;
}

void GameManager::OnEnable() {
    // The manager passes itself as the key of its subscriptions, and OnDisable hands the same key
    // back to drop them. The lambdas hold a bare this, so they must not stay subscribed once the
    // manager is gone.
    GameManagerSlots& slots = Shared(*this).GameManager;
    slots.a_PickupTrigger.Subscribe(this, [this](PickupType type) { PickupTrigger(type); });
    slots.a_OnShowVideoForBuyPoint.Subscribe(this, [this] { ShowRewardedVideoForBuyPoint(); });
    slots.a_OnShowVideoForParkingSlot.Subscribe(this, [this] { ShowRewardedVideoForParkingSlot(); });
    slots.a_OnToggleSound.Subscribe(this, [this] { SoundToggle(); });
    CheckBgMusic();
}

void GameManager::OnDisable() {
    // Has to mirror OnEnable: a slot added there but not here would still hold a callback into
    // this manager after it is disabled.
    GameManagerSlots& slots = Shared(*this).GameManager;
    slots.a_PickupTrigger.Unsubscribe(this);
    slots.a_OnShowVideoForBuyPoint.Unsubscribe(this);
    slots.a_OnShowVideoForParkingSlot.Unsubscribe(this);
    slots.a_OnToggleSound.Unsubscribe(this);
}

template <class Work>
void GameManager::Post(Work work) {
    if (!queue_) return;  // not woken yet: there is no game to post to
    // The queue gets a handle and the work itself, not this, so the manager may be destroyed while
    // the work waits.
    queue_->RunOnMainThread([self = self_, work = std::move(work)] {
        // The handle is resolved when the work runs, and the work receives that live manager as
        // its argument. This is why the lambdas in the Give methods use m and capture no this.
        if (GameManager* live = self.Get()) work(*live);
    });
}

// ---- menu ----

void GameManager::PlayClick() { AudioManager::PlaySound(*this, "Click"); }

void GameManager::StartGame() {
    // A second tap returns here, before the click and the panel switches. Nothing in this class
    // sets the flag back to false.
    if (isgameStarted) return;
    isgameStarted = true;
    PlayClick();
    SetActiveIfSet(startPanel, false);
    SetActiveIfSet(gamePanel, true);
}

void GameManager::SoundToggle() {
    // The click is requested before the player is flipped; swapping the two steps would request it
    // under the new state.
    PlayClick();
    if (AudioManager* player = Shared(*this).AudioManager.Instance.Get()) player->SoundToggle();
}

void GameManager::CheckBgMusic() {
    // Only a saved 0 mutes. A saved 1, or another number, clears the mute.
    if (AudioSource* music = as_bg.Get()) music->mute = Prefs(*this).MusicStatus() == 0;
}

// Clicks on closing as well as on opening. SettingsKey calls this with the opposite of the panel's
// current state.
void GameManager::ToggeSettingsPanel(bool _toggle) {
    PlayClick();
    SetActiveIfSet(panel_settings, _toggle);
}

void GameManager::OpenScene(int index) {
    PlayClick();
    world().scenes().LoadScene(index);
}

// ---- offers ----

void GameManager::Show150CoinsPanel() { SetActiveIfSet(panel_coins150, true); }
void GameManager::Hide150CoinsPanel() { SetActiveIfSet(panel_coins150, false); }

// PickupDetector gets here through a_PickupTrigger with the type of the object touched. This only
// opens the offer; the reward waits for the panel's video button.
void GameManager::PickupTrigger(PickupType type) {
    switch (type) {
        case PickupType::Skateboard: SetActiveIfSet(panel_skatePickup, true); break;
        case PickupType::CashBag: SetActiveIfSet(panel_cashPickup, true); break;
        default: break;  // a value of no pickup opens nothing
    }
}

// A plain switch with no click and no grant. Closing the offer this way raises none of the pickup
// slots, unlike GivePickupCoinsReward.
void GameManager::ToggleCashPickup(bool _toggle) { SetActiveIfSet(panel_cashPickup, _toggle); }
void GameManager::ToggleSkatePickup(bool _toggle) { SetActiveIfSet(panel_skatePickup, _toggle); }
void GameManager::ToggleCleanerPanel(bool _toggle) { SetActiveIfSet(panel_cleanerVideo, _toggle); }

// ---- watch-a-video buttons ----

void GameManager::ShowRewardVideoFor150Coins() {
    // An earned video adds 100 to the wallet; the amount is fixed here, not read from the panel.
    RewardedVideoGate(*this, [this] { GiveCoinsReward(kFreeCashReward); });
}

void GameManager::ShowVideoForCashPickup() {
    RewardedVideoGate(*this, [this] { GivePickupCoinsReward(kCashBagReward); });
}

void GameManager::ShowVideoForSkatePickup() {
    RewardedVideoGate(*this, [this] { GiveSkateReward(); });
}

void GameManager::ShowVideoForCleaner() {
    RewardedVideoGate(*this, [this] { GiveCleanerReward(); });
}

// Without a video an on-video buy point could never be unlocked.
void GameManager::ShowRewardedVideoForBuyPoint() {
    // Reached both through its slot and as a registered operation, so both routes pass the same
    // gate. The buy point is not captured here; GiveBuyPointReward looks it up later.
    RewardedVideoGate(*this, [this] { GiveBuyPointReward(); });
}

void GameManager::ShowRewardedVideoForParkingSlot() {
    RewardedVideoGate(*this, [this] { GiveParkingSlotReward(); });
}

// ---- reward actions ----

void GameManager::ShowCashReward(int coins) {
    // The text is written before the panel opens, so the panel does not appear with the previous
    // amount. Call this from posted work only, as it touches the interface and the wallet.
    if (Text* message = text_cashReward.Get()) message->text = RewardMessage(coins);
    SetActiveIfSet(panel_rewardSuccess, true);
    if (CoinsManager* wallet = _coinsManager.Get()) wallet->AddMoney(coins);
}

void GameManager::GiveCoinsReward(int _coins) {
    // The amount is captured by value because the work runs after this call has returned.
    Post([_coins](GameManager& m) {
        m.ShowCashReward(_coins);
        SetActiveIfSet(m.panel_coins150, false);
    });
}

void GameManager::GivePickupCoinsReward(int _coins) {
    Post([_coins](GameManager& m) {
        m.ShowCashReward(_coins);
        SetActiveIfSet(m.panel_cashPickup, false);
        PickupSpawnerSlots& pickups = Shared(m).PickupSpawner;
        // The bag is hidden first, then the pickup is reported as taken. Both happen after the
        // cash has been handed over, in the same piece of queued work.
        pickups.a_ToggleCashBagObject.Raise(false);
        pickups.a_OnPickup.Raise();
    });
}

void GameManager::GiveSkateReward() {
    Post([](GameManager& m) {
        SetActiveIfSet(m.panel_skatePickup, false);
        SharedState& shared = Shared(m);
        shared.PlayerController.a_EnableSkateboard.Raise();
        shared.PickupSpawner.a_ToggleSkateboardObject.Raise(false);
        shared.PickupSpawner.a_OnPickup.Raise();
        PrefKeys prefs = Prefs(m);
        // The shop name is read once, so the count is read and written under the same key. With 2
        // uses in this shop and 7 in total, the saved counts become 3 and 8.
        const std::string shop = prefs.CurrentScene();
        prefs.SetSkateboardUsedPerShop(shop, prefs.GetSkateboardUsedPerShop(shop) + 1);
        prefs.SetSkateboardUseLifetime(prefs.GetSkateboardUseLifetime() + 1);
    });
}

void GameManager::GiveCleanerReward() {
    Post([](GameManager& m) {
        SetActiveIfSet(m.panel_cleanerVideo, false);
        Shared(m).TrashCleaner.a_EnableCleaner.Raise();
    });
}

// Read when the work runs: a player who has left the buy point gets nothing.
void GameManager::GiveBuyPointReward() {
    Post([](GameManager& m) {
        if (BuyPoint* buyPoint = Shared(m).CustomHelper._buyPoint.Get()) buyPoint->BuyPointVideoComplete();
    });
}

// Read when the work runs: a player who has left the parking-slot buy point
// gets nothing.
void GameManager::GiveParkingSlotReward() {
    Post([](GameManager& m) {
        if (BuyParkingSlot* point = Shared(m).CustomHelper._buyParkingSlot.Get()) point->BuyParkingSlotVideoComplete();
    });
}

// These strings are what scene data and buttons refer to, so they must keep their spelling,
// ToggeSettingsPanel included, even if a C++ member is renamed.
void GameManager::Describe(TypeBuilder<GameManager>& t) {
    t.Name("GameManager")
        .Field("_coinsManager", &GameManager::_coinsManager)
        .Field("startPanel", &GameManager::startPanel)
        .Field("gamePanel", &GameManager::gamePanel)
        .Field("panel_coins150", &GameManager::panel_coins150)
        .Field("panel_rewardSuccess", &GameManager::panel_rewardSuccess)
        .Field("text_cashReward", &GameManager::text_cashReward)
        .Field("panel_cashPickup", &GameManager::panel_cashPickup)
        .Field("panel_skatePickup", &GameManager::panel_skatePickup)
        .Field("panel_cleanerVideo", &GameManager::panel_cleanerVideo)
        .Field("panel_settings", &GameManager::panel_settings)
        .Field("as_bg", &GameManager::as_bg)
        .Field("isgameStarted", &GameManager::isgameStarted)
        .Op("StartGame", &GameManager::StartGame)
        .Op("SoundToggle", &GameManager::SoundToggle)
        .Op("CheckBgMusic", &GameManager::CheckBgMusic)
        .Op("ToggeSettingsPanel", &GameManager::ToggeSettingsPanel)
        .Op("OpenScene", &GameManager::OpenScene)
        .Op("Show150CoinsPanel", &GameManager::Show150CoinsPanel)
        .Op("Hide150CoinsPanel", &GameManager::Hide150CoinsPanel)
        .Op("ToggleCashPickup", &GameManager::ToggleCashPickup)
        .Op("ToggleSkatePickup", &GameManager::ToggleSkatePickup)
        .Op("ToggleCleanerPanel", &GameManager::ToggleCleanerPanel)
        .Op("ShowRewardVideoFor150Coins", &GameManager::ShowRewardVideoFor150Coins)
        .Op("ShowVideoForCashPickup", &GameManager::ShowVideoForCashPickup)
        .Op("ShowVideoForSkatePickup", &GameManager::ShowVideoForSkatePickup)
        .Op("ShowVideoForCleaner", &GameManager::ShowVideoForCleaner)
        .Op("ShowRewardedVideoForBuyPoint", &GameManager::ShowRewardedVideoForBuyPoint)
        .Op("ShowRewardedVideoForParkingSlot", &GameManager::ShowRewardedVideoForParkingSlot)
        .Op("GiveCoinsReward", &GameManager::GiveCoinsReward)
        .Op("GivePickupCoinsReward", &GameManager::GivePickupCoinsReward)
        .Op("GiveSkateReward", &GameManager::GiveSkateReward)
        .Op("GiveCleanerReward", &GameManager::GiveCleanerReward)
        .Op("GiveBuyPointReward", &GameManager::GiveBuyPointReward)
        .Op("GiveParkingSlotReward", &GameManager::GiveParkingSlotReward);
    // PickupTrigger is reached through its slot only.
}

}  // namespace sf
