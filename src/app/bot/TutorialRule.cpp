/*
 * Turns the place the tutorial pointer shows into a decision. A machine or shelf close to the
 * pointer becomes a restocking errand, relabelled as a tutorial step; when neither can be worked,
 * the bot walks to the pointer and stands there. Machines are tried before shelves, so a pointer
 * near both means collecting first.
 */
#include "app/bot/TutorialRule.h"

#include "app/bot/BotRules.h"
#include "app/bot/VisitTask.h"
#include "platform/scene/SceneObject.h"

namespace sf::app::rules {
namespace {

// The nearest view strictly closer than kUnderPointer, or null. With views 3.0 and 1.2 away the
// second wins; one at exactly 3.5 doesn't count.
template <class View>
const View* Under(const std::vector<View>& views, Vec3 place) {
    const View* best = nullptr;
    float bestDistance = kUnderPointer;
    for (const View& v : views) {
        const float d = FlatDistance(v.object->position(), place);
        if (d < bestDistance) best = &v, bestDistance = d;
    }
    return best;
}

const ShelfView* ShelfWithRoomFor(const BotWorld& w, const std::string& product) {
    for (const ShelfView& s : w.shelves)
        if (s.product == product && s.room() > 0) return &s;
    return nullptr;
}

std::string Quoted(const TutorialView& t) { return t.message.empty() ? "" : " (\"" + t.message + "\")"; }

// Stand where the pointer is until it moves on or hides.
BotDecision StandAtPointer(const TutorialView& t) {
    const Ref<SceneObject> pointer = t.pointer;
    const Vec3 place = t.place;
    // `place` is where the pointer stood when the decision was made, so any later shift of more
    // than 0.01 ends the visit, even on the way there. The small tolerance keeps rounding from
    // counting as a move.
    auto movedOn = [pointer, place](double) {
        const SceneObject* p = pointer.Get();
        if (!p || !p->activeInHierarchy() || FlatDistance(p->position(), place) > 0.01f) return TaskState::Done;
        return TaskState::Running;
    };
    return Decision(BotGoal::FollowTutorial, "tutorial: go where the pointer shows" + Quoted(t), *t.pointer,
                    std::make_unique<VisitTask>(*t.pointer, movedOn, kTutorialPatience));
}

// Only the goal and the text change; the restocking work inside the decision stays as it was
// built.
BotDecision Tagged(BotDecision d, const TutorialView& t) {
    d.goal = BotGoal::FollowTutorial;
    d.text = "tutorial: " + d.text + Quoted(t);
    return d;
}

}  // namespace

std::optional<BotDecision> FollowTutorial(const BotWorld& w, const BotMemory& memory) {
    const TutorialView& t = w.tutorial;
    if (!t.shown() || memory.Cooling(*t.pointer)) return std::nullopt;
    // A full stack can't collect, so the machine is passed over then. Otherwise the first slot
    // whose product has a shelf with room decides the errand; if no slot has one, the shelf check
    // below gets its turn.
    if (const MachineView* machine = Under(w.machines, t.place); machine && w.player.room() > 0) {
        for (const SlotView& slot : machine->slots)
            if (const ShelfView* shelf = ShelfWithRoomFor(w, slot.product))
                return Tagged(RestockDecision(BotGoal::FollowTutorial, w, *shelf, machine), t);
    }
    // Without room on the stack no machine is sought, and the shelf is stocked only from what is
    // already carried. With neither a machine nor a carried product, the bot just stands at the
    // pointer.
    if (const ShelfView* shelf = Under(w.shelves, t.place); shelf && shelf->room() > 0) {
        const MachineView* machine = w.player.room() > 0 ? MachineFor(w, shelf->product, memory) : nullptr;
        if (machine || w.player.Carrying(shelf->product) > 0)
            return Tagged(RestockDecision(BotGoal::FollowTutorial, w, *shelf, machine), t);
    }
    return StandAtPointer(t);
}

}  // namespace sf::app::rules
