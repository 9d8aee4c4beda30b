/*
 * Builds save keys from scene name and suffix; changing a suffix would leave values saved under
 * the old key unread.
 */
#include "player/PlayerUpgradeKeys.h"

namespace sf {
namespace {
// An empty scene name yields the bare suffix.
std::string Key(std::string_view sceneName, std::string_view suffix) {
    std::string key(sceneName);
    key += suffix;
    return key;
}
}  // namespace

std::string PlayerUpgradeKeys::Capacity(std::string_view sceneName) {
    return Key(sceneName, "PlayerCapacity");
}

std::string PlayerUpgradeKeys::CapacityBuyAmount(std::string_view sceneName) {
    return Key(sceneName, "PlayerCapacityBuyAmount");
}

std::string PlayerUpgradeKeys::SpeedBuyAmount(std::string_view sceneName) {
    return Key(sceneName, "PlayerSpeedBuyAmount");
}

}  // namespace sf
