#include "shell/RegisterGameTypes.h"

#include "customers/RegisterCustomerTypes.h"
#include "player/RegisterPlayerMovementTypes.h"
#include "player/RegisterPlayerStackTypes.h"
#include "production/RegisterProductionTypes.h"
#include "progression/RegisterProgressionTypes.h"
#include "state/RegisterStateTypes.h"

namespace sf {

void RegisterGameTypes() {
    RegisterStateTypes();
    RegisterPlayerMovementTypes();
    RegisterPlayerStackTypes();
    RegisterProductionTypes();
    RegisterCustomerTypes();
    RegisterProgressionTypes();
}

void RegisterGameStartup(World& world) { RegisterStateStartup(world); }

}  // namespace sf
