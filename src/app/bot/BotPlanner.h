#pragma once
// The bot's decisions: an ordered list of rules, one per goal, the most
// urgent first. Each rule looks at the world and either proposes a
// decision (a line for the log, the object it goes to, the task that
// carries it out) or passes; the first proposal wins, and idling at the
// desk comes last. New goals (helpers, upgrades, the drive-thru, pickups,
// videos) are new rules inserted where they rank.
//
// Rules also see the planner's memory (BotMemory.h): targets whose task
// failed are left alone for a while, and among equally urgent targets the
// one dealt with longest ago goes first. Everything depends on the world
// and simulated time only; remaining ties break by the world's (hierarchy)
// order.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/bot/BotMemory.h"
#include "app/bot/BotTask.h"
#include "app/bot/BotWorld.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace sf::app {

enum class BotGoal {
    FollowTutorial,  // the tutorial's pointer shows a place: do what it asks there
    LeaveShop,       // the way on is bought and the next shop built: onto the road
                     // (LeaveShopRule.h)
    Serve,           // a customer queues at a desk: stand at its counter
    BuyParkingSlot,  // a parking slot the wallet can pay, no dearer than the buy points
                     // (ParkingSlotRule.h)
    Buy,             // a buy point the wallet can pay: stand on it until unlocked
    Upgrade,         // a perk station's row that pays off: buy it there (UpgradeRule.h)
    HireDriveThru,   // the drive-thru staff videos, once they pay off (DriveThruStaffRule.h)
    BuySkin,         // a new look the cash spares: buy and wear it (SkinShopRule.h)
    TakePickup,      // a cash bag or skateboard on the floor: walk into it (its offer opens)
    TakeBundle,      // the starting money bundle
    CollectCash,     // a cash stack worth walking to now
    ServeCar,        // a parked drive-thru car missing products: fetch and hand them over
                     // (ServeCarRule.h)
    StockCarried,    // carried products a shelf has room for
    ClearStack,      // a full stack nothing needs while a shelf waits: into the trash bin
    ClearTrash,      // trash lying in the shop: fetch it onto an empty stack, then into a bin
                     // (TrashRule.h)
    Restock,         // an empty shelf, or one with customers waiting: collect and stock
    ClearBooth,      // a booth's garbage into the trash bin (BoothRule.h)
    CollectAnyCash,
    TopUp,  // a shelf with room whose machine has its product ready
    Idle,   // wait at the counter
};

std::string_view GoalName(BotGoal goal);
// The goal of that name (GoalName's), or none.
std::optional<BotGoal> GoalByName(std::string_view name);

struct BotDecision {
    BotGoal goal = BotGoal::Idle;
    std::string
        text;  // one line for the log: "restock shelf CandyShelf from CandyMachine (3 carried)"
    Ref<SceneObject> target;  // what it goes to; cools down when the task fails
    std::unique_ptr<BotTask> task;

    bool SameAs(const BotDecision& other) const {
        return goal == other.goal && target == other.target;
    }
};

using BotRule = std::function<std::optional<BotDecision>(const BotWorld&, const BotMemory&)>;

class BotPlanner {
  public:
    // The standard rules (BotRules.h) in their order.
    BotPlanner();

    // Adds a rule for `goal` just before the rule for `before` (or last).
    void Insert(BotGoal goal, BotRule rule, std::optional<BotGoal> before = std::nullopt);
    // Drops the rule for `goal` (to measure what the goal brings).
    void Remove(BotGoal goal);
    // The goals in the order they are tried.
    std::vector<BotGoal> Order() const;

    // The first proposal; a decision without a task when no rule proposes
    // anything (no desk to wait at): the bot then stands still.
    BotDecision Decide(const BotWorld& world, double now);
    // How the task of `decision` ended at `now`.
    void Ended(const BotDecision& decision, TaskState state, double now);

    const BotMemory& memory() const { return memory_; }

  private:
    std::vector<std::pair<BotGoal, BotRule>> rules_;
    BotMemory memory_;
};

}  // namespace sf::app
