// The player's zone rule table: rules run by their keys whatever the order
// they were registered in, leaving follows entering, a key is one station's,
// and a rule registered from outside the player (as a later station's
// folder will) runs between the game's own rules at its key.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "player/ZoneRules.h"
#include "state/PrefKeys.h"
#include "tests/game/ProductLoopTest.h"
#include "tests/game/StateTestSupport.h"

namespace sf {
namespace {

class ZoneRuleTableTest : public GameTest {
protected:
    ZoneRuleTable::Rule Note(std::string name) {
        return [this, name](Player&, SceneObject&) { ran.push_back(name); };
    }
    std::vector<std::string> Run(void (ZoneRuleTable::*kind)(Player&, SceneObject&) const) {
        ran.clear();
        (table.*kind)(*player, *zone);
        return ran;
    }

    ZoneRuleTable table;
    Player* player = scene().CreateObject("Walker")->AddComponent<Player>();
    SceneObject* zone = scene().CreateObject("Zone");
    std::vector<std::string> ran;
};

TEST_F(ZoneRuleTableTest, RulesRunByTheirKeysAndLeavingFollowsEntering) {
    table.AddStaying(300, Note("collect cash"));
    table.AddEntering(600, Note("enter portal"));  // entering only
    table.AddStaying(100, Note("stock shelf"));
    table.AddEntering(200, Note("enter parking slot"), Note("leave parking slot"));
    table.AddEntering(100, Note("enter buy point"), Note("leave buy point"));
    table.AddStaying(200, Note("hand over"));

    EXPECT_EQ(Run(&ZoneRuleTable::Enter),
              (std::vector<std::string>{"enter buy point", "enter parking slot", "enter portal"}));
    EXPECT_EQ(Run(&ZoneRuleTable::Stay),
              (std::vector<std::string>{"stock shelf", "hand over", "collect cash"}));
    EXPECT_EQ(Run(&ZoneRuleTable::Leave),
              (std::vector<std::string>{"leave buy point", "leave parking slot"}));
}

TEST_F(ZoneRuleTableTest, AKeyTakenWithinAKindIsRefusedAndTheTableKeepsItsRule) {
    table.AddEntering(100, Note("buy point"));
    table.AddStaying(100, Note("shelf"));  // staying keys are a list of their own
    EXPECT_THROW(table.AddEntering(100, Note("intruder")), std::logic_error);
    EXPECT_THROW(table.AddStaying(100, Note("intruder")), std::logic_error);
    EXPECT_EQ(Run(&ZoneRuleTable::Enter), std::vector<std::string>{"buy point"});
    EXPECT_EQ(Run(&ZoneRuleTable::Stay), std::vector<std::string>{"shelf"});
}

// zone_order.json: the product loop's player, its table filled with the
// game's rules, and one counter that is both a candy shelf and a cash
// stack, so that a single zone matches both of the player's staying rules.
class ZoneOrderTest : public ProductLoopTest {
protected:
    struct Seen {
        size_t carried;
        size_t notes;
        bool operator==(const Seen&) const = default;
    };

    void LoadCounter() {
        ASSERT_EQ(engine().Scenes().LoadNow(GameFixture("zone_order.json")), "");
        engine().Tick();
        Land();  // the saved notes are back on the stack
    }
    // A rule of a station outside the player, at `key`: it notes what the
    // rules before it left behind.
    void Probe(int key) {
        playerObject()->GetComponent<ZoneRules>()->table().AddStaying(key, [this](Player&, SceneObject& zone) {
            if (MoneyStackManager* cash = zone.GetComponent<MoneyStackManager>())
                seen.push_back({stack().collectedItem.size(), cash->money.size()});
        });
    }

    std::vector<Seen> seen;
};

TEST_F(ZoneOrderTest, AStationRegisteredOutsideThePlayerRunsAtItsKeyBetweenTheGamesRules) {
    prefs().SetStoredMoney("TestShop", 1, 2);
    LoadCounter();
    Carry({"candy", "choco"});
    for (int key : {400, 50, 250}) Probe(key);  // after cash, before stocking, after the hand-over

    MovePlayerTo(Obj("Counter"));
    PhysicsStep();  // entered: staying rules start next step
    ASSERT_TRUE(seen.empty());
    PhysicsStep();
    EXPECT_EQ(seen, (std::vector<Seen>{{2, 2}, {1, 2}, {1, 0}}))
        << "before stocking: all there; between: the candy is on the shelf, the notes still lie;"
           " after collection: the stack is empty";
}

}  // namespace
}  // namespace sf
