#include "skins/RegisterSkinsTypes.h"

#include "platform/scene/TypeRegistry.h"
#include "skins/ShopManager.h"

namespace sf {

void RegisterSkinsTypes() {
    TypeRegistry::Add<ShopManager>();
}

}  // namespace sf
