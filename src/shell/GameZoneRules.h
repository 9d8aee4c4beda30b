#pragma once
// The player's zone rule table with the rules of the whole game, filled
// when it wakes. Scenes put it on the player's object, next to Player.
#include "platform/scene/TypeRegistry.h"
#include "player/ZoneRules.h"

namespace sf {

class GameZoneRules : public ZoneRules {
public:
    static void Describe(TypeBuilder<GameZoneRules>& t) { t.Name("GameZoneRules"); }

protected:
    void Fill(ZoneRuleTable& table) override;
};

}  // namespace sf
