/*
 * Carries one video offer from its button to its reward, one step per frame. Begin picks the first
 * stage: Open for an offer with a button, Watch for one whose panel opens by itself. Step then
 * moves through Watch and AwaitReward back to Idle. The reward isn't read directly; the panel
 * closing after the Watch tap stands for it.
 */
#include "app/bot/VideoWatcher.h"

#include "app/bot/BotActions.h"
#include "app/bot/BotWorld.h"
#include "platform/engine/World.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace sf::app {
namespace {

bool Shown(const Scene& scene, const std::string& path) {
    const SceneObject* o = scene.FindObject(path);
    return o && o->activeInHierarchy();
}

std::string Hyphenated(std::string name) {
    for (char& c : name)
        if (c == ' ') c = '-';
    return name;
}

// The watch and close buttons sit at the same place under each panel: "Canvas/CashPickupPanel"
// gives "Canvas/CashPickupPanel/Card/WatchButton".
VideoOffer PanelOffer(std::string name, std::string button, const std::string& panel) {
    return {std::move(name), std::move(button), panel, panel + "/Card/WatchButton", panel + "/Card/CloseButton"};
}

}  // namespace

VideoOffer VideoOffer::FreeCash() { return PanelOffer("free cash", "Canvas/GamePanel/FreeCashButton", "Canvas/FreeCashPanel"); }
VideoOffer VideoOffer::CashBag() { return PanelOffer("cash bag", "", "Canvas/CashPickupPanel"); }
VideoOffer VideoOffer::Skateboard() { return PanelOffer("skateboard ride", "", "Canvas/SkatePickupPanel"); }
VideoOffer VideoOffer::Cleaner() {
    return PanelOffer("cleaner", "Canvas/GamePanel/CleanerVideoButton", "Canvas/CleanerVideoPanel");
}

// An offer without a button fails here at any time; for those, PanelShown tells when the offer is
// open.
bool VideoWatcher::CanBegin(const Scene& scene, double now) const {
    return !busy() && now >= nextTry_ && !offer_.button.empty() && Shown(scene, offer_.button);
}

bool VideoWatcher::PaysOff(const BotWorld& world, const Scene& scene, double now) const {
    if (!CanBegin(scene, now)) return false;
    const BuyPointView* next = world.CheapestBuyPoint();
    // With no buy point left there is nothing to save for, and a wallet that already covers the
    // next one needs no video.
    return next && world.wallet < next->remaining;
}

bool VideoWatcher::PanelShown(const Scene& scene) const { return Shown(scene, offer_.panel); }

// The patience counts from the start of a try, whatever comes of it: begun at 100, the next one
// may begin at 280.
void VideoWatcher::Begin(double now) {
    stage_ = offer_.button.empty() ? Stage::Watch : Stage::Open;
    stageSince_ = now;
    nextTry_ = now + kPatience;
}

// logLine is written only when something happens; a frame spent waiting leaves the caller's text
// as it was.
bool VideoWatcher::Step(Scene& scene, BotActions& actions, double now, std::string& logLine) {
    // The stick is let go in every frame of a try, so the bot stands still while it taps and
    // waits.
    actions.Hold();
    switch (stage_) {
        case Stage::Idle: return false;
        case Stage::Open:
            logLine = actions.Press(scene, offer_.button) ? "open the " + Hyphenated(offer_.name) + " offer" : "";
            // An empty line means the button didn't take the tap, and the try ends here.
            stage_ = logLine.empty() ? Stage::Idle : Stage::Watch;
            break;
        case Stage::Watch:
            if (!Shown(scene, offer_.panel)) {  // the tap takes a frame to open it
                // stageSince_ is still the time of Begin, so opening the panel and waiting for it
                // share the one kRewardWait.
                if (now - stageSince_ >= kRewardWait) stage_ = Stage::Idle;
                break;
            }
            logLine = actions.Press(scene, offer_.watch) ? "watch the " + Hyphenated(offer_.name) + " video" : "";
            // Taken even when the Watch tap failed: the panel then stays open, and the next stage
            // closes it after the wait.
            stage_ = Stage::AwaitReward;
            stageSince_ = -1;  // taken at the next frame, on the game's clock
            break;
        // The stage time moves to another clock here: `now` timed the stages before, the scene's
        // time times this one. The -1 marks that no start has been taken yet. Started at 20.0, the
        // offer is closed from 21.5 on if its panel still shows.
        case Stage::AwaitReward:
            // Game time: it stands still while a video plays over the game.
            if (stageSince_ < 0) stageSince_ = scene.world().time.time;
            if (!Shown(scene, offer_.panel)) {
                logLine = offer_.name + " received";
                ++rewards_;
                stage_ = Stage::Idle;
            } else if (scene.world().time.time - stageSince_ >= kRewardWait) {
                actions.Press(scene, offer_.close);
                logLine = "no " + offer_.name + " this time: close the offer";
                stage_ = Stage::Idle;
            }
            break;
    }
    return stage_ != Stage::Idle;
}

}  // namespace sf::app
