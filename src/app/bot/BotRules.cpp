/*
 * Turns one snapshot of the shop, together with the memory of what was done when and what is
 * cooling down, into proposals for the planner. Each rule filters a list of views, lets Pick
 * choose the best, and returns either nothing or a decision with its goal, log text, target and a
 * fresh task. The rules take the world and memory as const and judge by the snapshot's numbers.
 * The check functions handed to VisitTask run over later frames, so they capture Refs by value and
 * read live state, never the views.
 */
#include "app/bot/BotRules.h"

#include <algorithm>
#include <cmath>

#include "app/bot/RestockTask.h"
#include "app/bot/ServeTask.h"
#include "app/bot/VisitTask.h"
#include "customers/BillingDesk.h"
#include "customers/MoneyBundleArea.h"
#include "platform/scene/SceneObject.h"
#include "player/PlayerManager.h"
#include "production/FoodPlaceManager.h"
#include "progression/BuyPointBase.h"
#include "state/MoneyStackManager.h"

namespace sf::app::rules {
BotDecision Decision(BotGoal goal, std::string text, SceneObject& target,
                     std::unique_ptr<BotTask> task) {
    BotDecision d;
    d.goal = goal;
    d.text = std::move(text);
    d.target = &target;
    d.task = std::move(task);
    return d;
}

namespace {

// The best of the `items` that `eligible` lets through, `better` being a
// strict order; a tie goes to the one first in world order.
template <class T, class Eligible, class Better>
const T* Pick(const std::vector<T>& items, Eligible eligible, Better better) {
    // The result points into `items`, so it is good only while that vector lives unchanged. Null
    // means that nothing was eligible.
    const T* best = nullptr;
    // A later item has to beat the current best outright to replace it. With a `better` that
    // returns false for every pair, as in TakeBundle and Idle, the first eligible item therefore
    // stays.
    for (const T& item : items)
        if (eligible(item) && (!best || better(item, *best))) best = &item;
    return best;
}

// Rounds down, so a stack is not counted as worth more than it pays: 7 notes at 2.5 each give
// 17.5, which becomes 17.
int CashValue(const BotWorld& w, int notes) {
    return static_cast<int>(std::floor(static_cast<float>(notes) * w.cashPerNote));
}

// Shelves by urgency: more customers waiting beyond what the shelf holds,
// then emptier, then the one stocked longest ago (so none starves).
auto MoreUrgent(const BotMemory& memory) {
    // Holds `memory` by reference, so the comparator must not outlive the rule call that made it.
    return [&memory](const ShelfView& a, const ShelfView& b) {
        // Clamping at 0 makes all sufficiently stocked shelves equal here. With 5 waiting and 2 on
        // the shelf, 3 are unmet; with 1 waiting and 4 on it, the result is 0 and not -3, and the
        // count decides next.
        const int unmetA = std::max(0, a.waiting - a.count),
                  unmetB = std::max(0, b.waiting - b.count);
        if (unmetA != unmetB) return unmetA > unmetB;
        if (a.count != b.count) return a.count < b.count;
        return memory.LastDone(*a.object) < memory.LastDone(*b.object);
    };
}

// A full shelf is not needy however many customers wait, and a partly filled one without customers
// is left to TopUp.
bool Needy(const ShelfView& s) {
    return s.room() > 0 && (s.count == 0 || s.waiting > 0);
}

// Some carried product has a shelf with room.
bool CarriedHasPlace(const BotWorld& w) {
    // Cooling shelves count here too, unlike in StockCarried, so ClearStack does not throw
    // products away just because their shelf is resting for a while.
    return std::any_of(w.shelves.begin(), w.shelves.end(), [&](const ShelfView& s) {
        return s.room() > 0 && w.player.Carrying(s.product) > 0;
    });
}

}  // namespace

// The machine with most of `product` ready, then the nearest.
const MachineView* MachineFor(const BotWorld& w, const std::string& product,
                              const BotMemory& memory) {
    // A machine that makes the product but has none ready still qualifies, so callers that need
    // goods at once must check Ready themselves, as TopUp does.
    return Pick(
        w.machines,
        [&](const MachineView& m) { return m.Makes(product) && !memory.Cooling(*m.object); },
        [&](const MachineView& a, const MachineView& b) {
            const int ra = a.Ready(product), rb = b.Ready(product);
            // Distance only breaks ties: a machine with 4 ready far away beats one with 3 ready
            // next to the player.
            return ra != rb ? ra > rb : w.DistanceTo(*a.object) < w.DistanceTo(*b.object);
        });
}

BotDecision RestockDecision(BotGoal goal, const BotWorld& w, const ShelfView& shelf,
                            const MachineView* machine) {
    const int carried = w.player.Carrying(shelf.product);
    // The total of this product to hold, not the amount to fetch, limited by both shelf and stack.
    // With shelf room 6, 2 carried and stack room 3 it is min(6, 5) = 5, so 3 more are collected.
    // With shelf room 3 and 4 carried it is 3, and the machine is dropped.
    const int want = std::min(shelf.room(), carried + w.player.room());
    if (want <= carried) machine = nullptr;  // nothing more to fetch
    std::string text = (machine ? "restock shelf " : "stock shelf ") + shelf.object->name();
    if (machine) text += " from " + machine->object->name();
    text += " (" + std::to_string(carried) + " carried";
    if (shelf.waiting > 0) text += ", " + std::to_string(shelf.waiting) + " waiting";
    text += ")";
    return Decision(
        goal, std::move(text), *shelf.object,
        std::make_unique<RestockTask>(*shelf.shelf, machine ? machine->machine : nullptr, want));
}

std::optional<BotDecision> Serve(const BotWorld& w, const BotMemory& memory) {
    // A spell covers every desk, so the break does too.
    if (std::any_of(w.desks.begin(), w.desks.end(), [&](const DeskView& d) {
            // One desk served recently holds back all of them. With a break of 6, a desk last done
            // at 40 blocks serving at 45 and no longer does at 46.
            return memory.now() - memory.LastDone(*d.object) < kServeBreak;
        }))
        return std::nullopt;
    const DeskView* desk = Pick(
        w.desks, [&](const DeskView& d) { return d.toServe > 0 && !memory.Cooling(*d.object); },
        [&](const DeskView& a, const DeskView& b) {
            if (a.waitingAtCounter != b.waitingAtCounter) return a.waitingAtCounter;
            if (a.toServe != b.toServe) return a.toServe > b.toServe;
            return memory.LastDone(*a.object) < memory.LastDone(*b.object);
        });
    if (!desk) return std::nullopt;
    std::vector<ServeTask::Desk> desks;
    // An index into the filtered list, not into w.desks. If the first of three desks is cooling
    // and the third is chosen, `first` becomes 1. The chosen desk is never cooling itself, so the
    // loop is sure to reach it.
    size_t first = 0;
    for (const DeskView& d : w.desks) {
        if (memory.Cooling(*d.object)) continue;
        // Comparing addresses works because Pick returned a pointer into this same vector.
        if (&d == desk) first = desks.size();
        desks.push_back({d.desk, d.standSpot});
    }
    return Decision(BotGoal::Serve,
                    "serve at " + desk->object->name() + " (" + std::to_string(desk->toServe) +
                        " in the queue)",
                    *desk->object, std::make_unique<ServeTask>(std::move(desks), first));
}

const BuyPointView* AffordableBuyPoint(const BotWorld& w, const std::vector<BuyPointView>& points,
                                       const BotMemory& memory) {
    return Pick(
        points,
        [&](const BuyPointView& b) {
            // A price equal to the wallet still counts as affordable.
            return b.remaining <= w.wallet && !memory.Cooling(*b.object);
        },
        [](const BuyPointView& a, const BuyPointView& b) { return a.remaining < b.remaining; });
}

BotDecision BuyDecision(BotGoal goal, const BotWorld& w, const BuyPointView& bp) {
    const Ref<BuyPointBase> ref = bp.point;
    auto check = [ref](double stood) {
        const BuyPointBase* b = ref.Get();
        // A point that has vanished ends the visit as Done, like an unlocked one, so its target
        // does not cool down as it would after Failed.
        if (!b || b->IsUnlocked()) return TaskState::Done;
        // Spending starts on stepping on and stops for good when the wallet runs short.
        return stood > kSpendStart && !b->IsSpending() ? TaskState::Failed : TaskState::Running;
    };
    // Time to pay the rest in whole spending steps. If the step were 10 and countAnimSpeed 0.05, a
    // remaining 95 would take ceil(9.5) = 10 steps, or 0.5 seconds. Without the cast to double,
    // integer division would drop the last partial step before ceil sees it. The visit gets 2
    // seconds on top.
    const double payTime =
        std::ceil(std::max(bp.remaining, 0) / static_cast<double>(BuyPointBase::kSpendStep)) *
        bp.point->countAnimSpeed;
    return Decision(goal,
                    "buy " + bp.object->name() + " for " + std::to_string(bp.remaining) +
                        " (wallet " + std::to_string(w.wallet) + ")",
                    *bp.object, std::make_unique<VisitTask>(*bp.object, check, payTime + 2));
}

std::optional<BotDecision> Buy(const BotWorld& w, const BotMemory& memory) {
    const BuyPointView* bp = AffordableBuyPoint(w, w.buyPoints, memory);
    if (!bp) return std::nullopt;
    return BuyDecision(BotGoal::Buy, w, *bp);
}

std::optional<BotDecision> TakeBundle(const BotWorld& w, const BotMemory& memory) {
    const BundleView* bundle = Pick(
        w.bundles, [&](const BundleView& b) { return !memory.Cooling(*b.object); },
        [](auto&, auto&) { return false; });
    if (!bundle) return std::nullopt;
    const Ref<MoneyBundleArea> ref = bundle->area;
    auto check = [ref](double) {
        const MoneyBundleArea* a = ref.Get();
        const MoneyStackManager* stack = a ? a->_stackManager.Get() : nullptr;
        // However the offer ends, the visit is Done: the area is gone or inactive, its stack is
        // gone, or the last note was taken.
        const bool offered = a && a->isActiveAndEnabled() && stack && NotesOn(*stack) > 0;
        return offered ? TaskState::Running : TaskState::Done;
    };
    return Decision(
        BotGoal::TakeBundle, "take the money bundle (" + std::to_string(bundle->notes) + " notes)",
        *bundle->object, std::make_unique<VisitTask>(*bundle->object, check, kCashLimit));
}

namespace {

// Accepts null so that both cash rules can pass on the result of Pick directly.
std::optional<BotDecision> CollectFrom(BotGoal goal, const BotWorld& w, const CashView* cash) {
    if (!cash) return std::nullopt;
    const Ref<MoneyStackManager> ref = cash->stack;
    auto check = [ref](double) {
        const MoneyStackManager* s = ref.Get();
        // A stack that disappears is a failure here, while an emptied one is a success.
        if (!s) return TaskState::Failed;
        return NotesOn(*s) == 0 ? TaskState::Done : TaskState::Running;
    };
    return Decision(goal,
                    "collect cash at " + cash->object->name() + " (" + std::to_string(cash->notes) +
                        " notes, wallet " + std::to_string(w.wallet) + ")",
                    *cash->object, std::make_unique<VisitTask>(*cash->object, check, kCashLimit));
}

}  // namespace

std::optional<BotDecision> CollectCash(const BotWorld& w, const BotMemory& memory) {
    // May be a cooling point, or null when nothing is for sale; then only big stacks are worth a
    // walk.
    const BuyPointView* next = w.CheapestBuyPoint();
    auto worthIt = [&](const CashView& c) {
        // The empty test has to come first: when the wallet already covers the next buy point, the
        // sum below holds even for 0 notes. With wallet 30, a price of 50 and notes worth 5, a
        // stack of 4 is just enough and one of 3 is not.
        if (c.notes == 0 || memory.Cooling(*c.object)) return false;
        return c.notes >= kBigStackNotes ||
               (next && w.wallet + CashValue(w, c.notes) >= next->remaining);
    };
    return CollectFrom(BotGoal::CollectCash, w,
                       Pick(w.cash, worthIt, [](const CashView& a, const CashView& b) {
                           return a.notes > b.notes;
                       }));
}

std::optional<BotDecision> CollectAnyCash(const BotWorld& w, const BotMemory& memory) {
    return CollectFrom(
        BotGoal::CollectAnyCash, w,
        Pick(
            w.cash, [&](const CashView& c) { return c.notes > 0 && !memory.Cooling(*c.object); },
            [&](const CashView& a, const CashView& b) {
                return w.DistanceTo(*a.object) < w.DistanceTo(*b.object);
            }));
}

std::optional<BotDecision> StockCarried(const BotWorld& w, const BotMemory& memory) {
    const ShelfView* shelf = Pick(
        w.shelves,
        [&](const ShelfView& s) {
            return s.room() > 0 && w.player.Carrying(s.product) > 0 && !memory.Cooling(*s.object);
        },
        MoreUrgent(memory));
    if (!shelf) return std::nullopt;
    // The machine may be null, and RestockDecision drops it when the carried goods already fill
    // the shelf or the stack is full.
    return RestockDecision(BotGoal::StockCarried, w, *shelf, MachineFor(w, shelf->product, memory));
}

std::optional<BotDecision> Restock(const BotWorld& w, const BotMemory& memory) {
    const MachineView* machine = nullptr;
    const ShelfView* shelf = Pick(
        w.shelves,
        [&](const ShelfView& s) {
            // Shelves the bot cannot supply now, from its hands or from a machine, drop out before
            // ranking, so an urgent but hopeless one does not hide a shelf that can be helped.
            if (!Needy(s) || memory.Cooling(*s.object)) return false;
            return w.player.Carrying(s.product) > 0 ||
                   (w.player.room() > 0 && MachineFor(w, s.product, memory));
        },
        MoreUrgent(memory));
    if (!shelf) return std::nullopt;
    // With a full stack the machine stays null and the bot only delivers what it carries.
    if (w.player.room() > 0) machine = MachineFor(w, shelf->product, memory);
    return RestockDecision(BotGoal::Restock, w, *shelf, machine);
}

std::optional<BotDecision> ClearStack(const BotWorld& w, const BotMemory& memory) {
    const PlayerView& p = w.player;
    // Goes on only when the stack is more than half full. With capacity 10, 5 free places give 10
    // >= 10 and stop the rule, while 4 give 8 and let it continue.
    if (p.count() == 0 || p.room() * 2 >= p.capacity || CarriedHasPlace(w)) return std::nullopt;
    const bool shelfWaits =
        std::any_of(w.shelves.begin(), w.shelves.end(), [&](const ShelfView& s) {
            // Nothing carried has a place by now, so a needy shelf found here wants some other
            // product. A machine must make it, or emptying the stack would gain nothing.
            return Needy(s) && !memory.Cooling(*s.object) && MachineFor(w, s.product, memory);
        });
    if (!shelfWaits) return std::nullopt;
    // The list holds pointers, so Pick returns a pointer to a pointer, hence the double
    // dereference below.
    SceneObject* const* bin = Pick(
        w.trashBins, [&](SceneObject* b) { return !memory.Cooling(*b); },
        [&](SceneObject* a, SceneObject* b) { return w.DistanceTo(*a) < w.DistanceTo(*b); });
    if (!bin) return std::nullopt;
    const Ref<PlayerManager> stack = p.stack;
    auto check = [stack](double) {
        const PlayerManager* s = stack.Get();
        return !s || s->collectedItem.empty() ? TaskState::Done : TaskState::Running;
    };
    return Decision(BotGoal::ClearStack,
                    "throw the stack into " + (*bin)->name() + " (" + std::to_string(p.count()) +
                        " carried, no shelf room)",
                    **bin, std::make_unique<VisitTask>(**bin, check, kCashLimit));
}

std::optional<BotDecision> TopUp(const BotWorld& w, const BotMemory& memory) {
    if (w.player.room() == 0) return std::nullopt;
    const ShelfView* shelf = Pick(
        w.shelves,
        [&](const ShelfView& s) {
            if (s.room() == 0 || memory.Cooling(*s.object)) return false;
            const MachineView* m = MachineFor(w, s.product, memory);
            // MachineFor puts the machine with the most ready first, so if that one has 0, no
            // other machine that is not cooling has any either.
            return m && m->Ready(s.product) > 0;
        },
        MoreUrgent(memory));
    if (!shelf) return std::nullopt;
    return RestockDecision(BotGoal::TopUp, w, *shelf, MachineFor(w, shelf->product, memory));
}

std::optional<BotDecision> Idle(const BotWorld& w, const BotMemory& memory) {
    const DeskView* desk = Pick(
        w.desks, [&](const DeskView& d) { return !memory.Cooling(*d.object); },
        [](auto&, auto&) { return false; });
    if (!desk) return std::nullopt;
    // This wait never finishes by itself, so the bot gets away from the desk only because the task
    // can be interrupted.
    auto wait = [](double) { return TaskState::Running; };
    // The target is the desk, whose cooldown the rule checks, while the bot walks to the desk's
    // standing spot.
    return Decision(BotGoal::Idle, "wait at " + desk->object->name(), *desk->object,
                    std::make_unique<VisitTask>(*desk->standSpot, wait, VisitTask::kForever, true));
}

}  // namespace sf::app::rules
