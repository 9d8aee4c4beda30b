/*
 * Chooses one car to serve and builds its ServeCarTask. Servable drops the cars that cannot be
 * helped now, one pass keeps the best of the rest, and the load and the machine are then worked
 * out for that car alone.
 */
#include "app/bot/ServeCarRule.h"

#include <algorithm>

#include "app/bot/BotRules.h"
#include "app/bot/ServeCarTask.h"
#include "platform/scene/SceneObject.h"

namespace sf::app::rules {
namespace {

bool Servable(const BotWorld& w, const CarView& car, const BotMemory& memory) {
    if (!car.Waiting() || car.product.empty() || memory.Cooling(*car.object)) return false;
    // One carried item is enough to serve; with none, both free room and a machine for the product
    // are needed.
    return w.player.Carrying(car.product) > 0 ||
           (w.player.room() > 0 && MachineFor(w, car.product, memory));
}

}  // namespace

std::optional<BotDecision> ServeCar(const BotWorld& w, const BotMemory& memory) {
    const CarView* best = nullptr;
    for (const CarView& car : w.cars) {
        if (!Servable(w, car, memory)) continue;
        if (!best) {
            best = &car;
            continue;
        }
        const bool carries = w.player.Carrying(car.product) > 0;
        const bool bestCarries = w.player.Carrying(best->product) > 0;
        // Each test decides only when the ones before it tie, so a car missing 3 whose product is
        // carried beats a car missing 1 whose product is not.
        if (carries != bestCarries) {
            if (carries) best = &car;
        } else if (car.missing != best->missing) {
            if (car.missing < best->missing) best = &car;
        } else if (memory.LastDone(*car.object) < memory.LastDone(*best->object)) {
            best = &car;
        }
    }
    if (!best) return std::nullopt;
    const int carried = w.player.Carrying(best->product);
    // `want` is a total that includes what is already carried: 5 missing, 2 carried and room for 2
    // give min(5, 4) = 4, so a machine is looked up. With 5 carried it is 5, and no machine is
    // passed on.
    const int want = std::min(best->missing, carried + w.player.room());
    const MachineView* machine = want > carried ? MachineFor(w, best->product, memory) : nullptr;
    std::string text = "serve car " + best->object->name() + ": " + std::to_string(best->missing) +
                       " " + best->product + " missing (" + std::to_string(carried) + " carried";
    if (machine) text += ", fetching from " + machine->object->name();
    text += ")";
    return Decision(BotGoal::ServeCar, std::move(text), *best->object,
                    std::make_unique<ServeCarTask>(*best->car, *best->servePoint, best->product,
                                                   machine ? machine->machine : nullptr, want));
}

}  // namespace sf::app::rules
