#pragma once
// Registers the shop progression components so scene files can name them
// (idempotent), and the progression stations' zone rules with a rule table.
namespace sf {

class ZoneRuleTable;

void RegisterProgressionTypes();

// The buy point (entering and leaving, 100).
void RegisterProgressionZoneRules(ZoneRuleTable& table);

}  // namespace sf
