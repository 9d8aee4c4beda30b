#pragma once
// Watching the drive-thru staff videos: walk onto the pad, wait for its
// window, then tap the watch button and wait for the counter to go up (in
// game time, which stands still while a video plays), once per
// kTapPause, until the window shows the hired look (done). No window on
// the pad within PadWalk::kWindowWait, or no reward within kRewardWait of a tap,
// ends the visit as a failure (after no reward the book holds the bot back
// for a while). Every look at the window goes into the StaffPadBook.
#include "app/bot/BotTask.h"
#include "app/bot/DriveThruStaffRule.h"
#include "app/bot/PadWalk.h"
#include "platform/scene/Handle.h"

namespace sf::app {

class DriveThruStaffTask : public BotTask {
  public:
    static constexpr double kTapPause = 2;      // after a reward: the next video is loaded by then
    static constexpr double kRewardWait = 1.5;  // game seconds after a tap without a reward

    DriveThruStaffTask(const StaffPadView& pad, StaffPadBook& book, BotSay say);

    TaskState Step(BotTaskContext& context) override;

  private:
    TaskState AtWindow(BotTaskContext& c, const StaffWindowSeen& seen);
    TaskState AwaitReward(BotTaskContext& c, const StaffWindowSeen& seen);
    void Say(const std::string& line, double now) const;

    Ref<SceneObject> zone_;
    Ref<DeliveryBoySpawner> window_;
    StaffPadBook& book_;
    BotSay say_;
    PadWalk pad_;
    double nextTap_ = 0;
    bool awaiting_ = false;
    int videosAtTap_ = 0;
    double tapGameTime_ = -1;  // taken at the frame after the tap, on the game's clock
};

}  // namespace sf::app
