#pragma once
// The player's work by walking, as a table of rules: for every trigger zone
// the player's zone enters, stays in (each physics step) or leaves, every
// rule of that kind runs, in the order of its key. A rule acts only on the
// zones of its own station (it tests its own tag or component), so a zone
// normally matches one rule of a kind; where it matches several, the keys
// decide which acts first.
//
// Each station kind registers its rule from its own folder, with its key:
//
//   entering (and leaving)            staying
//   100 buy point ("BuyPoint")        100 shelf stocking (FoodPlaceManager)
//   200 parking-slot buy point        200 hand-over to a parked drive-thru
//       ("BuyParkingSlot")                car ("DeliveryTruck")
//   300 helper station                300 cash collection
//       ("HelperSpawner")                 ("MoneyStackCollider")
//   400 player upgrade ("PlayerUpgrade")
//   500 drive-thru staff ("DeliveryBoyUpgrade")
//   600 shop portal (StoreSceneLoader), entering only
//
// Leaving rules run in the order of the entering rules (one key serves
// both). The keys are a hundred apart so that a station yet to come takes
// a key between two others without renumbering them.
//
// The table is an object, not process state: ZoneRules below holds one on
// the player's scene object, filled when it wakes.
#include <functional>
#include <vector>

#include "platform/scene/Component.h"

namespace sf {

class Player;
class SceneObject;

class ZoneRuleTable {
public:
    using Rule = std::function<void(Player& player, SceneObject& zone)>;

    // `enter` runs when the player's zone enters a zone, `leave` (if given)
    // when it leaves one. Throws std::logic_error if an entering rule
    // already has that key: two stations may not share a place.
    void AddEntering(int order, Rule enter, Rule leave = {});
    // `stay` runs every physics step the player's zone is inside a zone.
    // Throws std::logic_error if a staying rule already has that key.
    void AddStaying(int order, Rule stay);

    void Enter(Player& player, SceneObject& zone) const;
    void Stay(Player& player, SceneObject& zone) const;
    void Leave(Player& player, SceneObject& zone) const;

private:
    struct Entry {
        int order;
        Rule run;
        Rule leave;  // entering rules only; may be empty
    };
    static void Insert(std::vector<Entry>& entries, Entry entry);

    std::vector<Entry> entering_;  // by key
    std::vector<Entry> staying_;   // by key
};

// The rule table of the player on whose scene object it sits. The game
// derives from it (shell/GameZoneRules) and fills the table with every
// folder's rules when the component wakes.
class ZoneRules : public Component {
public:
    void Awake() override { Fill(table_); }

    const ZoneRuleTable& table() const { return table_; }
    ZoneRuleTable& table() { return table_; }

protected:
    virtual void Fill(ZoneRuleTable& table) = 0;

private:
    ZoneRuleTable table_;
};

}  // namespace sf
