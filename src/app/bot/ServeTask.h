#pragma once
// Serving at the billing desks. A checkout needs the cashier only to
// begin, so the bot stands at the counter of the desk that needs it: where
// a customer waits at the counter, staying where it is on a tie, else
// where customers stand in line (CustomersToServe). It moves to another
// desk as soon as a customer waits there and none does here, and is done
// when no desk has anyone in line who needs the cashier.
//
// Standing at a desk whose state has not changed for kStuckLimit (a
// customer who never steps up, a checkout that never begins) is a failure.
// A spell of serving ends (done) after kServeSpell even while customers
// keep coming, so that the planner looks at the rest of the shop; the
// Serve rule then leaves the desks alone for kServeBreak (BotRules.h).
#include <vector>

#include "app/bot/BotTask.h"
#include "platform/scene/Handle.h"

namespace sf {
class BillingDesk;
}

namespace sf::app {

class ServeTask : public BotTask {
  public:
    static constexpr double kStuckLimit = 20;  // simulated seconds
    static constexpr double kServeSpell = 30;

    struct Desk {
        Ref<BillingDesk> desk;
        Ref<SceneObject> spot;  // where the cashier stands (DeskView::standSpot)
    };

    ServeTask(std::vector<Desk> desks, size_t first);

    TaskState Step(BotTaskContext& context) override;

  private:
    // The desk to be at now, or -1 when none needs the cashier.
    int Choose() const;
    // What tells whether anything happens at a desk.
    int StateOf(const Desk& d) const;

    std::vector<Desk> desks_;
    int at_;
    int lastState_ = -1;
    double began_ = -1;
    double lastChange_ = -1;
};

}  // namespace sf::app
