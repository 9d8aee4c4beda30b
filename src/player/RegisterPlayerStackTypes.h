#pragma once
// Registers the carried stack and the player's zone handling with the type
// registry so scene files can name them. Idempotent.
namespace sf {

void RegisterPlayerStackTypes();

}  // namespace sf
