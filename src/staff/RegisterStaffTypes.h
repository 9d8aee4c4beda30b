#pragma once
// Registers the staff components so scene files can name them (idempotent),
// and the staff stations' zone rules with a rule table.
namespace sf {

class ZoneRuleTable;

void RegisterStaffTypes();

// The helper station (entering and leaving, 300).
void RegisterStaffZoneRules(ZoneRuleTable& table);

}  // namespace sf
