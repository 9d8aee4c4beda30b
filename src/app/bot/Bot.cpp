/*
 * Spends each frame on one activity, tried in a fixed order: the road, screen work under way, a
 * covering screen, a pickup's offer, and last the shop task. Two methods share the shop part:
 * LookAndDecide picks the decision and RunTask steps its task. The flag deciding_ links them:
 * RunTask sets it when a task ends, and Adopt clears it once a new decision is in place.
 */
#include "app/bot/Bot.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/bot/CleanerRule.h"
#include "app/bot/SkinShopRule.h"
#include "app/bot/TapScreens.h"
#include "app/bot/VideoWatcher.h"
#include "app/headless/StickWalker.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "player/PlayerManager.h"

namespace sf::app {

// Each Insert goes directly before TakePickup, so the calls rank in the order written: Upgrade,
// HireDriveThru, BuySkin, TakePickup. The lambdas keep `this`, which ties the planner's rules to
// this very object.
Bot::Bot(std::function<void(const std::string&)> log) : log_(std::move(log)) {
    planner_.Insert(
        BotGoal::Upgrade,
        [this](const BotWorld& world, const BotMemory& memory) {
            return rules::Upgrade(world, memory, perks_,
                                  [this](const std::string& line, double now) { Log(line, now); });
        },
        BotGoal::TakePickup);
    planner_.Insert(
        BotGoal::HireDriveThru,
        [this](const BotWorld& world, const BotMemory& memory) {
            return rules::HireDriveThru(
                world, memory, staffPad_,
                [this](const std::string& line, double now) { Log(line, now); });
        },
        BotGoal::TakePickup);
    planner_.Insert(
        BotGoal::BuySkin,
        [this](const BotWorld& world, const BotMemory& memory) {
            return rules::BuySkin(world, memory,
                                  [this](const std::string& line, double now) { Log(line, now); });
        },
        BotGoal::TakePickup);
}

DriverState Bot::Step(DriverContext& context) {
    Scene& scene = context.engine.ActiveScene();
    const double now = context.elapsed;
    if (scene.name() != sceneName_) {
        // Another shop's windows may share names with the last one's, not prices.
        sceneName_ = scene.name();
        perks_ = PerkBook{};
    }
    if (RoadDriver::OnRoad(scene)) {
        std::vector<std::string> lines;
        road_.Step(scene, context.store, actions_, now, lines);
        for (const std::string& line : lines) Log(line, now);
        deciding_ = true;  // whatever it was doing in the shop it left is over
        return DriverState::Running;
    }
    // The order matters through short-circuiting: work that has begun keeps the frame, and only
    // when none is busy may a tap or a new offer take it.
    if (ScreenWork(scene, now) || TapPastScreen(scene, now) || WatchPickupOffer(scene, now))
        return DriverState::Running;
    // The small tolerance absorbs rounding in summed frame times: fifteen steps of 1/60 s may land
    // just below 0.25 and would otherwise put the look off by a frame.
    const bool review = !deciding_ && (!current_.task || current_.task->Interruptible()) &&
                        now >= nextReview_ - 1e-9;
    if ((deciding_ || review) && !LookAndDecide(scene, now)) {
        actions_.Hold();  // nothing to steer (yet): a scene between loads
        return DriverState::Running;
    }
    if (ScreenWork(scene, now)) return DriverState::Running;  // begun by the look just now
    RunTask(scene, now);
    return DriverState::Running;
}

bool Bot::ScreenWork(Scene& scene, double now) {
    // Only the first busy watcher is stepped, so two never steer the same finger in one frame.
    for (VideoWatcher* w : {&freeCash_, &cashBag_, &skateboard_, &cleaner_}) {
        if (!w->busy()) continue;
        std::string line;
        w->Step(scene, actions_, now, line);
        if (!line.empty()) Log(line, now);
        return true;
    }
    if (!settings_.busy()) return false;
    std::string line;
    settings_.Step(scene, actions_, now, line);
    if (!line.empty()) Log(line, now);
    return true;
}

bool Bot::WatchPickupOffer(Scene& scene, double now) {
    for (VideoWatcher* w : {&cashBag_, &skateboard_}) {
        if (!w->PanelShown(scene)) continue;
        w->Begin(now);
        // Steps the watcher in the same frame it was begun, so the shop task does not get to move
        // the player under the open panel.
        return ScreenWork(scene, now);
    }
    return false;
}

bool Bot::LookAndDecide(const Scene& scene, double now) {
    const BotWorld world = BotWorld::Observe(scene);
    if (!world.HasPlayer()) {
        // Leaves the bot deciding, so it looks again on the next frame instead of waiting for the
        // review time.
        deciding_ = true;
        return false;
    }
    player_ = world.player.object;
    nextReview_ = now + kReview;
    // Between two tasks only: a video or the settings never cut a restock
    // or a purchase short.
    if (deciding_ && freeCash_.PaysOff(world, scene, now)) {
        // Beginning a video or the settings leaves deciding_ set, so a fresh look at the shop
        // follows once that work is over.
        freeCash_.Begin(now);
        return true;
    }
    if (deciding_ && CleanerPaysOff(world, cleaner_, scene, now)) {
        cleaner_.Begin(now);
        return true;
    }
    if (deciding_ && settings_.Due(world, scene, now)) {
        settings_.Begin(now);
        return true;
    }
    BotDecision next = planner_.Decide(world, now);
    // On a review, a proposal with the same goal and target is dropped and the running task keeps
    // its progress. After a task has ended even an equal decision is adopted, because the old task
    // object is used up.
    if (deciding_ || !next.SameAs(current_)) Adopt(std::move(next), now);
    return true;
}

bool Bot::TapPastScreen(Scene& scene, double now) {
    // The waiting time is set only when no screen was found. Nothing seen at 5.00 s means the next
    // look is at 5.25 s; while a screen shows, it is looked for on every frame.
    if (now < nextScreenLook_ - 1e-9) return false;
    std::string screen = PressableIntroSkip(scene);
    const char* what = "skip the intro";
    if (screen.empty()) {
        screen = PressableStartScreen(scene);
        what = "leave the start screen";
    }
    if (screen.empty()) {
        screen = PressableNextShopButton(scene);
        what = "close the next-shop panel";
    }
    if (screen.empty()) {
        nextScreenLook_ = now + kReview;  // a glance now and then, as a person's
        return false;
    }
    actions_.Hold();
    // Still returns true between taps, so the shop task stays paused while the screen is up. A tap
    // at 5.25 s allows the next one at 6.25 s, whether or not the first was accepted.
    if (now < nextPress_) return true;
    nextPress_ = now + kPressPause;
    const UiPressResult pressed = actions_.Press(scene, screen);
    Log(pressed ? std::string(what) : "could not " + std::string(what) + ": " + pressed.reason,
        now);
    return true;
}

void Bot::RunTask(Scene& scene, double now) {
    SceneObject* player = player_.Get();
    PlayerManager* stack = player ? player->GetComponent<PlayerManager>() : nullptr;
    // A decision without a task just stands still; Step's review replaces it later. A missing
    // player or stack forces a new look on the next frame.
    if (!current_.task || !stack) {
        actions_.Hold();
        if (!stack) deciding_ = true;
        return;
    }
    BotTaskContext c{scene, *player, *stack, actions_, now};
    const TaskState state = current_.task->Step(c);
    if (state == TaskState::Running) return;
    if (state == TaskState::Failed) Log("gave up: " + current_.text, now);
    planner_.Ended(current_, state, now);
    deciding_ = true;
}

void Bot::Stop() {
    actions_.Hold();
}

void Bot::Adopt(BotDecision decision, double now) {
    // Lets go of the stick or control left from the previous task before the new one takes its
    // first step.
    actions_.Hold();
    current_ = std::move(decision);
    deciding_ = false;
    Log(current_.text, now);
}

void Bot::Log(const std::string& line, double now) const {
    if (!log_) return;
    char time[32];
    std::snprintf(time, sizeof time, "[%9.2f s] ", now);
    log_("bot: " + std::string(time) + line);
}

}  // namespace sf::app
