#pragma once
// Assembles the game on an engine: its component types (for scene files)
// and what must happen once before a launch's first scene loads.
namespace sf {

class World;

// Every game component type, so scene files can name them. Idempotent.
void RegisterGameTypes();
// The game's start-up hooks in `world` (the main-thread queue).
void RegisterGameStartup(World& world);

}  // namespace sf
