/*
 * Adds the components for steering the player and following with the camera to the type registry,
 * one call per type.
 */
#include "player/RegisterPlayerMovementTypes.h"

#include "platform/scene/TypeRegistry.h"
#include "player/CameraBounds.h"
#include "player/CameraFollow.h"
#include "player/Joystick.h"
#include "player/PlayerController.h"

namespace sf {

void RegisterPlayerMovementTypes() {
    TypeRegistry::Add<Joystick>();
    TypeRegistry::Add<PlayerController>();
    TypeRegistry::Add<CameraFollow>();
    TypeRegistry::Add<CameraBounds>();
}

}  // namespace sf
