#pragma once
// The autoplaying bot as a headless Driver: each frame it carries on with
// its current task; when the task is over (or, for an interruptible one,
// every kReview seconds) it looks at the shop (BotWorld) and asks the
// planner what to do next. A failed task cools its target down. With
// `verbose`, every new decision (and every failure) is one info line:
// "bot: [   12.35 s] restock shelf CandyShelf from CandyMachine (3 carried)".
// On the road between shops it drives the truck instead (RoadDriver.h).
#include <functional>
#include <string>

#include "app/bot/BotActions.h"
#include "app/bot/BotPlanner.h"
#include "app/bot/DriveThruStaffRule.h"
#include "app/bot/RoadDriver.h"
#include "app/bot/SettingsCheck.h"
#include "app/bot/UpgradeRule.h"
#include "app/bot/VideoWatcher.h"
#include "app/headless/Driver.h"

namespace sf::app {

class Bot : public Driver {
  public:
    static constexpr double kReview = 0.25;   // simulated seconds between looks while idling
    static constexpr double kPressPause = 1;  // between two taps on the same screen

    // `log` gets each decision line; null: silent.
    explicit Bot(std::function<void(const std::string&)> log = nullptr);

    DriverState Step(DriverContext& context) override;
    void Stop() override;

    BotPlanner& planner() { return planner_; }
    // The decision being carried out (a default one before the first).
    const BotDecision& current() const { return current_; }

  private:
    // Observes the shop and takes the planner's decision if it is new;
    // false when there is no player to steer.
    bool LookAndDecide(const Scene& scene, double now);
    // One frame of the current task; a task that ended is reported to the planner.
    void RunTask(Scene& scene, double now);
    void Adopt(BotDecision decision, double now);
    // One frame of the screen work under way (a video, the settings); false
    // when there is none.
    bool ScreenWork(Scene& scene, double now);
    // A pickup's offer opened by walking into it: watch its video.
    bool WatchPickupOffer(Scene& scene, double now);
    // Taps past a screen that covers the game (TapScreens.h) once a tap
    // would take it; true while one shows. Without one it looks again
    // kReview later.
    bool TapPastScreen(Scene& scene, double now);
    void Log(const std::string& line, double now) const;

    std::function<void(const std::string&)> log_;
    PerkBook perks_;         // before the planner, whose upgrade rule holds it
    StaffPadBook staffPad_;  // the same for the drive-thru staff rule
    BotPlanner planner_;
    BotActions actions_;
    VideoWatcher freeCash_{VideoOffer::FreeCash()};
    VideoWatcher cashBag_{VideoOffer::CashBag()};
    VideoWatcher skateboard_{VideoOffer::Skateboard()};
    VideoWatcher cleaner_{VideoOffer::Cleaner()};
    SettingsCheck settings_;
    RoadDriver road_;
    BotDecision current_;
    Ref<SceneObject> player_;  // as last observed
    std::string sceneName_;    // the scene of the last step
    bool deciding_ = true;     // the current decision is over: decide before the next step
    double nextReview_ = 0;
    double nextPress_ = 0;
    double nextScreenLook_ = 0;  // no covering screen was seen: look again then
};

}  // namespace sf::app
