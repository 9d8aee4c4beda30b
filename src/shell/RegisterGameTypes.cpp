#include "shell/RegisterGameTypes.h"

#include "player/RegisterPlayerMovementTypes.h"
#include "player/RegisterPlayerStackTypes.h"
#include "production/RegisterProductionTypes.h"
#include "state/RegisterStateTypes.h"

namespace sf {

void RegisterGameTypes() {
    RegisterStateTypes();
    RegisterPlayerMovementTypes();
    RegisterPlayerStackTypes();
    RegisterProductionTypes();
}

}  // namespace sf
