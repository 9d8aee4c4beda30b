/*
 * Registers the skin shop and the player's skin component with the type registry.
 */
#include "skins/RegisterSkinsTypes.h"

#include "platform/scene/TypeRegistry.h"
#include "skins/PlayerSkin.h"
#include "skins/ShopManager.h"

namespace sf {

void RegisterSkinsTypes() {
    TypeRegistry::Add<ShopManager>();
    TypeRegistry::Add<PlayerSkin>();
}

}  // namespace sf
