#pragma once
// Registers the components of the game state layer so scene files can name
// them (idempotent), and the layer's start-up work.
namespace sf {

class World;

void RegisterStateTypes();
// The main-thread queue exists before the first scene loads, whatever that
// scene holds: a start-up hook of `world` creates it.
void RegisterStateStartup(World& world);

}  // namespace sf
