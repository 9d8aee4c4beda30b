/*
 * Runs one visit to the staff pad, a frame per Step: PadWalk leads until the window shows, then
 * AtWindow taps the watch button and AwaitReward watches the counter. A reward leads back into
 * AtWindow in the same frame, which ends the visit on the hired look and otherwise waits for the
 * next tap.
 */
#include "app/bot/DriveThruStaffTask.h"

#include "drivethru/DeliveryBoySpawner.h"
#include "platform/engine/World.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace sf::app {

DriveThruStaffTask::DriveThruStaffTask(const StaffPadView& pad, StaffPadBook& book, BotSay say)
    : zone_(pad.zone), window_(pad.window), book_(book), say_(std::move(say)) {}

TaskState DriveThruStaffTask::Step(BotTaskContext& c) {
    SceneObject* zone = zone_.Get();
    if (!zone || !zone->activeInHierarchy() || !window_.Get()) return TaskState::Failed;
    const StaffWindowSeen seen = SeeStaffWindow({zone, window_.Get()});
    if (seen.shown) {
        book_.Note(seen);
        return AtWindow(c, seen);
    }
    return pad_.Step(c, *zone);
}

TaskState DriveThruStaffTask::AtWindow(BotTaskContext& c, const StaffWindowSeen& seen) {
    c.actions.Hold();  // on the pad: the finger leaves the stick to tap
    if (awaiting_) return AwaitReward(c, seen);
    if (seen.hired) {
        Say("the drive-thru helper is hired", c.now);
        return TaskState::Done;
    }
    if (c.now < nextTap_) return TaskState::Running;
    const UiPressResult pressed = c.actions.Press(c.scene, seen.watchPath);
    if (!pressed) {
        Say("could not watch a drive-thru staff video: " + pressed.reason, c.now);
        return TaskState::Failed;
    }
    Say("watch drive-thru staff video " + std::to_string(seen.videos + 1) + " of " +
            std::to_string(DeliveryBoySpawner::kVideosNeeded),
        c.now);
    awaiting_ = true;
    videosAtTap_ = seen.videos;
    // -1 means not read yet: AwaitReward fills it in on its first call after this tap.
    tapGameTime_ = -1;
    return TaskState::Running;
}

TaskState DriveThruStaffTask::AwaitReward(BotTaskContext& c, const StaffWindowSeen& seen) {
    const double gameTime = c.scene.world().time.time;
    if (tapGameTime_ < 0) tapGameTime_ = gameTime;
    if (seen.videos > videosAtTap_) {
        Say("drive-thru staff video received (" + std::to_string(seen.videos) + " of " +
                std::to_string(DeliveryBoySpawner::kVideosNeeded) + ")",
            c.now);
        // Cleared before the call below: with it still set, AtWindow would come straight back here
        // and the two would call each other without end.
        awaiting_ = false;
        nextTap_ = c.now + kTapPause;
        return AtWindow(c, seen);  // hired by this one, or the next tap later
    }
    // With the clock first read at 10.0, a look at 11.4 keeps waiting and one at 11.5 gives up.
    if (gameTime - tapGameTime_ < kRewardWait) return TaskState::Running;
    Say("no drive-thru staff video this time", c.now);
    // The book's patience runs on c.now, not on the game clock used for the wait above.
    book_.NoReward(c.now);
    return TaskState::Failed;
}

void DriveThruStaffTask::Say(const std::string& line, double now) const {
    if (say_) say_(line, now);
}

}  // namespace sf::app
