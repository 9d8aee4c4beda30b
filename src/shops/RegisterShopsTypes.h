#pragma once
namespace sf {

class ZoneRuleTable;

void RegisterShopsTypes();
// The player's shop portal (entering, key 600).
void RegisterShopsZoneRules(ZoneRuleTable& table);

}  // namespace sf
