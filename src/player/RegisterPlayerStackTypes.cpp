#include "player/RegisterPlayerStackTypes.h"

#include "platform/scene/TypeRegistry.h"
#include "player/Player.h"
#include "player/PlayerManager.h"

namespace sf {

void RegisterPlayerStackTypes() {
    TypeRegistry::Add<PlayerManager>();
    TypeRegistry::Add<Player>();
}

}  // namespace sf
