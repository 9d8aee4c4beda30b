#pragma once
// Registers the carried stack, the player's zone handling and the player's
// upgrades (zone and window) with the type registry so scene files can
// name them (idempotent), and the player's own zone rules with a rule table.
namespace sf {

class ZoneRuleTable;

void RegisterPlayerStackTypes();

// Shelf stocking (staying, 100), cash collection (staying, 300) and the
// upgrade zone (entering and leaving, 400).
void RegisterPlayerZoneRules(ZoneRuleTable& table);

}  // namespace sf
