/*
 * Redraws the speed and capacity rows of the upgrade window from the player's current values. Both
 * checks run the same path: read the value, show the row as full or open, then light the level
 * bars. Nothing is cached between refreshes that decides a row's look, so a check may be repeated
 * at any time. The shared slots trigger the checks only between OnEnable and OnDisable.
 */
#include "player/PlayerUpgradeHandler.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/SharedState.h"

namespace sf {
namespace {

// Truncated towards zero. A saved speed is data: a wild one must not
// overflow the conversion.
int WholePart(float value) {
    constexpr float kLimit = 1e6f;
    // NaN would pass through clamp unchanged, and converting it to int is undefined.
    if (std::isnan(value)) return 0;
    // 7.9 gives 7 and 2e9 gives 1000000; the difference of two results also fits an int.
    return static_cast<int>(std::trunc(std::clamp(value, -kLimit, kLimit)));
}

void ShowPrice(const Ref<Text>& label, int price) {
    if (Text* text = label.Get()) text->text = std::to_string(price);
}

void Unlock(const Ref<Button>& button, const std::string& sprite) {
    if (Button* b = button.Get()) {
        b->interactable = true;
        b->sprite = sprite;
    }
}

}  // namespace

void PlayerUpgradeHandler::OnEnable() {
    // Refreshed on every enabling, because events raised while the handler was unsubscribed did
    // not reach it.
    CheckSpeed();
    CheckCapacity();
    PlayerUpgradeHandlerSlots& slots = Shared(*this).PlayerUpgradeHandler;
    slots.a_OnCheckSpeed.Subscribe(this, [this] { CheckSpeed(); });
    slots.a_OnCheckCapacity.Subscribe(this, [this] { CheckCapacity(); });
}

void PlayerUpgradeHandler::Start() {
    CheckSpeed();
    CheckCapacity();
}

void PlayerUpgradeHandler::OnDisable() {
    PlayerUpgradeHandlerSlots& slots = Shared(*this).PlayerUpgradeHandler;
    slots.a_OnCheckSpeed.Unsubscribe(this);
    slots.a_OnCheckCapacity.Unsubscribe(this);
}

void PlayerUpgradeHandler::CheckSpeed() {
    const PlayerController* controller = _controller.Get();
    if (!controller) return;
    // Not the controller's speed field: during a ride that holds the ride's speed and could mark
    // the row full too early.
    _speed = controller->WalkingSpeed();
    if (_speed >= maxSpeed) {
        ShowFull(_playerSpeed);
    } else {
        ShowOpen(_playerSpeed);
        if (const Player* player = _player.Get())
            ShowPrice(player->playerSpeedText, player->playerSpeedBuyAmount);
    }
    // Each speed is truncated before subtracting: 7.2 against a default of 5.5 lights 7 - 5 = 2
    // bars, although the gap is only 1.7.
    LightBars(_playerSpeed, WholePart(_speed) - WholePart(controller->defaultSpeed));
}

// Full from kFullCapacity up, not only at it: a capacity saved above the
// limit must not leave the row for sale for ever.
void PlayerUpgradeHandler::CheckCapacity() {
    const Player* player = _player.Get();
    const PlayerManager* stack = player ? player->_PlayerManager.Get() : nullptr;
    if (!stack) return;
    const int capacity = stack->maxItemPlayerCarry;
    if (capacity >= kFullCapacity) {
        ShowFull(_playerCapacity);
    } else {
        ShowOpen(_playerCapacity);
        ShowPrice(player->playerCapaciyText, player->playerCapacityBuyAmount);
    }
    // Widened before subtracting so that extreme values cannot overflow an int. A capacity of 6
    // with a minimum of 4 lights 2 bars.
    LightBars(_playerCapacity, static_cast<long long>(capacity) - stack->minimumItemPlayerCarry);
}

void PlayerUpgradeHandler::ShowFull(PlayerPerks& row) const {
    if (Button* cash = row.cashBuyBtn.Get()) cash->gameObject()->SetActive(false);
    if (SceneObject* full = row.perkFull.Get()) full->SetActive(true);
    if (Button* video = row.videoBuyBtn.Get()) {
        video->interactable = false;
        video->sprite = sprite_videoLocked;
    }
}

// Restores only usability and sprites; it neither reactivates the cash button's object nor hides
// the full marker that ShowFull switched.
void PlayerUpgradeHandler::ShowOpen(PlayerPerks& row) const {
    Unlock(row.cashBuyBtn, sprite_buyUnlocked);
    Unlock(row.videoBuyBtn, sprite_videoUnlocked);
}

void PlayerUpgradeHandler::LightBars(PlayerPerks& row, long long count) {
    // The lower bound matters for the cast: a count of -2 would turn into a huge size_t, but
    // becomes 0. A count of 5 with 3 bars lights 3.
    const auto lit = static_cast<size_t>(
        std::clamp<long long>(count, 0, static_cast<long long>(row.fillBars.size())));
    for (size_t i = 0; i < lit; ++i)
        if (SceneObject* bar = row.fillBars[i].Get()) bar->SetActive(true);
}

void PlayerUpgradeHandler::Describe(TypeBuilder<PlayerUpgradeHandler>& t) {
    t.Name("PlayerUpgradeHandler")
        .StartOrder(kStartOrder)
        .Field("_playerSpeed", &PlayerUpgradeHandler::_playerSpeed)
        .Field("_playerCapacity", &PlayerUpgradeHandler::_playerCapacity)
        .Field("_player", &PlayerUpgradeHandler::_player)
        .Field("_controller", &PlayerUpgradeHandler::_controller)
        .Field("maxSpeed", &PlayerUpgradeHandler::maxSpeed)
        .Field("sprite_videoLocked", &PlayerUpgradeHandler::sprite_videoLocked)
        .Field("sprite_buyUnlocked", &PlayerUpgradeHandler::sprite_buyUnlocked)
        .Field("sprite_videoUnlocked", &PlayerUpgradeHandler::sprite_videoUnlocked)
        .Field("_speed", &PlayerUpgradeHandler::_speed)
        .Op("CheckSpeed", &PlayerUpgradeHandler::CheckSpeed)
        .Op("CheckCapacity", &PlayerUpgradeHandler::CheckCapacity);
}

}  // namespace sf
