#pragma once
// The player upgrade window's two rows, speed and capacity, refreshed when
// the window is enabled, once more when it starts (after the player has
// loaded its saved values, should the window be open from the scene's
// start), and after every purchase (the shared a_OnCheckSpeed and
// a_OnCheckCapacity, subscribed while enabled).
//
// A row is open (both buttons usable, the price shown on the player's
// label) or full: the cash button's object hidden, the full marker shown,
// the video button locked. A row never returns from full. Speed is full
// once the walking speed reaches maxSpeed; capacity once the player
// carries kFullCapacity places or more. The level bars light as
//   speed:    whole walking speed - whole defaultSpeed of the controller
//   capacity: maxItemPlayerCarry - minimumItemPlayerCarry
// and are only ever switched on; a row with fewer bars than levels lights
// what it has.
#include <string>

#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "player/Player.h"
#include "player/PlayerController.h"
#include "state/GameRecords.h"

namespace sf {

class PlayerUpgradeHandler : public Component {
  public:
    static constexpr int kFullCapacity = 8;
    // After Player and PlayerController (order 0) have loaded their values.
    static constexpr int kStartOrder = 1;

    PlayerPerks _playerSpeed;
    PlayerPerks _playerCapacity;
    Ref<Player> _player;
    Ref<PlayerController> _controller;
    float maxSpeed = 0;                // walking speed at which the speed row is full
    std::string sprite_videoLocked;    // the video button of a full row
    std::string sprite_buyUnlocked;    // the cash button of an open row
    std::string sprite_videoUnlocked;  // the video button of an open row

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // Refresh one row; a row whose player or controller is missing stays as it is.
    void CheckSpeed();
    void CheckCapacity();

    static void Describe(TypeBuilder<PlayerUpgradeHandler>& t);

  private:
    void ShowFull(PlayerPerks& row) const;
    void ShowOpen(PlayerPerks& row) const;
    static void LightBars(PlayerPerks& row, long long count);

    float _speed = 0;  // the walking speed read at the last refresh
};

}  // namespace sf
