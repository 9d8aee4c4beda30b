#pragma once
// Registers the components of the game state layer so scene files can name
// them. Idempotent.
namespace sf {

void RegisterStateTypes();

}  // namespace sf
