/*
 * Passes the player's table on to the registration that covers the whole game.
 */
#include "shell/GameZoneRules.h"

#include "shell/RegisterGameTypes.h"

namespace sf {

void GameZoneRules::Fill(ZoneRuleTable& table) { RegisterGameZoneRules(table); }

}  // namespace sf
