#pragma once
// Where the game is assembled on an engine: every game component type for
// scene files, what must happen once before a launch's first scene loads,
// and every folder's zone rules for the player's rule table.
namespace sf {

class World;
class ZoneRuleTable;

// Every game component type, so scene files can name them. Idempotent.
void RegisterGameTypes();
// The game's start-up hooks in `world` (the main-thread queue).
void RegisterGameStartup(World& world);

// Puts every station's zone rule in `table`, each at its own key
// (player/ZoneRules.h lists them).
void RegisterGameZoneRules(ZoneRuleTable& table);

}  // namespace sf
