#pragma once
// Registers the carried stack and the player's zone handling with the type
// registry so scene files can name them (idempotent), and the player's own
// zone rules with a rule table.
namespace sf {

class ZoneRuleTable;

void RegisterPlayerStackTypes();

// Shelf stocking (staying, 100) and cash collection (staying, 300).
void RegisterPlayerZoneRules(ZoneRuleTable& table);

}  // namespace sf
