#pragma once
// The bot's standard rules, one per goal (BotPlanner.h lists them in
// priority order). Each proposes the best target of its kind, or nothing:
//   FollowTutorial what the tutorial's pointer shows (TutorialRule.h)
//   LeaveShop      the pad to the road, once shown and the next shop built
//                  (LeaveShopRule.h)
//   Serve          the desk whose customer waits at the counter, else the
//                  one with most customers in its queue (standing in line,
//                  not still on their way); serve there and at the other
//                  desks until no one needs the cashier, or for one spell
//                  (ServeTask), then not for kServeBreak
//   BuyParkingSlot the cheapest parking slot the wallet can pay in full,
//                  unless a buy point is cheaper (ParkingSlotRule.h)
//   Buy            the cheapest buy point the wallet can pay in full
//   Upgrade        a perk station's row that pays off (UpgradeRule.h)
//   HireDriveThru  the drive-thru staff videos (DriveThruStaffRule.h)
//   TakePickup     the nearest cash bag or skateboard shown (PickupRule.h)
//   TakeBundle     the starting money bundle while it is offered
//   CollectCash    a stack of at least kBigStackNotes notes, or one that
//                  makes the cheapest buy point affordable
//   ServeCar       a parked drive-thru car missing products (ServeCarRule.h)
//   StockCarried   the most urgent shelf with room that takes a carried
//                  product (collecting more on the way when there is room)
//   ClearStack     a stack mostly full of products no shelf has room for,
//                  while a shelf waits for another product: the trash bin
//   ClearTrash     trash lying in the shop, onto an empty stack, then the
//                  bin (TrashRule.h)
//   Restock        the most urgent shelf that is empty or has customers
//                  waiting, from the machine with most of its product ready
//   ClearBooth     a dirty tasting booth's garbage into the nearest bin
//                  (BoothRule.h)
//   CollectAnyCash the nearest stack with notes
//   TopUp          the most urgent shelf with room whose product is ready
// Shelves rank by customers waiting beyond their stock, then emptiness,
// then the one stocked longest ago.
//   Idle           wait at the first desk's counter (interruptible)
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/bot/BotPlanner.h"

namespace sf::app::rules {

// A decision for `goal`: its log line, its target and the task carrying it out.
BotDecision Decision(BotGoal goal, std::string text, SceneObject& target,
                     std::unique_ptr<BotTask> task);
// The machine making `product` with most of it ready, then the nearest
// (cooling ones left out); null when none.
const MachineView* MachineFor(const BotWorld& world, const std::string& product,
                              const BotMemory& memory);
// The cheapest of `points` the wallet pays in full (cooling ones left out), or null.
const BuyPointView* AffordableBuyPoint(const BotWorld& world,
                                       const std::vector<BuyPointView>& points,
                                       const BotMemory& memory);
// Stands on `point` until it is unlocked (or stops spending).
BotDecision BuyDecision(BotGoal goal, const BotWorld& world, const BuyPointView& point);
// Restocks `shelf`, collecting from `machine` first when the stack has room
// (null: only stocks what is carried).
BotDecision RestockDecision(BotGoal goal, const BotWorld& world, const ShelfView& shelf,
                            const MachineView* machine);

inline constexpr int kBigStackNotes = 6;
inline constexpr double kCashLimit = 3;     // standing on cash that does not come
inline constexpr double kSpendStart = 0.5;  // a buy point not spending by then will not
// After a spell of serving, the desks wait this long while the bot sees to
// the rest of the shop (buying, upgrades, cash, shelves).
inline constexpr double kServeBreak = 6;

std::optional<BotDecision> Serve(const BotWorld& world, const BotMemory& memory);
std::optional<BotDecision> Buy(const BotWorld& world, const BotMemory& memory);
std::optional<BotDecision> TakeBundle(const BotWorld& world, const BotMemory& memory);
std::optional<BotDecision> CollectCash(const BotWorld& world, const BotMemory& memory);
std::optional<BotDecision> StockCarried(const BotWorld& world, const BotMemory& memory);
std::optional<BotDecision> ClearStack(const BotWorld& world, const BotMemory& memory);
std::optional<BotDecision> Restock(const BotWorld& world, const BotMemory& memory);
std::optional<BotDecision> CollectAnyCash(const BotWorld& world, const BotMemory& memory);
std::optional<BotDecision> TopUp(const BotWorld& world, const BotMemory& memory);
std::optional<BotDecision> Idle(const BotWorld& world, const BotMemory& memory);

}  // namespace sf::app::rules
