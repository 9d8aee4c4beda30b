#pragma once
// Where the game is assembled: every game component type for scene files,
// and every folder's zone rules for the player's rule table.
namespace sf {

class ZoneRuleTable;

// Registers every game component type, so scene files can name them.
void RegisterGameTypes();

// Puts every station's zone rule in `table`, each at its own key
// (player/ZoneRules.h lists them).
void RegisterGameZoneRules(ZoneRuleTable& table);

}  // namespace sf
