#pragma once
// Stand on a perk station's pad and buy there: walk onto the pad, wait for
// its window, then tap the cash button of the row RowToBuy picks, once per
// kTapPause, reading the window again before each tap; done when nothing
// more pays off. Every window seen goes into the bot's PerkBook.
#include "app/bot/BotTask.h"
#include "app/bot/PadWalk.h"
#include "app/bot/UpgradeRule.h"
#include "platform/scene/Handle.h"

namespace sf::app {

class UpgradeTask : public BotTask {
  public:
    static constexpr double kTapPause = 0.3;  // simulated seconds between two taps
    static constexpr int kMostTaps = 40;      // one visit never taps more

    UpgradeTask(SceneObject& zone, PerkStation station, PerkBook& book, BotSay say);

    TaskState Step(BotTaskContext& context) override;

  private:
    TaskState Buy(BotTaskContext& context, const PerkWindowSeen& seen);

    Ref<SceneObject> zone_;
    PerkStation station_;
    PerkBook& book_;
    BotSay say_;
    PadWalk pad_;
    double nextTap_ = 0;
    int taps_ = 0;
};

}  // namespace sf::app
