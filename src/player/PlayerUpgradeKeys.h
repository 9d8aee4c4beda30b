#pragma once
// The saved keys of the player's upgrades, one set per shop: the name of
// the active scene followed by a suffix, without separators
// ("ChocoShop" → "ChocoShopPlayerCapacity").
//   <scene>PlayerCapacity           int, most items the player carries
//   <scene>PlayerCapacityBuyAmount  int, price of the next capacity upgrade
//   <scene>PlayerSpeedBuyAmount     int, price of the next speed upgrade
// The walking speed itself is <scene>Speed, kept through PrefKeys'
// GetPlayerSpeed/SetPlayerSpeed.
#include <string>
#include <string_view>

namespace sf {

class PlayerUpgradeKeys {
  public:
    PlayerUpgradeKeys() = delete;

    static std::string Capacity(std::string_view sceneName);
    static std::string CapacityBuyAmount(std::string_view sceneName);
    static std::string SpeedBuyAmount(std::string_view sceneName);
};

}  // namespace sf
