// The player's upgrade purchases: carrying places and walking speed, for
// cash or for a rewarded video, saved per shop.
#include <climits>
#include <string>

#include "ads/RewardedVideoGate.h"
#include "platform/store/PrefStore.h"
#include "player/Player.h"
#include "player/PlayerUpgradeKeys.h"
#include "state/AudioManager.h"
#include "state/PrefKeys.h"
#include "state/SharedState.h"

namespace sf {
namespace {
constexpr int kPriceStep = 100;

// A saved price near the int limit must not wrap into a negative one
// (which every wallet could pay, and which would then pay the player).
int NextPrice(int price) {
    // Comparing against INT_MAX - kPriceStep tests for overflow without doing the overflowing
    // addition. A price of 250 becomes 350; one within 100 of INT_MAX becomes INT_MAX and stays
    // there.
    return price > INT_MAX - kPriceStep ? INT_MAX : price + kPriceStep;
}

void ShowPrice(const Ref<Text>& label, int price) {
    if (Text* text = label.Get()) text->text = std::to_string(price);
}
}  // namespace

// The values the components already hold are passed as defaults, so a shop with nothing saved
// keeps them. For speed only the price is read here; the speed itself is saved through PrefKeys in
// RaiseSpeed.
void Player::LoadUpgrades() {
    PrefStore& store = world().store();
    const std::string scene = Prefs(*this).ActiveSceneName();
    if (PlayerManager* stack = _PlayerManager.Get())
        stack->maxItemPlayerCarry =
            store.GetInt(PlayerUpgradeKeys::Capacity(scene), stack->maxItemPlayerCarry);
    playerCapacityBuyAmount =
        store.GetInt(PlayerUpgradeKeys::CapacityBuyAmount(scene), playerCapacityBuyAmount);
    ShowPrice(playerCapaciyText, playerCapacityBuyAmount);
    playerSpeedBuyAmount =
        store.GetInt(PlayerUpgradeKeys::SpeedBuyAmount(scene), playerSpeedBuyAmount);
    ShowPrice(playerSpeedText, playerSpeedBuyAmount);
}

// ---- cash ----

// Checked before paying: cash taken for an upgrade nothing can receive
// would simply be lost.
void Player::IncreasePlayerCapacity() {
    if (_PlayerManager && PayForUpgrade(playerCapacityBuyAmount)) RaiseCapacity();
}

void Player::BuySpeed() {
    if (_controller && PayForUpgrade(playerSpeedBuyAmount)) RaiseSpeed();
}

// A wallet holding exactly the price can pay: 300 against 300 passes, 299 does not. On false
// nothing was charged or played, and the && in the callers then skips the raise.
bool Player::PayForUpgrade(int price) {
    CoinsManager* wallet = coinsManager.Get();
    if (!wallet || wallet->collectedMoney < price) return false;
    AudioManager::PlaySound(*this, "Upgrade");
    wallet->LessMoney(price);
    return true;
}

// ---- rewarded videos ----

void Player::BuyCapacityOnVideo() {
    RewardedVideoGate(*this, [this] { BuyPlayerCapacityReward(); });
}

void Player::BuySpeedOnVideo() {
    RewardedVideoGate(*this, [this] { BuyPlayerSpeedReward(); });
}

// No cash is taken on this path, but it ends in the same RaiseCapacity, so a video also raises the
// next cash price.
void Player::BuyPlayerCapacityReward() {
    // The queued step may run after this player is gone, so it carries a Ref and looks the player
    // up again instead of capturing this.
    Shared(*this).Dispatcher.RunOnMainThread([self = Ref<Player>(this)] {
        Player* player = self.Get();
        if (!player || !player->_PlayerManager) return;
        AudioManager::PlaySound(*player, "Upgrade");
        player->RaiseCapacity();
    });
}

void Player::BuyPlayerSpeedReward() {
    Shared(*this).Dispatcher.RunOnMainThread([self = Ref<Player>(this)] {
        Player* player = self.Get();
        // RaiseSpeed makes the same controller test; making it here first keeps the sound from
        // playing for an upgrade that will not happen.
        if (!player || !player->_controller) return;
        AudioManager::PlaySound(*player, "Upgrade");
        player->RaiseSpeed();
    });
}

// ---- the steps ----

void Player::RaiseCapacity() {
    PlayerManager* stack = _PlayerManager.Get();
    if (!stack) return;
    PrefStore& store = world().store();
    const std::string scene = Prefs(*this).ActiveSceneName();
    stack->maxItemPlayerCarry += 1;
    // From capacity 4 at price 200, one call stores 5 and 300 under the active scene's keys, the
    // ones LoadUpgrades reads back.
    store.SetInt(PlayerUpgradeKeys::Capacity(scene), stack->maxItemPlayerCarry);
    playerCapacityBuyAmount = NextPrice(playerCapacityBuyAmount);
    store.SetInt(PlayerUpgradeKeys::CapacityBuyAmount(scene), playerCapacityBuyAmount);
    ShowPrice(playerCapaciyText, playerCapacityBuyAmount);
    // Raised last, so that listeners find the new capacity and price already set and stored.
    Shared(*this).PlayerUpgradeHandler.a_OnCheckCapacity.Raise();
}

void Player::RaiseSpeed() {
    PlayerController* controller = _controller.Get();
    if (!controller) return;
    PrefKeys prefs = Prefs(*this);
    const std::string scene = prefs.ActiveSceneName();
    controller->RaiseWalkingSpeed(1);
    // Stores what the controller reports after the raise, not a sum worked out here, so the saved
    // speed and the one in use agree.
    prefs.SetPlayerSpeed(scene, controller->WalkingSpeed());
    playerSpeedBuyAmount = NextPrice(playerSpeedBuyAmount);
    world().store().SetInt(PlayerUpgradeKeys::SpeedBuyAmount(scene), playerSpeedBuyAmount);
    ShowPrice(playerSpeedText, playerSpeedBuyAmount);
    Shared(*this).PlayerUpgradeHandler.a_OnCheckSpeed.Raise();
}

void Player::DescribeUpgrades(TypeBuilder<Player>& t) {
    t.Field("playerCapacityBuyAmount", &Player::playerCapacityBuyAmount)
        .Field("playerSpeedBuyAmount", &Player::playerSpeedBuyAmount)
        .Field("playerCapaciyText", &Player::playerCapaciyText)
        .Field("playerSpeedText", &Player::playerSpeedText)
        .Op("IncreasePlayerCapacity", &Player::IncreasePlayerCapacity)
        .Op("BuyCapacityOnVideo", &Player::BuyCapacityOnVideo)
        .Op("BuySpeed", &Player::BuySpeed)
        .Op("BuySpeedOnVideo", &Player::BuySpeedOnVideo);
}

}  // namespace sf
