#pragma once
namespace sf {

class ZoneRuleTable;

void RegisterDriveThruTypes();
// The player's hand-over to a parked car (staying, key 200).
void RegisterDriveThruZoneRules(ZoneRuleTable& table);

}  // namespace sf
