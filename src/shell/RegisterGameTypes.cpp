#include "shell/RegisterGameTypes.h"

#include "player/RegisterPlayerMovementTypes.h"
#include "state/RegisterStateTypes.h"

namespace sf {

void RegisterGameTypes() {
    RegisterStateTypes();
    RegisterPlayerMovementTypes();
}

}  // namespace sf
