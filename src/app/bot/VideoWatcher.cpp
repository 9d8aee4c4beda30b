#include "app/bot/VideoWatcher.h"

#include "app/bot/BotActions.h"
#include "app/bot/BotWorld.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace sf::app {
namespace {

constexpr const char* kOfferButton = "Canvas/FreeCashButton";
constexpr const char* kOfferPanel = "Canvas/FreeCashPanel";
constexpr const char* kWatchButton = "Canvas/FreeCashPanel/Card/WatchButton";
constexpr const char* kCloseButton = "Canvas/FreeCashPanel/Card/CloseButton";

bool Shown(const Scene& scene, const char* path) {
    const SceneObject* o = scene.FindObject(path);
    return o && o->activeInHierarchy();
}

}  // namespace

bool VideoWatcher::PaysOff(const BotWorld& world, const Scene& scene, double now) const {
    if (busy() || now < nextTry_ || !Shown(scene, kOfferButton)) return false;
    const BuyPointView* next = world.CheapestBuyPoint();
    return next && world.wallet < next->remaining;
}

void VideoWatcher::Begin(double now) {
    stage_ = Stage::Open;
    stageSince_ = now;
    nextTry_ = now + kPatience;
}

bool VideoWatcher::Step(Scene& scene, BotActions& actions, double now, std::string& logLine) {
    actions.Hold();
    switch (stage_) {
        case Stage::Idle: return false;
        case Stage::Open:
            logLine = actions.Press(scene, kOfferButton) ? "open the free-cash offer" : "";
            stage_ = logLine.empty() ? Stage::Idle : Stage::Watch;
            break;
        case Stage::Watch:
            if (!Shown(scene, kOfferPanel)) {  // the tap takes a frame to open it
                if (now - stageSince_ >= kRewardWait) stage_ = Stage::Idle;
                break;
            }
            logLine = actions.Press(scene, kWatchButton) ? "watch the free-cash video" : "";
            stage_ = Stage::AwaitReward;
            stageSince_ = now;
            break;
        case Stage::AwaitReward:
            if (!Shown(scene, kOfferPanel)) {
                logLine = "free cash received";
                stage_ = Stage::Idle;
            } else if (now - stageSince_ >= kRewardWait) {
                actions.Press(scene, kCloseButton);
                logLine = "no free cash this time: close the offer";
                stage_ = Stage::Idle;
            }
            break;
    }
    return stage_ != Stage::Idle;
}

}  // namespace sf::app
