#pragma once
// Registers the stick, the player controller and the follow camera with the
// type registry so scene files can name them. Idempotent.
namespace sf {

void RegisterPlayerMovementTypes();

}  // namespace sf
