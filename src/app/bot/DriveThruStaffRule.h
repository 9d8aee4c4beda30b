#pragma once
// Hiring the drive-thru helper: four rewarded videos in the drive-thru
// staff window, which opens while the player stands on its pad. The bot
// goes there once the videos pay off: a car is parked waiting for products
// (so the helper would have work at once, and the shop's drive-thru makes
// money), and no customer waits at a billing desk for the cashier (the
// bot is not needed there). On the pad it taps the watch button, waits for
// the counter to go up, and taps again until the window shows the hired
// look. A video that brings no reward (no internet, none to show) ends the
// visit; the bot tries again after kPatience. What the window showed last
// is kept in a StaffPadBook, so once hired the bot never goes back.
#include <optional>
#include <string>

#include "app/bot/BotPlanner.h"
#include "app/bot/UpgradeRule.h"
#include "platform/scene/Handle.h"

namespace sf::app {

// The drive-thru staff window as a person reads it.
struct StaffWindowSeen {
    bool shown = false;
    bool hired = false;     // the hired look shows instead of the watch button
    int videos = 0;         // the counter's "n / 4"
    std::string watchPath;  // the watch button, for UiPress
};

StaffWindowSeen SeeStaffWindow(const StaffPadView& pad);

// What the bot knows of the current shop's drive-thru staff pad.
class StaffPadBook {
  public:
    static constexpr double kPatience = 180;  // simulated seconds after a video without reward

    // Forgets what it knew when `pad` is another pad (another shop).
    void Look(SceneObject& pad);
    void Note(const StaffWindowSeen& seen);
    void NoReward(double now) { nextTry_ = now + kPatience; }

    bool hired() const { return hired_; }
    int videos() const { return videos_; }
    bool Waiting(double now) const { return now < nextTry_; }

  private:
    Ref<SceneObject> pad_;
    bool hired_ = false;
    int videos_ = 0;
    double nextTry_ = 0;
};

namespace rules {
std::optional<BotDecision> HireDriveThru(const BotWorld& world, const BotMemory& memory,
                                         StaffPadBook& book, BotSay say);
}

}  // namespace sf::app
