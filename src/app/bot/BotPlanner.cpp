/*
 * Holds the ranked rule list and the memory the rules consult. Decide moves the memory's clock
 * forward, then asks the rules from the front and stops at the first proposal. The caller runs
 * that decision's task and reports the result through Ended, which is how a failure or success
 * influences later calls to Decide.
 */
#include "app/bot/BotPlanner.h"

#include <algorithm>

#include "app/bot/BoothRule.h"
#include "app/bot/BotRules.h"
#include "app/bot/LeaveShopRule.h"
#include "app/bot/ParkingSlotRule.h"
#include "app/bot/PickupRule.h"
#include "app/bot/ServeCarRule.h"
#include "app/bot/TrashRule.h"
#include "app/bot/TutorialRule.h"
#include "platform/scene/SceneObject.h"

namespace sf::app {

std::string_view GoalName(BotGoal goal) {
    switch (goal) {
        case BotGoal::FollowTutorial:
            return "follow-tutorial";
        case BotGoal::LeaveShop:
            return "leave-shop";
        case BotGoal::Serve:
            return "serve";
        case BotGoal::BuyParkingSlot:
            return "buy-parking-slot";
        case BotGoal::Buy:
            return "buy";
        case BotGoal::Upgrade:
            return "upgrade";
        case BotGoal::HireDriveThru:
            return "hire-drive-thru";
        case BotGoal::BuySkin:
            return "buy-skin";
        case BotGoal::TakeBundle:
            return "take-bundle";
        case BotGoal::CollectCash:
            return "collect-cash";
        case BotGoal::ServeCar:
            return "serve-car";
        case BotGoal::StockCarried:
            return "stock-carried";
        case BotGoal::ClearStack:
            return "clear-stack";
        case BotGoal::ClearTrash:
            return "clear-trash";
        case BotGoal::ClearBooth:
            return "clear-booth";
        case BotGoal::Restock:
            return "restock";
        case BotGoal::TakePickup:
            return "take-pickup";
        case BotGoal::CollectAnyCash:
            return "collect-any-cash";
        case BotGoal::TopUp:
            return "top-up";
        case BotGoal::Idle:
            return "idle";
    }
    return "?";
}

std::optional<BotGoal> GoalByName(std::string_view name) {
    // Walks the enum by value from 0 up to Idle, so Idle must stay the last enumerator; a goal
    // added after it would not be found by name.
    for (int g = 0; g <= static_cast<int>(BotGoal::Idle); ++g)
        if (GoalName(static_cast<BotGoal>(g)) == name) return static_cast<BotGoal>(g);
    return std::nullopt;
}

BotPlanner::BotPlanner() {
    // The position in this list is the priority. Restock stands before ClearBooth, for example, so
    // a booth is considered only when no shelf is proposed for restocking.
    rules_ = {
        {BotGoal::FollowTutorial, rules::FollowTutorial},
        {BotGoal::LeaveShop, rules::LeaveShop},
        {BotGoal::Serve, rules::Serve},
        {BotGoal::BuyParkingSlot, rules::BuyParkingSlot},
        {BotGoal::Buy, rules::Buy},
        {BotGoal::TakePickup, rules::TakePickup},
        {BotGoal::TakeBundle, rules::TakeBundle},
        {BotGoal::CollectCash, rules::CollectCash},
        {BotGoal::ServeCar, rules::ServeCar},
        {BotGoal::StockCarried, rules::StockCarried},
        {BotGoal::ClearStack, rules::ClearStack},
        {BotGoal::ClearTrash, rules::ClearTrash},
        {BotGoal::Restock, rules::Restock},
        {BotGoal::ClearBooth, rules::ClearBooth},
        {BotGoal::CollectAnyCash, rules::CollectAnyCash},
        {BotGoal::TopUp, rules::TopUp},
        {BotGoal::Idle, rules::Idle},
    };
}

void BotPlanner::Insert(BotGoal goal, BotRule rule, std::optional<BotGoal> before) {
    // Without `before`, or when no rule has that goal, the search gives the end and the rule is
    // appended. It then ranks behind Idle and is reached only if Idle passes too.
    auto at = std::find_if(rules_.begin(), rules_.end(),
                           [&](const auto& r) { return before && r.first == *before; });
    rules_.insert(at, {goal, std::move(rule)});
}

void BotPlanner::Remove(BotGoal goal) {
    // Erases every rule with this goal, including ones added by Insert; an absent goal changes
    // nothing.
    std::erase_if(rules_, [&](const auto& r) { return r.first == goal; });
}

std::vector<BotGoal> BotPlanner::Order() const {
    std::vector<BotGoal> out;
    for (const auto& r : rules_) out.push_back(r.first);
    return out;
}

BotDecision BotPlanner::Decide(const BotWorld& world, double now) {
    // Must come before the rules run, since they judge cooldowns by the memory's time.
    memory_.Advance(now);
    for (const auto& [goal, rule] : rules_)
        if (std::optional<BotDecision> d = rule(world, memory_)) return std::move(*d);
    BotDecision none;
    none.text = "stand still (nothing to do)";
    return none;
}

void BotPlanner::Ended(const BotDecision& decision, TaskState state, double now) {
    SceneObject* target = decision.target.Get();
    // A decision without a target, or whose target has since vanished, leaves no trace in the
    // memory.
    if (!target) return;
    // A failure starts the cooldown but keeps the last success time, and a success does not lift a
    // cooldown that is still running. Running changes neither.
    if (state == TaskState::Failed) memory_.Failed(*target, now);
    if (state == TaskState::Done) memory_.Done(*target, now);
}

}  // namespace sf::app
